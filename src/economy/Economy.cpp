/*
 * Builds the coin panels around one CoinBalance and one EarnPanel, and listens to the rewarded
 * videos. A finished video pays first, and checkYouHaveEnoughCoins then closes or repeats the
 * request that was waiting. The same check runs when the earn panel is closed by its button.
 */
#include "economy/Economy.h"

namespace quorrel {
namespace {

constexpr int kWatchVideoCoins = 5;

}  // namespace

Economy::Economy(ShellContext& shell, Services& services)
    : coins(shell),
      gift(shell),
      earn(shell, coins, services.rewarded, gift),
      hints({shell, coins, earn}, services.rewarded),
      skips({shell, coins, earn}, services.analytics),
      videos({shell, coins, earn}),
      walkthroughs({shell, coins, earn}),
      bonus({shell, coins, earn}, services.analytics),
      shell_(shell),
      updateReward_(shell, coins, services.update) {
  services.rewarded.setListener(*this);
  earn.onClosed = [this] { checkYouHaveEnoughCoins(); };
  shell.screens.onLeave(Screen::LevelPage, [this] {
    earn.hide();
    earn.selectedState = Waiting::None;
  });
}

void Economy::enterCatalogue(Clip& catalogue) {
  coins.showIn(catalogue["coinTxt"]);
  gift.InitDailyBonus(catalogue);
}

std::string Economy::videoPlace() const {
  if (hintPanelShows()) return "NoCoinPop_Hint";
  if (skips.panel.visible()) return "NoCoinPop_Skip";
  return bonus.visible() ? "level_bonus" : "NoCoinPop_Shop";
}

// A hint panel with no earn panel over it gets the plain 5 coins, even with double_Reward set.
// Otherwise an open bonus takes the reward, and failing that the flag decides between 5 and 10.
void Economy::WatchVideoSuccess() {
  const bool forHint = hintPanelShows() && !earn.visible();
  if (!forHint && bonus.open()) {
    bonus.payForVideo();
  } else {
    coins.add(kWatchVideoCoins * (!forHint && shell_.record.flag("double_Reward") ? 2 : 1));
    shell_.sounds.CoinsAddShortSound();
  }
  checkYouHaveEnoughCoins();
  CheckNetBeforeSave();
}

void Economy::checkYouHaveEnoughCoins() {
  coins.updateCoins();
  // A hint panel can ask for a video without the earn panel, so what is on show overrides the
  // remembered state.
  if (hints.hintPanel.visible()) earn.selectedState = Waiting::Hint;
  if (hints.rollPanel.visible()) earn.selectedState = Waiting::Roll;
  switch (earn.selectedState) {
    case Waiting::None: break;
    case Waiting::Skip: releaseIfAffordable(skips.panel); break;
    case Waiting::Roll: releaseIfAffordable(hints.rollPanel); break;
    case Waiting::Hint:
      earn.hide();
      releaseIfAffordable(hints.hintPanel);
      break;
    case Waiting::Video:
      if (videos.affordable()) videos.repeatRequest();
      break;
    case Waiting::Walkthrough:
      if (!walkthroughs.affordable()) break;
      walkthroughs.repeatRequest();
      earn.hide();
      break;
  }
}

// Nothing is bought: the player asks again.
void Economy::releaseIfAffordable(SpendPanel& panel) {
  // A skip costs 10: a video that lifts 3 coins to 8 leaves the panel waiting, and the next, to
  // 13, releases it.
  if (!panel.affordable()) return;
  earn.hide();
  panel.withdraw();
}

}  // namespace quorrel
