/*
 * Builds the services in the order in which the struct declares them and passes earlier ones to
 * those that need them.
 */
#include "services/Services.h"

namespace quorrel {

Services::Services(ShellContext& shell)
    : analytics(*shell.platform.analytics),
      server(shell.platform),
      consent(shell,
              [this] {
                // Both members are built after consent, so this callback may run only once the
                // constructor has got past them.
                interstitials.InitInterstitials();
                rewarded.InitRewarded();
              }),
      interstitials(shell),
      rewarded(shell, analytics, consent.notice()),
      update(shell, server),
      newRelease(shell, analytics),
      promotion(shell, analytics, server),
      contact(shell),
      links(shell, analytics),
      news(shell, analytics, promotion, update, links) {
  shell.screens.onEnter(Screen::DeclareState, [&service = *shell.platform.analytics] {
    if (service.supported()) service.start();
  });
}

}  // namespace quorrel
