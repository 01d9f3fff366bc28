/*
 * Opens the panel on which coins are earned, and passes video requests from this or another panel
 * on to the shared RewardedVideos. Each request leaves its spinner here until Economy, told that
 * the video has ended, calls stopSpinners.
 */
#include "economy/EarnPanel.h"

namespace quorrel {

EarnPanel::EarnPanel(ShellContext& shell, CoinBalance& coins, RewardedVideos& videos, Gift& gift)
    : shell_(shell),
      coins_(coins),
      videos_(videos),
      panel_(shell, Layer::Panels, "earncoin_mc", "mcEarnCoins", [this, &gift](Panel& panel) { wire(panel, gift); }) {}

void EarnPanel::earnCoins(Waiting waiting) {
  selectedState = waiting;
  panel_.show();
  coins_.updateCoins();
  for (const char* mark : {"superd_mc", "coin_S"}) panel_[mark].goTo(shell_.record.flag("double_Reward") ? 2 : 1);
}

void EarnPanel::watchVideo(Clip& spinner) {
  shell_.sounds.ClickSound();
  spinner.show();
  // Shared ownership keeps the clip alive until stopSpinners has hidden it, even if its panel goes
  // first.
  spinners_.push_back(spinner.shared_from_this());
  videos_.displayIncentivizedAd();
}

void EarnPanel::stopSpinners() {
  for (const ClipPtr& spinner : spinners_) spinner->hide();
  spinners_.clear();
}

void EarnPanel::wire(Panel& panel, Gift& gift) {
  coins_.showIn(panel["txtCoins"]);
  panel.onPress("mcWatchVideo", [this] { watchVideo(panel_["pros1"]); });
  panel.onClick("bonus", [&gift] { gift.DailyGift(); });
  panel.onPress("btnClose", [this] {
    shell_.sounds.ClickSound();
    hide();
    onClosed();
  });
}

}  // namespace quorrel
