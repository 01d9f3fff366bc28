// The sunken ship, continued from records written by hand for points along the way.
#include "drive/ItemStrip.h"
#include "drive/Locator.h"
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kShip = 12;

// Everything that the ship's long hint chain asks for, short of the key of the captain's chest.
const std::string kAllButTheKey =
    "saveCheck P1_taken P2_taken P3_taken P4_taken wheel_taken1 hook_taken star1_taken star2_taken rope_taken "
    "hook_Rope box_taken wheel_taken4 fish_Seen knife_taken leaf_taken i18_Hit wheel_taken2 scroll_taken1 "
    "scroll_taken3 scroll_taken2 wheel_taken3 bino_taken stone_taken scroll_taken5 S1_Move wheel_taken5 C1_taken "
    "C2_taken C3_taken wheel_taken6";

class SunkenShip : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }

  // Drops an item on a target and lets go, without waiting for what follows.
  void drop(int item, std::string_view path) {
    const Point to = requirePointOn(requireVisible(game->stage(), path));
    game->press(requirePointReaching(scrollToItem(*game, item)));
    game->move(to);
    game->release(to);
  }
  void waitFor(const std::string& view) {
    for (int waits = 0; waits < 100 && game->view() != view; ++waits) game->wait(50);
    ASSERT_EQ(game->view(), view);
  }
};

TEST_F(SunkenShip, ARecordContinuesWhereItWasLeftAndTheHintFollowsTheShip) {
  check(kShip,
        {
            {{"main1", "saveCheck"}, "0", "scene zoom8", "121"},
            // The treasure box before the fish: the fish's path, under a key that no other view uses.
            {{"zoom2", "saveCheck"}, "0", "go-to zoom1", "125", "main2"},
            {{"zoom2", "saveCheck fish_Seen"}, "3", "text 1", "1273"},
            // Holding two wheels, the chest asks for the first in its order, whatever else is missing.
            {{"zoom24", "saveCheck wheel_taken2 wheel_taken5", {19, 25}}, "6", "item 19", "1232"},
            {{"zoom24", "saveCheck"}, "0", "go-to zoom26", "127"},
            {{"zoom25", kAllButTheKey}, "75", "go-to zoom24", "1237"},
            {{"zoom25", kAllButTheKey + " key_taken", {30}}, "79", "item 30", "1238"},
            // The key in hand, the hold points the way back to the deck for nothing.
            {{"main3", "saveCheck key_taken", {30}}, "3", "pointer main2", ""},
            // The second oyster opened first, its pearl still inside: that pearl, not the closed first shell.
            {{"zoom11", "saveCheck P4_Move"}, "0", "pointer pt1", ""},
            // The leaf laid, the door open and the octopus's wheel taken: nothing at all.
            {{"zoom17", "saveCheck i18_Hit i1_Hit wheel_taken2"}, "9", "none", ""},
            // The rope not yet tied to the anchor: the anchor glows in the strip.
            {{"zoom14", "saveCheck hook_taken star1_taken star2_taken rope_taken", {15}}, "13", "item 15", "1284"},
        });
}

TEST_F(SunkenShip, AHintFromTheAnchorLeavesItForTheDoorStillShut) {
  continueAt(kShip, {"main2", "saveCheck star1_taken knife_taken fish_Seen hook_taken", {4, 1, 15}});
  game->examine(15);
  ASSERT_EQ(game->view(), "iner1");
  game->tap("hint_btn");
  game->settle();
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(hintShowing(), "go-to zoom4");
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"12114"}));
  EXPECT_EQ(game->level().items(), (std::vector{4, 1, 15})) << "the anchor is back in the strip";
}

TEST_F(SunkenShip, TheRopeLetGoOnTheAnchorWhereItLiesBringsUpBothAsOne) {
  continueAt(kShip, {"zoom13", "saveCheck rope_taken", {8}});
  game->use(8, "anchor");
  game->settle();
  EXPECT_EQ(game->level().items(), std::vector{16}) << "the roped anchor, and no bare one to tie first";
  EXPECT_FALSE(game->visible("anchor.pt1"));

  // Left while the roped anchor flew to the strip, the game brings it there as play starts again.
  continueAt(kShip, {"main2", "saveCheck rope_taken i8_Hit hook_taken", {}});
  game->settle();
  EXPECT_EQ(game->level().items(), std::vector{16});
  EXPECT_EQ(record()["hook_Rope"], true);
}

TEST_F(SunkenShip, OnlyTheSaveMarkerTellsAGameToContinue) {
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "with the marker" : "with only saved");
    Json stored = {
        {"saved", "saved"}, {"labelname", "main2"}, {"knife_taken", true}, {"inven1", {true, true, 1, "i1"}}};
    if (marked) stored["saveCheck"] = true;
    game.reset();
    std::ofstream(folder / bandFile(kShip)) << Json{{levelKey(kShip), stored}};
    start();
    game->open(kShip);
    EXPECT_EQ(game->visible("continuebtn"), marked);
  }
  continueAt(kShip, {"main2", "saveCheck knife_taken", {1}});
  EXPECT_EQ(game->level().items(), std::vector{1});
  EXPECT_EQ(record()["saveCheck"], true);

  // A new game left in the first room, before anything else happened, is kept.
  start();
  game->open(kShip, Driver::Opening::New);
  game->back();
  game->tap("exit_btn");
  game->open(kShip);
  EXPECT_TRUE(game->visible("continuebtn"));
}

TEST_F(SunkenShip, TheSwordServesTheDoorAndTheKelpInEitherOrder) {
  continueAt(kShip, {"zoom16", "saveCheck knife_taken", {1}});
  game->use(1, "kelp");
  game->settle();
  EXPECT_EQ(game->level().items(), std::vector{1}) << "back in the strip after the kelp";
  game->tap("pt1");
  game->tap("downbtn");
  game->tap("zoom4");
  game->use(1, "door4");
  game->settle();
  EXPECT_EQ(game->view(), "main3") << "the open door leads on into the hold";
  EXPECT_EQ(game->level().items(), std::vector{18}) << "the sword leaves after its second use";
}

TEST_F(SunkenShip, TheRollsOfThePearlsAndWheelsGoWithTheirLastPiece) {
  continueAt(kShip, {"zoom12", "saveCheck P1_taken P4_taken", {9, 12}});
  game->use(9, "pearlbox");
  game->settle();
  EXPECT_TRUE(game->visible("hint10")) << "the first pearl placed leaves the roll";
  game->use(12, "pearlbox");
  game->settle();
  EXPECT_FALSE(game->visible("hint10")) << "the fourth pearl takes it, with two pearls still to come";
  EXPECT_FALSE(game->level().holds("box_Opened1"));
}

TEST_F(SunkenShip, TheCageKeepsTheGameUntilTheEscapeIsShown) {
  continueAt(kShip, {"zoom25", kAllButTheKey + " key_taken", {30}});
  drop(30, "padlock");
  waitFor("main2");
  EXPECT_EQ(game->find("lbar")->state(), 100) << "the bar is full on the deck once the key is used";
  EXPECT_EQ(record()["pcount"], 85) << "while the record keeps the milestones' value";
  // The dolphin leaves the open cage for the surface, and the deck says that it shows the way out, before the escape.
  const std::string kFree = "The dolphin is free. It swims up to the surface and shows you the way out.";
  bool told = false;
  for (int waits = 0; waits < 200 && game->view() == "main2"; ++waits) {
    told = told || (game->visible("sayNote") && game->text("sayNote") == kFree);
    game->wait(50);
  }
  EXPECT_TRUE(told);
  waitFor("finalAnimation");
  EXPECT_EQ(record()["saveCheck"], true) << "the game is kept until the escape is shown";
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());

  // Left while the cage opened, the game plays its ending again.
  continueAt(kShip, {"main2", kAllButTheKey + " key_taken i30_Hit"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

// The turtle and the cannon say what wakes the one and fires the other, the open wardrobe's coats that they hold
// nothing, in its close-up and in the cabin once that is gone, the octopus stone's octopus and sand what they are
// beside its hollow, the chart's frame what it is for and then that the chart lies in it, and the seabed's cannon,
// coral, sea grass and rock, the cannon's rings, the hold's hanging crate and the wardrobe's sea horse and drawer what
// they are.
TEST_F(SunkenShip, WhatAPlayerWouldTryAnswersATouch) {
  struct Case {
    Position at;
    const char* path;
    const char* line;
  };
  const std::vector<Case> cases{
      {{"zoom23", "saveCheck C1_taken", {26}},
       "sleeper",
       "The turtle sleeps on something behind the glass. A loud bang might wake it."},
      {{"zoom23", "saveCheck C1_taken", {26}},
       "gun",
       "The cannon fires once its three balls are set in the rings above it."},
      {{"zoom10", "saveCheck i4_Hit i5_Hit star_Hitted"},
       "coats10",
       "The captain's coats hang here. Their pockets are empty."},
      {{"main4", "saveCheck i4_Hit i5_Hit star_Hitted rope_taken"},
       "coats",
       "The captain's coats hang here. Their pockets are empty."},
      {{"zoom17", "saveCheck"}, "octopus17", "An octopus clings to the top of the stone."},
      {{"zoom17", "saveCheck"}, "sand17", "A heap of sand lies on a ledge of the stone."},
      {{"zoom17", "saveCheck"}, "octo", "A hollow in the shape of a leaf."},
      {{"zoom19", "saveCheck"},
       "frame19",
       "A frame for a chart torn in three. The symbols on its pieces set the lock below."},
      {{"zoom19", "saveCheck scroll_Seen num3_Corrected"}, "frame19", "The chart lies whole in its frame."},
      {{"main1", "saveCheck"}, "breech", "The ball at the cannon's back is cast in one piece with it."},
      {{"main1", "saveCheck"}, "coral1", "The coral grows fast to the sea floor. Nothing hides in it."},
      {{"main1", "saveCheck"}, "weed1", "Thin sea grass sways in the current. Nothing is caught in it."},
      {{"zoom23", "saveCheck C1_taken", {26}},
       "b2",
       "The cannon fires once its three balls are set in the rings above it."},
      // The rock answers once its star is taken and its close-up gone.
      {{"main1", "saveCheck star1_taken", {4}}, "crack", "A crack runs through the rock, too narrow to hide anything."},
      {{"main3", "saveCheck i1_Hit"}, "crate3", "A crate hangs from the beams on two ropes. It holds nothing."},
      {{"zoom10", "saveCheck"}, "seahorse10", "A brass sea horse, fixed fast to the top of the wardrobe."},
      {{"main4", "saveCheck i4_Hit i5_Hit star_Hitted rope_taken"}, "drawer4", "The wardrobe's drawer is empty."},
  };
  for (const Case& touch : cases) {
    continueAt(kShip, touch.at);
    game->settle();
    game->tap(touch.path);
    EXPECT_EQ(game->text("sayNote"), touch.line) << touch.at.view << " " << touch.path;
  }
}

// A chart piece let go on the frame says that the chart goes in whole, and elsewhere it is refused as any item is.
TEST_F(SunkenShip, AChartPieceLetGoOnTheFrameAsksForTheWholeChart) {
  continueAt(kShip, {"zoom19", "saveCheck scroll_taken1", {6}});
  game->settle();
  drop(6, "frame19");
  game->settle();
  EXPECT_EQ(game->text("sayNote"), "One piece alone does not fit the frame. Put the three pieces together first.");
  game->expect("held 6");
  continueAt(kShip, {"zoom12", "saveCheck scroll_taken1", {6}});
  game->settle();
  drop(6, "pearlbox");
  game->settle();
  EXPECT_EQ(game->text("sayNote"), "That does not work here.");
}

// Each piece of the chart shows its symbol where it is found: the lock waits for the three pieces, and no more.
TEST_F(SunkenShip, TheChartLockOpensOnceAllThreePiecesAreFound) {
  const auto turn = [&] {
    for (const char* wheel : {"N1", "N1", "N3", "N3", "N3"}) game->tap(wheel);
  };
  continueAt(kShip, {"zoom19", "saveCheck scroll_taken1 scroll_taken3", {6, 23}});
  turn();
  EXPECT_EQ(game->text("sayNote"), "The lock bears a chart in three pieces. Find all three and look at them together.");
  EXPECT_FALSE(game->level().holds("num3_Corrected"));
  continueAt(kShip, {"zoom19", "saveCheck scroll_taken1 scroll_taken2 scroll_taken3", {6, 13, 23}});
  turn();
  game->expect("scroll_Seen and num3_Corrected");
  EXPECT_EQ(record()["scroll_Seen"], true) << "kept under its own name";
}

// The clam drawn at the foot of the anchor's close-up leads to the clams, as it does from the deck.
TEST_F(SunkenShip, TheClamBesideTheAnchorLeadsToTheClams) {
  continueAt(kShip, {"zoom13", "saveCheck"});
  game->settle();
  game->tap("zoom26");
  EXPECT_EQ(game->view(), "zoom26");
}

// The crate, the casket and the hole that the cannon's close-up shows beside it lead into their own close-ups.
TEST_F(SunkenShip, TheHoldBesideTheCannonLeadsIntoItsCloseUps) {
  for (const char* view : {"zoom9", "zoom12", "zoom14"}) {
    continueAt(kShip, {"zoom23", "saveCheck"});
    game->settle();
    game->tap(view);
    EXPECT_EQ(game->view(), view);
  }
}

// The coiled rope hangs in front of the coats, and a touch in its middle takes it.
TEST_F(SunkenShip, TheRopeIsTakenWhereItHangsOverTheCoats) {
  continueAt(kShip, {"zoom10", "saveCheck i4_Hit i5_Hit star_Hitted"});
  game->settle();
  const Point rope = requirePointOn(requireVisible(game->stage(), "horse.pt1"));
  game->press(rope);
  game->release(rope);
  game->settle();
  game->expect("rope_taken");
}

TEST_F(SunkenShip, AMovedPropPlaysItsMoveAgainWhenTouched) {
  struct Case {
    Position at;
    const char* examined;  // the item whose inner view holds it, if any
    std::string prop;
    std::string after;  // what holds besides, once it has moved again
  };
  const std::vector<Case> cases{
      {{"zoom5", "saveCheck rock_Move"}, nullptr, "stones", "pt1 shown"},
      // The sealed scroll unrolls once more.
      {{"zoom2", "saveCheck scroll_taken5 S1_Move", {31}}, "examine 31", "imc5", "S1_Move"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.prop);
    continueAt(kShip, one.at);
    if (one.examined) game->run(one.examined);
    game->expect(one.prop + " at a2");
    game->run("press " + one.prop + ".mc");
    game->run("release " + one.prop + ".mc");
    game->run("wait 80");
    EXPECT_FALSE(game->level().holds(one.prop + " at a2"));
    game->settle();
    game->expect(one.prop + " at a2 and " + one.after);
  }
}

}  // namespace
}  // namespace quorrel
