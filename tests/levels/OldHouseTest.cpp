// The old house, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kOldHouse = 17;

// The house's steps in the order that its hints walk them, each list taking the one before further.
const std::string kToTheRope = "fanwing fanwing_hit";
const std::string kToTheContainers = kToTheRope + " rope puzzlesolved11 puzzlesolved2 puzzlesolved4 coin";
const std::string kToThePanel =
    kToTheContainers +
    " keybottle book brownbox puzzlesolved5 puzzlesolved6 coin_hit claverkey claverkey_hit scissor "
    "scissor_hit redbtn";
const std::string kToTheClock = kToThePanel +
                                " redbtn_hit puzzlesolved14 puzzlesolved7 numpaper numpaper_hit puzzlesolved8 cluekey "
                                "puzzlesolved16 puzzlesolved3 greenbtn";
const std::string kEveryMilestone =
    kToTheClock +
    " greenbtn_hit puzzlesolved15 puzzlesolved10 blankpaper blankpaper_hit puzzlesolved19 tag "
    "puzzlesolved12 puzzlesolved17 finkey";

class OldHouse : public SavedGame {};

TEST_F(OldHouse, ARecordContinuesWhereItWasLeftAndTheHintFollowsTheHouse) {
  check(
      kOldHouse,
      {
          {{"main1", ""}, "0", "scene zoom2", "171"},
          // The hall's scan passes to the door once the cabinet is emptied, and never to the way out.
          {{"main1", "fanwing"}, "5", "scene zoom15", "172"},
          // The chest's first lock asks for the wing first, under the id of that step.
          {{"zoom4", "fanwing"}, "5", "go-to zoom3", "172", "main3"},
          {{"zoom4", kToTheRope}, "10", "text 2", "1774"},
          {{"zoom4", kToTheRope + " rope puzzlesolved2", {2}}, "10", "item 2", "1718"},
          // Three milestones read 15: 15.6 loses its fraction. The study's scan begins at the bureau.
          {{"main3", kToTheRope + " puzzlesolved14"}, "15", "scene zoom6", "176"},
          {{"zoom9", kToThePanel + " redbtn_hit"}, "46", "go-to zoom8", "1712", "main3"},
          {{"zoom10", kToThePanel + " redbtn_hit puzzlesolved14 puzzlesolved7 numpaper", {9}}, "52", "item 9", "1772"},
          {{"zoom12", kToTheClock, {3}}, "67", "item 3", "1773"},
          {{"zoom11", kToTheClock + " greenbtn_hit puzzlesolved15"}, "72", "text 9", "1783"},
          // Once the last key is held, the parlour and the kitchen point the way towards the hall for nothing.
          {{"main2", kEveryMilestone, {12}}, "98", "pointer main1", ""},
          {{"main4", kToTheClock + " greenbtn_hit puzzlesolved15 puzzlesolved10 blankpaper blankpaper_hit"},
           "83",
           "pointer main3",
           ""},
          {{"zoom15", kEveryMilestone, {12}}, "98", "item 12", "1791"},
          // The bureau's second drawer is pointed at once the first is emptied, and its box once it is open.
          {{"zoom6", kToTheContainers + " keybottle puzzlesolved5 book"}, "20", "pointer imc6", ""},
          {{"zoom6", kToTheContainers + " keybottle puzzlesolved5 book puzzlesolved6"}, "20", "pointer pt1", ""},
          // With the switch fitted and the picture seen and used, the switch's close-up has nothing left to say.
          {{"zoom7", kToThePanel + " redbtn_hit puzzlesolved14 puzzlesolved7 numpaper"}, "52", "none", ""},
          // The fitted clock points at its button while the hand stands short of seven, as on every new visit.
          {{"zoom12", kToTheClock + " greenbtn_hit puzzlesolved15"}, "72", "pointer b1", ""},
          // The sampler's close-up is remembered as seen, and is only to be looked at: its hint gives nothing.
          {{"zoom53", "puzzlesolved30"}, "0", "none", "", "main1"},
      });
}

TEST_F(OldHouse, TheLastKeyFillsTheMeterAsItTurnsAndTheDoorEndsTheGame) {
  continueAt(kOldHouse, {"zoom15", kEveryMilestone, {12}});
  EXPECT_EQ(meter(), "98");
  game->use(12, "kanim");
  EXPECT_EQ(game->level().interface["lbar"].state(), 100) << "the bar fills as the key turns";
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(game->state()["record"], Json::object());

  // A game left while the door opened, or during the ending, opens it again on Continue and still ends.
  continueAt(kOldHouse, {"zoom15", kEveryMilestone + " finkey_hit"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

// The box asks for the bottle only once it is put away, and a touch on the strip before then forgets the request.
TEST_F(OldHouse, ClosingTheBoxBringsTheBottleHintThatItsViewPromised) {
  const Position box{"zoom6", kToTheContainers + " keybottle book brownbox puzzlesolved5 puzzlesolved6", {4, 5, 6, 7}};
  continueAt(kOldHouse, box);
  game->examine(7);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "way-out closeBtn");
  EXPECT_EQ(coins(), 50);
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "zoom6");
  EXPECT_EQ(hintShowing(), "item 5");
  EXPECT_EQ(coins(), 45);
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"17102"}));

  continueAt(kOldHouse, box);
  game->examine(7);
  game->tap("hint_btn");
  game->use(4, "kanim");
  game->tap("closeBtn");
  EXPECT_EQ(hintShowing(), "none");
  EXPECT_EQ(coins(), 50);
}

TEST_F(OldHouse, AnEmptiedContainerLeavesTheStripAsItClosesOrAsPlayStarts) {
  continueAt(kOldHouse, {"zoom5", kToTheContainers + " keybottle", {4, 5}});
  game->examine(5);
  game->use(4, "canim");
  game->settle();
  EXPECT_EQ(game->level().items(), (std::vector{5, 13})) << "the bottle stays while its view is open";
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), std::vector{13});

  continueAt(kOldHouse, {"zoom5", kToTheContainers + " keybottle coin_hit claverkey", {5, 13}});
  EXPECT_EQ(game->level().items(), std::vector{13});
}

// The panel of four buttons keeps its twelve presses on a row of lamps, and loses them at a wrong press.
TEST_F(OldHouse, ThePanelTakesNoPressUntilItHasPowerAndCountsItsRightPresses) {
  continueAt(kOldHouse, {"zoom9", kToThePanel + " puzzlesolved14"});
  game->tap("mc9.b1");
  EXPECT_EQ(game->find("mc9.loaders1")->state(), 1) << "without the red button the panel is dead";

  continueAt(kOldHouse, {"zoom9", kToThePanel + " redbtn_hit puzzlesolved14"});
  for (const char* button : {"mc9.b1", "mc9.b3", "mc9.b2"}) game->tap(button);
  EXPECT_EQ(game->find("mc9.loaders1")->state(), 4);
  game->tap("mc9.b1");
  game->settle();
  EXPECT_EQ(game->find("mc9.loaders1")->state(), 1);
}

TEST_F(OldHouse, TheClockStaysSolvedFromSevenOnAndStartsAtTwelveOnEveryVisit) {
  continueAt(kOldHouse, {"zoom12", kToTheClock});
  game->tap("dial");
  EXPECT_EQ(game->text("sayNote"), "The clock lacks its button. The hand cannot be moved.");
  game->tap("clockdoors");
  EXPECT_EQ(game->text("sayNote"), "The little doors above the face are shut.");
  continueAt(kOldHouse, {"zoom12", kToTheClock + " greenbtn_hit"});
  EXPECT_FALSE(game->visible("dial")) << "with the button in, the hand is all there is to work";
  EXPECT_FALSE(game->visible("clockdoors"));
  for (int press = 0; press < 6; ++press) game->tap("hand.b1");
  EXPECT_FALSE(game->level().holds("puzzlesolved15"));
  EXPECT_FALSE(game->visible("clockwindow"));
  game->tap("hand.b1");
  game->settle();
  EXPECT_TRUE(game->level().holds("puzzlesolved15"));
  EXPECT_TRUE(game->visible("clockwindow")) << "the clock's window shows the animals of the commode's lock";
  for (int press = 0; press < 12; ++press) game->tap("hand.b1");
  EXPECT_EQ(game->find("hand")->state(), 8) << "the hand goes round without end";
  game->tap("downbtn");
  game->tap("zoom12");
  EXPECT_EQ(game->find("hand")->state(), 1);
  EXPECT_TRUE(game->level().holds("puzzlesolved15"));
  EXPECT_TRUE(game->visible("clockwindow"));
}

// The coin lock of the chest and the arrow panel of the study share one bought roll.
TEST_F(OldHouse, ARollBoughtAtTheChestIsOpenAtThePanel) {
  continueAt(kOldHouse, {"zoom4", kToTheRope + " rope puzzlesolved2 puzzlesolved11"});
  game->tap("hint21.icon");
  game->tap("mcHintPuzzle.btnConfirm");
  EXPECT_TRUE(game->level().holds("roll21"));
  EXPECT_EQ(coins(), 45);

  Json record = game->state()["record"];
  record["labelname"] = "zoom9";
  for (const char* flag : {"redbtn_hit", "puzzlesolved14", "puzzlesolved7", "blankpaper_hit"}) record[flag] = true;
  continueFrom(kOldHouse, record);
  ASSERT_TRUE(game->visible("hint21"));
  EXPECT_FALSE(game->visible("hint21.reduced"));
  game->tap("hint21.icon");
  EXPECT_EQ(game->find("hint21")->state(), 2);
  EXPECT_EQ(coins(), 50) << "nothing more is taken";
}

// A purchase opens the roll pressed last. An older game's record carries that roll's number, which stands until a
// roll is pressed.
TEST_F(OldHouse, APurchaseOpensTheRollPressedLast) {
  Json record = recordOf({"zoom4", kToTheRope + " rope puzzlesolved2 puzzlesolved11"});
  record["hintnum"] = 7;
  continueFrom(kOldHouse, record);
  EXPECT_EQ(game->level().state.hintnum(), 7);
  game->tap("hint21.icon");
  EXPECT_EQ(game->level().state.hintnum(), 21);
  game->tap("mcHintPuzzle.btnConfirm");
  EXPECT_EQ(game->find("hint21")->state(), 2);
  EXPECT_TRUE(game->level().holds("roll21"));
}

}  // namespace
}  // namespace quorrel
