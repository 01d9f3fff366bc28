/*
 * Shows a frame for the first of the other titles while the launch passes the game services, and
 * hides it on the screens that follow.
 */
#include "services/NewRelease.h"

#include "services/OtherTitles.h"

namespace quorrel {

NewRelease::NewRelease(ShellContext& shell, AnalyticsLog& analytics)
    : group_(shell, Layer::Panels, "newRelease_mc", "newRelease") {
  group_.onClick("newReleaseButton", [&shell, &analytics] {
    shell.sounds.ClickSound();
    shell.ask.askFun(otherTitle(1, shell.platform.settings).link);
    analytics.logNewReleaseEvent("RANDOM");
  });
  shell.screens.onEnter(Screen::GameServices, [this, &shell] {
    // Putting off the promotion sets this number back to 0 or 1, which also keeps the frame away
    // until it reaches 2 again.
    if (shell.record.integer("SessionNumber") >= 2) outertrue();
  });
  for (const Screen screen : {Screen::Title, Screen::Catalogue, Screen::LevelPage, Screen::Language}) {
    shell.screens.onEnter(screen, [this] { outerfalse(); });
  }
}

}  // namespace quorrel
