/*
 * Carries a choice through two steps: a load button notes it and opens the question, and only yes
 * hands it to the callback, while no leaves the pop-up open for another try.
 */
#include "shell/SyncPopup.h"

#include "ui/ShellContext.h"

namespace quorrel {

SyncPopup::SyncPopup(ShellContext& shell, std::function<void(Choice)> onChosen)
    : shell_(shell), panel_(shell, Layer::Popups, "SyncPopup", "SYNC_POP") {
  panel_.closeOn("btnClose");
  panel_.onClick("LoadlocalSave", [this] { askToConfirm(Choice::Device); });
  panel_.onClick("LoadcloudSave", [this] { askToConfirm(Choice::Cloud); });
  panel_.onClick("alert.no", [this] { panel_["alert"].hide(); });
  panel_.onClick("alert.yes", [this, onChosen = std::move(onChosen)] {
    // Hidden first, so that whatever the callback shows does not meet this pop-up still open.
    panel_.hide();
    onChosen(choice_);
  });
}

void SyncPopup::show(CloudListener::Occasion occasion, const CloudComparison& figures) {
  panel_["lvl_count"].setText(std::to_string(figures.cloudLevels));
  panel_["coin_count"].setText(std::to_string(figures.cloudCoins));
  panel_["lvl_count_local"].setText(std::to_string(figures.deviceLevels));
  panel_["coin_count_local"].setText(std::to_string(figures.deviceCoins));
  panel_["cloud_alert"].goTo(static_cast<int>(occasion));
  // A question left open when the pop-up was last closed must not greet the player.
  panel_["alert"].hide();
  panel_.show();
}

void SyncPopup::askToConfirm(Choice choice) {
  shell_.sounds.ClickSound();
  choice_ = choice;
  panel_["alert.sure_txt"].goTo(static_cast<int>(choice));
  panel_["alert"].show();
}

}  // namespace quorrel
