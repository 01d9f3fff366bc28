// The old ship, continued from records written by hand for points along the way.
#include "drive/ItemStrip.h"
#include "drive/Locator.h"
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kShip = 22;

// Steps 2 to 15 of the ship's hint chain, from the anchor to the lit lamp, with the compass of step 1 still aboard.
const std::string kUpToTheLamp =
    "anchor_taken1 stick_taken1 fire_taken1 foot_taken1 rope_taken2 stick_taken2 bucket_taken1..3 paper_taken1 "
    "Clue1_saw iron_taken1 stone_taken1 rope_taken1 anchor_taken2 Clue2_saw";

// All but the exit: every lock open, every item taken and the cups filled.
const std::string kAllButTheDoor =
    "fire_taken1 teapot_taken1 foot_taken1 stick_taken1 bucket_taken1..3 iron_taken1 stone_taken1 rope_taken1 "
    "anchor_taken1 brush_taken1 nife_taken1 sue_taken1 tele_taken1 opener_taken1 bottle_taken1 compas_taken1 "
    "cup_taken1 cup_taken2 rope_taken2 stick_taken2 anchor_taken2 paper_taken1 bottle_taken2 teapot_taken3 "
    "teapot_taken2 fire_hit1 fire_hit2 iron_hit1 stick_hit1 stone_hit1 anchor_hit1 brush_hit1 tele_hit1 compas_hit1 "
    "teapot_hit1 foot_hit1 rope_hit1 bucket_hit1 bucket_hit2 bucket_hit3 nife_hit1 opener_hit1 bottle_hit1 "
    "teapot_hit2 Clue1_saw Clue2_saw Clue3_saw Clue4_saw Clue5_saw Clue6_saw puzzlesolved1..6 open1..10 puzanim "
    "puzanim1";

class OldShip : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }

  void waitFor(const std::string& view) {
    for (int waits = 0; waits < 100 && game->view() != view; ++waits) game->wait(50);
    ASSERT_EQ(game->view(), view);
  }
  void turn(std::string_view wheel, int times) {
    for (int i = 0; i < times; ++i) game->tap("lock." + std::string(wheel));
  }
  // Taps a wheel and lets go, without waiting for what follows.
  void lastTurn(std::string_view wheel) {
    const Point at = requirePointOn(requireVisible(game->stage(), "lock." + std::string(wheel)));
    game->press(at);
    game->release(at);
  }
};

TEST_F(OldShip, ARecordContinuesWhereItWasLeftAndTheHintFollowsTheShip) {
  check(kShip,
        {
            // The cabin's first hotspot in the hint order is the compass on the wall cupboard.
            {{"main1", ""}, "0", "scene zoom22", "221"},
            {{"main2", "anchor_taken1", {11}}, "5", "scene zoom21", "2213"},
            // The cupboard's window starts at step 2: the compass still aboard does not stop its card.
            {{"zoom13", kUpToTheLamp, {18}}, "35", "text 2", "2232"},
            // At the stove, step 26 comes before step 2: the missing cup before the anchor.
            {{"zoom1", "teapot_taken1 open1 fire_taken1 compas_taken1 compas_hit1 open6 cup_taken1", {2, 1, 19}},
             "5",
             "go-to zoom23",
             "2251",
             "main1"},
            // The telescope's box asks for the shoe first; the chest of the deck, whose window skips it, does not.
            {{"zoom17", ""}, "0", "go-to zoom16", "2239", "main2"},
            {{"zoom15", ""}, "0", "go-to zoom11", "2211", "main2"},
            // The lamp lit and the cupboard open: nothing is left to say, and nothing is charged.
            {{"zoom12", "anchor_hit1 fire_hit2 Clue2_saw puzzlesolved2"}, "5", "none", ""},
            // The dust brushed away and its chest still shut: the hint leads to the chest.
            {{"zoom14", "brush_taken1 brush_hit1 Clue3_saw", {}}, "5", "go-to zoom15", "2233"},
            // Two of the three buckets leave the meter where it was; the third adds its milestone.
            {{"zoom6", "bucket_taken1 bucket_taken2", {5, 6}}, "0", "pointer bucket3", ""},
            {{"zoom23", "compas_taken1 compas_hit1 open6 open7 cup_taken1 cup_taken2", {19, 20}},
             "10",
             "way-out downbtn",
             ""},
        });
}

TEST_F(OldShip, TheFirstBucketAsksForWhicheverFullBucketComesFirstInTheStrip) {
  continueAt(kShip, {"main1", "bucket_taken1..3", {5, 7, 4, 3, 6}});
  game->examine(5);
  game->settle();
  ASSERT_EQ(game->view(), "iner4");
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "item 7");
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"2274"}));

  // Either full bucket may go first; the second fills the bucket to the brim and floats the paper up.
  game->use(6, "bucket");
  game->settle();
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "item 7");
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"2274", "2276"}));
  game->use(7, "bucket");
  game->settle();
  EXPECT_EQ(game->view(), "iner4");
  EXPECT_EQ(game->level().items(), (std::vector{5, 4, 3, 24})) << "what floats up goes to the strip untouched";
  EXPECT_EQ(game->find("mcContainer.i1"), nullptr) << "the spent bucket's slot stands empty, not faint";
  EXPECT_NE(game->find("mcContainer.i4"), nullptr);
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), (std::vector{4, 3, 24})) << "the emptied buckets are gone, the paper is held";
}

// The water that rises while the app is in the background still hands the paper over once the game is continued,
// rather than leaving it drawn large above the bucket.
TEST_F(OldShip, ThePaperGoesToTheStripWhenTheGameIsContinuedAfterTheBucketFilledInTheBackground) {
  continueAt(kShip, {"main1", "bucket_taken1..3 bucket_hit1 bucket_hit2", {5, 7}});
  game->examine(5);
  game->settle();
  dragByHand("mcContainer.i2", "bucket");
  game->wait(200);
  game->background();
  game->wait(500);
  game->foreground();
  game->settle();
  game->tap("continu");
  EXPECT_EQ(game->level().items(), (std::vector{5, 24}));
  EXPECT_EQ(game->find("bucket.pt1"), nullptr);
}

TEST_F(OldShip, TheFireStickServesTheLampAndTheWebInEitherOrder) {
  continueAt(kShip, {"zoom12", "fire_taken1 anchor_taken1 rope_taken1 anchor_hit1", {1}});
  game->use(1, "light");
  game->settle();
  EXPECT_TRUE(record()["Clue2_saw"]) << "the lit lamp shows its digits";
  EXPECT_EQ(game->level().items(), std::vector{1}) << "back in the strip after the lamp";
  game->tap("downbtn");
  game->tap("main2");
  game->tap("zoom2");
  game->use(1, "spider");
  game->settle();
  EXPECT_EQ(game->view(), "zoom3") << "the burnt web leads on to what lay behind it";
  EXPECT_EQ(game->level().items(), std::vector<int>{}) << "the stick leaves after its second use";
}

// While the stick lights the lamp its slot stays, empty, and the record still holds it; it leaves at the lamp's end.
// A game left meanwhile continues with the lamp lit and the stick still in the strip.
TEST_F(OldShip, TheStickKeepsItsSlotWhileItWorks) {
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left during the lamp" : "played through");
    continueAt(kShip, {"zoom12", "fire_taken1 anchor_taken1 rope_taken1 anchor_hit1 fire_hit1 foot_taken1", {1}});
    dragByHand("i1", "light");
    game->wait(200);
    game->expect("fire_hit2 and held 1 and busy");
    EXPECT_FALSE(game->visible("i1")) << "its slot stands empty";
    EXPECT_EQ(record()["inven1"][2], 1);
    if (left) leaveAndContinue(kShip);
    game->settle();
    EXPECT_EQ(game->level().items(), left ? std::vector{1} : std::vector<int>{});
    EXPECT_EQ(record()["Clue2_saw"], true) << "the lamp is lit";
  }
}

TEST_F(OldShip, TheStoneFliesOnlyFromTheSlingshot) {
  continueAt(kShip, {"zoom9", "stone_taken1 stick_taken1 stick_taken2 foot_taken1 rope_taken2 foot_hit1", {9, 22}});
  game->use(9, "rope");
  game->settle();
  EXPECT_EQ(game->level().items(), (std::vector{9, 22})) << "a stone thrown by hand does not reach the rope";
  EXPECT_FALSE(record().contains("stone_hit1"));
  game->use(22, "rope");
  game->settle();
  game->use(9, "rope");
  game->settle();
  EXPECT_EQ(game->view(), "zoom10");
  EXPECT_EQ(game->level().items(), std::vector<int>{});
}

TEST_F(OldShip, AHintInTheAnchorWaitsForItsViewToCloseAndThenPointsAtTheSlipper) {
  continueAt(kShip, {"main2", "anchor_taken1 foot_taken1", {11, 3}});
  game->examine(11);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "way-out closeBtn") << "the first request only shows the way out, for nothing";
  EXPECT_EQ(coins(), 50);
  game->tap("closeBtn");
  game->settle();
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(hintShowing(), "item 3");
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"2255"}));
}

TEST_F(OldShip, TheDoorKeepsTheGameUntilTheEscapeIsShown) {
  continueAt(kShip, {"zoom24", kAllButTheDoor});
  turn("N1", 3);
  turn("N3", 1);
  lastTurn("N3");
  waitFor("finalAnimation");
  EXPECT_EQ(record()["saved"], "saved") << "the game is kept until the escape is shown";
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());

  // Left while the door swung open, the game plays its ending again.
  continueAt(kShip, {"main1", kAllButTheDoor + " puzzlesolved7"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

}  // namespace
}  // namespace quorrel
