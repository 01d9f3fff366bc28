/*
 * Holds back the creation of advert units until consent has been dealt with. Entering the
 * notifications screen asks for an update, which either opens the consent form or goes straight on
 * to the units. The notice's button opens the same form behind a waiting pop-up.
 */
#include "services/AdvertConsent.h"

#include <utility>

namespace quorrel {

AdvertConsent::AdvertConsent(ShellContext& shell, std::function<void()> createUnits)
    : shell_(shell),
      createUnits_(std::move(createUnits)),
      notice_(shell, Layer::Popups, "adspanel_mc", "adspanel"),
      waiting_(shell, Layer::Popups, "consentrtpopup_mc", "consentrtpopup") {
  notice_.closeOn("btnClose");
  notice_.onClick("test_btn", [this] { ShowFun(); });
  waiting_.onClick("btnClose", [this] { waiting_.hide(); });
  shell.screens.onEnter(Screen::Notifications, [this] {
    shell_.platform.consent->update(lifetime_.guard([this](bool ok) { onUpdated(ok); }));
  });
}

void AdvertConsent::ShowFun() {
  waiting_.show();
  // The pop-up goes when its spinner has run out, even if the form never comes.
  waiting_["pros"].playOnce(2, 0, [this] { waiting_.hide(); });
  openForm();
}

void AdvertConsent::onUpdated(bool ok) {
  const Consent& consent = *shell_.platform.consent;
  // Here the units wait for the form to finish; every other outcome, a failed update included,
  // reaches adintialize at once.
  if (ok && consent.status() == ConsentStatus::Required && consent.formAvailable()) return openForm();
  if (ok && consent.status() == ConsentStatus::Obtained) shell_.record.setFlag("consent_showed", true);
  adintialize();
}

void AdvertConsent::openForm() {
  formLoad_.renew();
  shell_.platform.consent->loadForm(formLoad_.guard([this](bool ok) {
    if (!ok) return;
    waiting_.hide();
    waiting_["pros"].goTo(1);
    shell_.platform.consent->showForm(lifetime_.guard([this] {
      adintialize();
      shell_.record.setFlag("consent_showed", true);
      notice_.hide();
    }));
  }));
}

void AdvertConsent::adintialize() {
  // Taking the callback out leaves it empty, so repeated updates or forms create the units at most
  // once.
  const auto createUnits = std::exchange(createUnits_, {});
  if (createUnits && shell_.platform.adverts->supported()) createUnits();
}

}  // namespace quorrel
