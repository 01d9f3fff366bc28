/*
 * Offers 50 coins on the catalogue. The version list may arrive before or after that screen is
 * entered, so one handler serves both events and checks both conditions each time.
 */
#include "economy/UpdateReward.h"

namespace quorrel {
namespace {

constexpr int kUpdateCoins = 50;

}  // namespace

UpdateReward::UpdateReward(ShellContext& shell, CoinBalance& coins, UpdateNotice& update)
    : panel_(shell, Layer::Panels, "rewardPanel_mc", "rewardPanel", [&shell, &coins](Panel& panel) {
        panel.closeOn("claim", [&shell, &coins] {
          // Cleared first, so the write in add stores it with the coins.
          shell.record.setFlag("IsUpdateClicked", false);
          coins.add(kUpdateCoins);
        });
      }) {
  update.onVersionListed = [this, &shell, &update] {
    if (shell.screens.current() == Screen::Catalogue && update.rewardDue()) panel_.show();
  };
  shell.screens.onEnter(Screen::Catalogue, update.onVersionListed);
  shell.screens.onLeave(Screen::Catalogue, [this] { panel_.hide(); });
}

}  // namespace quorrel
