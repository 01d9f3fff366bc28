// The coins and all their panels, wired together. It decides what a rewarded video pays, and what becomes of a spend
// panel that was waiting for it. Its panels go by themselves when a level is left.
#pragma once

#include <functional>

#include "economy/Hints.h"
#include "economy/LevelBonus.h"
#include "economy/PaidLinks.h"
#include "economy/Skips.h"
#include "economy/UpdateReward.h"
#include "services/Services.h"

namespace quorrel {

class Economy : private RewardedVideos::Listener {
 public:
  Economy(ShellContext& shell, Services& services);

  void shopfun() { earn.earnCoins(Waiting::None); }
  // Takes over the catalogue's coin text and gift button.
  void enterCatalogue(Clip& catalogue);

  CoinBalance coins;
  Gift gift;
  EarnPanel earn;
  Hints hints;
  Skips skips;
  SolutionVideos videos;
  Walkthroughs walkthroughs;
  LevelBonus bonus;

  // Offers the record to the cloud, after each reward.
  std::function<void()> CheckNetBeforeSave = [] {};

 private:
  std::string videoPlace() const override;
  void WatchVideoSuccess() override;
  void videoEnded() override { earn.stopSpinners(); }

  bool hintPanelShows() const { return hints.hintPanel.visible() || hints.rollPanel.visible(); }
  void checkYouHaveEnoughCoins();
  void releaseIfAffordable(SpendPanel& panel);

  ShellContext& shell_;
  UpdateReward updateReward_;
};

}  // namespace quorrel
