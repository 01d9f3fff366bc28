/*
 * Earns coins through adverts, the level bonus and the gift button, and compares the balance on
 * screen with the saved one and with the reported events. The player starts with 50 coins, and a
 * plain reward is 5. Adverts are scripted through settings, which also lets them fail on demand.
 */
#include "support/SamplePlayer.h"

namespace quorrel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using RewardsTest = SamplePlayer;

TEST_F(RewardsTest, OnlyAVideoWatchedToItsEndPays) {
  launch();
  // Closing the advert early pays nothing, and the panel stays open for another try.
  tap({"earnbtn1", "mcWatchVideo", "ad_close"});
  EXPECT_EQ(coins(), 50);
  game->tap("mcWatchVideo");
  watchAdvert();
  EXPECT_EQ(game->text("mcEarnCoins.txtCoins"), "55");
  EXPECT_EQ(game->text("coinTxt"), "55");
  EXPECT_EQ(saved()["tcoin"], 55);
  EXPECT_THAT(events(), Contains("REW_AD_CLICK item_id=NoCoinPop_Shop"));
}

TEST_F(RewardsTest, ARequestWithoutAVideoStopsItsSpinnerAndLeavesThePanelsUsable) {
  const std::pair<const char*, const char*> failures[] = {{"script.adverts", "unsupported"},
                                                          {"script.adverts.rewarded", "unsupported"},
                                                          {"script.adverts.rewarded", "late 1500 fail"},
                                                          {"script.adverts.show", "fail"}};
  for (const auto& [key, behaviour] : failures) {
    SCOPED_TRACE(std::string(key) + " " + behaviour);
    settings.set(key, behaviour);
    play({{"tcoin", 0}});
    for (const char* button : {"hint_btn", "btnConfirm_ADS", "btnConfirm", "mcWatchVideo"}) {
      game->tap(button);
      // Outlasts the failure that comes only after 1500, so every spinner must have stopped by
      // now.
      game->wait(2000);
      EXPECT_FALSE(game->visible("pros") || game->visible("pros1"));
    }
    tap({"mcEarnCoins.btnClose", "btnClose", "zoom1"});
    EXPECT_EQ(game->view(), "zoom1");
    // The settings outlive each round, so this failure is taken back before the next one is set.
    settings.set(key, "");
  }
}

TEST_F(RewardsTest, TheLevelBonusIsOfferedUntilItIsTaken) {
  launch();
  escape();
  // The offer was passed over after the first escape, so it has to come again after the second.
  escape();
  game->tap("levelBonus.claim");
  EXPECT_EQ(saved()["tcoin"], 55);
  EXPECT_FALSE(game->visible("levelBonus"));
  // Once claimed, the bonus must stay away after a restart too, not just in the running game.
  relaunch();
  escape();
  EXPECT_FALSE(game->visible("levelBonus"));
  EXPECT_THAT(events(), IsSupersetOf({"LEVEL_START level_name=25", "COINS_SPENT item_id=0_in_L25",
                                      "LEVEL_END level_name=25", "REWARDED_AD_GIFT item_id=LVL BONUS"}));
}

TEST_F(RewardsTest, AVideoDoublesTheLevelBonus) {
  launch();
  escape();
  game->tap("watchAD");
  watchAdvert();
  // 10 instead of the 5 of a plain claim. The level still counts as claimed, but the event of a
  // plain claim must not be sent as well.
  EXPECT_EQ(saved()["tcoin"], 60);
  EXPECT_EQ(saved()["_LevelBonusClaimedlvl"], Json({kLevel}));
  EXPECT_THAT(events(), Contains("REW_AD_CLICK item_id=level_bonus"));
  EXPECT_THAT(events(), Not(Contains("REWARDED_AD_GIFT item_id=LVL BONUS")));
}

TEST_F(RewardsTest, TheGiftSaysThatNoneIsReady) {
  launch();
  EXPECT_EQ(game->text("Nxt_Reward_txt"), "15");
  // The same notice must open from the catalogue and from inside the earn panel, and neither way
  // pays anything.
  tap({"bonus", "mcGiftNotFound.btnClose", "earnbtn1", "mcEarnCoins.bonus", "mcGiftNotFound.btnClose"});
  EXPECT_EQ(coins(), 50);
}

}  // namespace
}  // namespace quorrel
