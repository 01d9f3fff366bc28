/*
 * Fills in the catalogue's gift display when that screen is entered, and answers the gift buttons
 * by the readiness flag in the record.
 */
#include "economy/Gift.h"

#include <algorithm>
#include <array>

#include "ui/Button.h"

namespace quorrel {
namespace {

constexpr std::array kBonusRewards = {15, 20, 25, 15, 20, 25, 15};

}  // namespace

Gift::Gift(ShellContext& shell)
    : shell_(shell), notFound_(shell, Layer::Panels, "mcGiftNotFound_mc", "mcGiftNotFound", [](Panel& panel) {
        panel.closeOn("btnClose");
      }) {
  shell.screens.onLeave(Screen::LevelPage, [this] { notFound_.hide(); });
}

void Gift::InitDailyBonus(Clip& catalogue) {
  // A stored 3 shows 25, the third amount. The clamp keeps the index inside the table: 0 counts as
  // 1, and 9 as 7.
  const int step = std::clamp<int>(shell_.record.integer("RewardStance"), 1, kBonusRewards.size());
  clickButton(catalogue["bonus"], [this] { DailyGift(); });
  catalogue["mcGiftBox.Nxt_Reward_txt"].setText(std::to_string(kBonusRewards[step - 1]));
  catalogue["GiftTimer"].setVisible(!ready());
}

void Gift::DailyGift() {
  shell_.sounds.Alertsound();
  if (!ready()) notFound_.show();
}

}  // namespace quorrel
