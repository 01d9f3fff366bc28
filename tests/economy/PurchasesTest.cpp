/*
 * Plays the sample level with a chosen balance, buys hints, rolls, links and skips by tapping, and
 * compares coins, saved record, opened links and reported events. The prices are 5 for a hint, a
 * roll or a video, 10 for a skip and 100 for the walkthrough. Where a test names no balance, the
 * player starts with 50 coins.
 */
#include "support/SamplePlayer.h"
#include "ui/ShellContext.h"

namespace quorrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using PurchasesTest = SamplePlayer;

TEST_F(PurchasesTest, EachChargesItsPriceOnceAndSurvivesACrash) {
  struct Purchase {
    // The taps that buy, and those that use the purchase again after the restart.
    std::vector<const char*> first, again;
    int price;
  };
  const Purchase purchases[] = {
      {{"hint_btn"}, {"hint_btn"}, 5},
      {{"zoom2", "hint1.icon", "btnConfirm"}, {"hint1.icon"}, 5},
      {{"zoom2", "video", "btnConfirm"}, {"video", "btnConfirm2"}, 5},
      {{"walkthrough", "btnConfirm"}, {"walkthrough", "btnConfirm2"}, 100},
      {{"zoom2", "skip", "btnConfirm"}, {"A.pt1"}, 10},
  };
  for (const auto& [first, again, price] : purchases) {
    SCOPED_TRACE(again.front());
    // The balance is exactly the price, so the purchase must bring it to 0 and a second charge
    // could not be paid.
    play({{"tcoin", price}});
    for (const char* path : first) game->tap(path);
    EXPECT_EQ(game->text("txtCoins"), "0");

    crashAndContinue();
    EXPECT_EQ(coins(), 0);
    for (const char* path : again) game->tap(path);
    // A purchase that was forgotten would be offered for sale again here.
    EXPECT_FALSE(game->visible("btnConfirm"));
  }
}

TEST_F(PurchasesTest, ALinkOpensWhenBoughtAndAgainForNothing) {
  // The two lists start with contents of the wrong shape; buying must still work and leave proper
  // entries, as the last lines check.
  play({{"tcoin", 150}, {"arrPuzzleEnabled", {"", 7}}, {"arrWalkthroughEnabled", "odd"}});
  // The first visit is closed without buying. The link then opens three times: when bought,
  // through btnConfirm2, and straight from the button once the box is ticked.
  tap({"zoom2", "video", "btnClose", "video", "btnConfirm", "video", "chk_box", "btnConfirm2", "video"});
  const char* video = "https://example.com/solutions/25-1";
  EXPECT_THAT(links(), ElementsAre(video, video, video));
  EXPECT_TRUE(game->visible("walkthrough.jk"));
  tap({"walkthrough", "btnConfirm"});
  EXPECT_EQ(links().size(), 4u);
  // Bought, it is free from now on, and says so by showing no price, also after a restart.
  EXPECT_FALSE(game->visible("walkthrough.jk"));
  crashAndContinue();
  EXPECT_FALSE(game->visible("walkthrough.jk"));
  // 150 less 5 for the video and 100 for the walkthrough; the repeats cost nothing.
  EXPECT_EQ(saved()["tcoin"], 45);
  EXPECT_EQ(saved()["arrPuzzleEnabled"][kLevel][1], kLevel);
  EXPECT_EQ(saved()["arrWalkthroughEnabled"][kLevel], kLevel);
}

TEST_F(PurchasesTest, ALinkThatDoesNotOpenCostsNothing) {
  play({{"tcoin", 150}});
  script("links", "fail");
  tap({"zoom2", "video", "btnConfirm", "walkthrough", "btnConfirm", "video"});
  EXPECT_EQ(coins(), 150);
  // After the failure the video is still for sale, so the button of an owned link must not appear.
  EXPECT_FALSE(game->visible("btnConfirm2"));
}

TEST_F(PurchasesTest, TheBalanceIsTestedAgainAtTheCharge) {
  play();
  tap({"zoom2", "skip"});
  // As a cloud restore does.
  game->shell().context().record.replace({{"tcoin", 3}});
  // The panel opened while 50 coins were there. With 3 left the first tap neither charges nor
  // solves, and only the next one leads to the earn panel.
  game->tap("btnConfirm");
  EXPECT_EQ(coins(), 3);
  game->expect("not puzzlesolved1");
  game->tap("btnConfirm");
  EXPECT_TRUE(game->visible("mcEarnCoins"));
}

TEST_F(PurchasesTest, ATickedBoxSkipsWithoutAsking) {
  play();
  // The tick is kept although the panel is closed without buying, so the next tap on skip pays its
  // 10 at once.
  tap({"zoom2", "skip", "chk_box", "btnClose"});
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(saved()["dontshow_skipvar"], true);
  game->tap("skip");
  EXPECT_EQ(coins(), 40);
  EXPECT_THAT(events(), Contains("PUZZLESKIPCOINS_SPENT content_type=PUZZLESKIPCOINS_SPENT item_id=25"));
}

TEST_F(PurchasesTest, AfterAHintRollsAreChargedUnaskedAndUncounted) {
  play();
  tap({"hint_btn", "zoom2", "hint1.icon"});
  const Json record = saved();
  EXPECT_EQ(record["tcoin"], 40);
  EXPECT_EQ(record["SarrShownHint"][0], "251");
  // Both the hint and the roll cost 5, taking 50 down to 40, but only one of the two charges is
  // counted here.
  EXPECT_EQ(record["SpentCount"][kLevel], 5);
  EXPECT_FALSE(record.value("dontshow_hintvar", false));
}

// A scene hint asks only when the coins are short, so its panel has nothing to not ask again; its way to the earn
// panel is silent, and only the roll's panel keeps the box.
TEST_F(PurchasesTest, TheShortHintPanelHasNoBoxAndLeadsSilentlyToTheEarnPanel) {
  play({{"tcoin", 4}, {"effectsoundoff", true}});
  game->tap("hint_btn");
  ASSERT_TRUE(game->visible("mcHint11Puzzle"));
  EXPECT_FALSE(game->find("mcHint11Puzzle.chk_box"));
  // Forgets the sounds of the taps so far, so that a click found below can only come from the
  // later ones.
  game->recording().sounds.clear();
  game->tap("btnConfirm");
  EXPECT_TRUE(game->visible("mcEarnCoins"));
  EXPECT_THAT(game->recording().sounds, Not(Contains("click")));
  tap({"mcEarnCoins.btnClose", "btnClose"});
  EXPECT_THAT(game->recording().sounds, Contains("click"));
  EXPECT_FALSE(saved().value("dontshow_hintvar", false));
}

TEST_F(PurchasesTest, AVideoThatReachesThePriceClosesThePanelWithoutBuying) {
  play({{"tcoin", 0}, {"double_Reward", true}});
  // The video brings exactly the 5 coins of a hint, and they must still be there once the panel
  // has closed.
  tap({"hint_btn", "btnConfirm_ADS"});
  watchAdvert();
  EXPECT_EQ(coins(), 5);
  // The hint now spends those 5, so the second video has to bring the 10 that a skip costs.
  tap({"hint_btn", "zoom2", "skip", "btnConfirm", "mcWatchVideo"});
  watchAdvert();
  EXPECT_EQ(coins(), 10);
  tap({"skip", "btnConfirm"});
  game->expect("puzzlesolved1");
  EXPECT_THAT(events(),
              testing::IsSupersetOf({"REW_AD_CLICK item_id=NoCoinPop_Hint", "REW_AD_CLICK item_id=NoCoinPop_Skip"}));
}

TEST_F(PurchasesTest, AVideoThatReachesThePriceOffersALinkAgain) {
  play({{"tcoin", 95}});
  // One video lifts 95 to the 100 of the walkthrough, which leaves 0; the next brings the 5 for
  // the puzzle's video, and 0 remains again.
  tap({"walkthrough", "btnConfirm", "mcWatchVideo"});
  watchAdvert();
  tap({"btnConfirm", "zoom2", "video", "btnConfirm", "mcWatchVideo"});
  watchAdvert();
  tap({"mcEarnCoins.btnClose", "btnConfirm"});
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(links().size(), 2u);
}

TEST_F(PurchasesTest, LeavingTheLevelTakesItsPanelsAway) {
  play({{"tcoin", 0}});
  tap({"walkthrough", "btnConfirm"});
  game->back();
  game->tap("exit_btn");
  // Touchable, not just visible: a panel left over from the level would cover the button.
  EXPECT_TRUE(game->touchable("earnbtn1"));
  EXPECT_THAT(links(), IsEmpty());
  EXPECT_THAT(events(), Contains("TITLE_MOREGAMES item_id=Failure"));
}

}  // namespace
}  // namespace quorrel
