// The playroom, continued from records written by hand for points along the way.
#include <algorithm>
#include <cmath>

#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kPlayroom = 10;

// The playroom's steps in the order that its hints walk them, up to the lantern's stand.
const std::string kToTheStand =
    "clue1_saw clue2_saw screwdriver_taken1 box_taken1 clue3_saw key_taken1 paper_taken1 clue4_saw button_taken1 "
    "clue5_saw paper_taken2";

class Playroom : public SavedGame {};

TEST_F(Playroom, ARecordContinuesWhereItWasLeftAndTheHintFollowsThePlayroom) {
  check(
      kPlayroom,
      {
          {{"main1", ""}, "0", "scene zoom1", "101"},
          // The switch without its flex sends the player back to the first clue, under the shared id 1.
          {{"zoom5", ""}, "0", "go-to zoom1", "101", "main1"},
          // clue2_saw counts twice.
          // The bedroom gives no hint.
          {{"main4", "clue2_saw"}, "9", "none", ""},
          // The lantern's lock asks for the matchbox before the handle's drawer, and under id 25.
          {{"zoom15", kToTheStand + " stand_taken1", {10}}, "57", "go-to zoom12", "1025", "main2"},
          // Paper 2 held in the strip draws its shapes and their numbers too small to read: the hint has it looked at.
          {{"zoom12", kToTheStand, {7}}, "52", "item 7", "1029"},
          {{"zoom12", kToTheStand + " clue6_saw", {7}}, "52", "text 8", "1028"},
          // Before the arrow is taken, the attic sends the player to it, in the toy room.
          {{"main3", kToTheStand + " stand_taken1 handle_taken1 fire_taken1 liver_taken1 liver_hit1 open4 open5"},
           "72",
           "go-to zoom15",
           "101"},
          {{"main3", "nitil_taken1", {12}}, "0", "item 12", "108"},
          // The fallen key is pointed at for nothing, whatever the lock beside it shows.
          {{"zoom19", "nitil_taken1 nitil_hit1"}, "0", "pointer key13", "", "main3"},
          {{"zoom19", "nitil_taken1"}, "0", "way-out downbtn", ""},
          {{"zoom20", "liver_taken2 liver_hit2"}, "4", "pointer mc", ""},
          {{"zoom16", ""}, "0", "go-to zoom15", "101", "main2"},
      });
}

TEST_F(Playroom, TheStarsPlayAgainForAGameLeftWhileTheyShone) {
  continueAt(kPlayroom, {"zoom5", "wire_taken1 wire_hit1 open1"});
  EXPECT_TRUE(game->level().holds("clue3_saw")) << "the switch's view, shown on, plays the stars to their end";
  EXPECT_EQ(game->level().find("stars")->state(), 120);

  continueAt(kPlayroom, {"zoom5", "wire_taken1 wire_hit1"});
  game->tap("stars.mc");
  game->tap("stars.mc");
  EXPECT_FALSE(game->level().holds("open1")) << "the switch goes off again";
}

TEST_F(Playroom, TheClockDialKeepsTheTargetsItHasMetAndOpensOnTheSixth) {
  continueAt(kPlayroom, {"zoom18", "wood_taken1 clue8_saw", {14, 17}});
  const auto turn = [&](int times) {
    for (int i = 0; i < times; ++i) game->tap("clock");
  };
  turn(3);
  EXPECT_EQ(game->level().find("lock18.n1")->state(), 2) << "three o'clock is the first target";
  turn(2);
  EXPECT_EQ(game->level().find("lock18.n2")->state(), 1) << "five o'clock is not yet its turn";
  turn(3);
  EXPECT_EQ(game->level().find("lock18.n2")->state(), 2);
  turn(9 + 6 + 3 + 5);
  game->settle();
  EXPECT_TRUE(game->level().holds("puzzlesolved8"));
  EXPECT_EQ(game->level().items(), std::vector{17}) << "the wood leaves the strip wherever it lay";
  game->tap("pt1");
  EXPECT_EQ(game->level().items(), (std::vector{17, 15}));
}

TEST_F(Playroom, TheBoxLeavesTheStripOnlyOnceItsWireIsTaken) {
  continueAt(kPlayroom, {"zoom3", "box_taken1", {2}});
  game->examine(2);
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "zoom3");
  EXPECT_EQ(game->level().items(), std::vector{2});
  game->examine(2);
  game->tap("box1");
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), std::vector{3});

  continueAt(kPlayroom, {"zoom3", "box_taken1 wire_taken1", {2, 3}});
  EXPECT_EQ(game->level().items(), (std::vector{2, 3})) << "a game left inside the box continues with it";
  game->examine(2);
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), std::vector{3});
}

TEST_F(Playroom, ThePulledLeverLeadsBackToTheOpenDoor) {
  continueAt(kPlayroom, {"zoom16", "liver_taken1 liver_hit1 open4"});
  game->settle();
  EXPECT_EQ(game->view(), "main2");
  EXPECT_TRUE(game->level().holds("open5"));
  game->tap("main3");
  EXPECT_EQ(game->view(), "main3");
}

// The toy's lid stands 200 ms at its ninth state, with input off, before it springs: as the button goes in, and each
// time the finished toy is touched and plays again.
TEST_F(Playroom, TheToyPausesBeforeItsLidSpringsAndPlaysAgainWhenTouched) {
  continueAt(kPlayroom, {"zoom10", "button_taken1", {6}});
  dragByHand("mcContainer.i1", "toy");
  const auto standsAtNine = [&] {
    for (int waited = 0; waited < 1000 && !game->level().holds("toy at 9"); waited += 20) game->wait(20);
    game->wait(180);
    game->expect("toy at 9");
    EXPECT_FALSE(game->level().inputOn());
    game->wait(60);
    game->expect("toy at 10-59");
  };
  standsAtNine();
  game->settle();
  game->expect("toy at a2 and clue5_saw");
  game->run("press toy");
  game->run("release toy");
  game->expect("toy at 9");  // the lid springs open once more
  standsAtNine();
  game->settle();
  game->expect("toy at a2");
}

// Once the lever is pulled, its close-up only sends the player back, so a finished toy room points at the open passage.
TEST_F(Playroom, AFinishedToyRoomPointsAtTheOpenPassage) {
  continueAt(kPlayroom, {"main2",
                         "puzzlesolved2 key_taken1 paper_taken1 puzzlesolved4 puzzlesolved5 liver_taken1 "
                         "nitil_taken1 liver_hit1 open4 open5"});
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "pointer main3");
}

// The dresser's close-ups each show both drawers, and a touch on either opens that one, in its own close-up.
TEST_F(Playroom, EachDrawerOfTheDresserOpensWhereverItIsTouched) {
  continueAt(kPlayroom, {"zoom13", ""});
  game->tap("lower");
  game->settle();
  game->expect("view zoom14 and open3 and not open2 and lock14 at a2");
  game->tap("upper");
  game->settle();
  game->expect("view zoom13 and open2 and open3 and lock13 at a2");
  // An empty drawer's twin answers no more.
  continueAt(kPlayroom, {"zoom13", "stand_taken1"});
  EXPECT_FALSE(game->visible("lower"));
}

// Things that a player tries answer: the curtain rod, the bed's headboard, a drawer whose close-up is gone once it
// stands open and empty, the wall socket seen from the drawers' close-ups, and the coats in the open wardrobe.
TEST_F(Playroom, RodHeadboardAndEmptiedDrawersAnswer) {
  const struct {
    const char* view;
    const char* flags;
    const char* control;
    const char* line;
  } cases[] = {
      {"main1", "", "rod1", "A sunny day outside. The window is shut fast."},
      {"main4", "", "head4", "The bed is made, and nothing is under it."},
      {"main1", "open2 handle_taken1", "open13", "The drawer stands open, and it is empty."},
      {"main1", "open2 open3 handle_taken1 stand_taken1", "open14", "The drawer stands open, and it is empty."},
      {"zoom13", "", "socket13", "A wall socket. A flex could plug in here."},
      {"zoom14", "", "socket14", "A wall socket. A flex could plug in here."},
      {"zoom11", "clue5_saw puzzlesolved5", "coats11", "Only coats. Nothing is in their pockets."},
      // The blocks, once their close-up is no longer offered, and the lever's plate once the door stands open.
      {"main1", "clue1_saw clue2_saw", "blocks0", "Three blocks, three animals in a row."},
      {"main2", "liver_taken1 liver_hit1 open4 open5", "plate2", "The lever is pulled. The door stands open."},
      // What was opened and emptied, once its close-up is no longer offered.
      {"main1", "screwdriver_taken1", "chest1e", "It stands open, and nothing is left inside."},
      {"main1", "button_taken1", "cab1e", "It stands open, and nothing is left inside."},
      {"main1", "paper_taken2", "coats1e", "Only coats. Nothing is in their pockets."},
      {"main2", "key_taken1", "cab2e", "It stands open, and nothing is left inside."},
      {"main2", "puzzlesolved2", "box2e", "A card with five numbers on it."},
      {"main3", "ball_taken1", "trunk3e", "It stands open, and nothing is left inside."},
  };
  for (const auto& [view, flags, control, line] : cases) {
    SCOPED_TRACE(std::string(view) + " " + control);
    continueAt(kPlayroom, {view, flags});
    game->tap(control);
    EXPECT_EQ(game->text("sayNote"), line);
    EXPECT_EQ(game->view(), view);
  }
  // A drawer that still holds its find leads into its close-up.
  continueAt(kPlayroom, {"main1", ""});
  EXPECT_FALSE(game->visible("open13"));
  EXPECT_FALSE(game->visible("open14"));
  game->tap("zoom13");
  game->expect("view zoom13");
}

// The crown key opens the purple door, which stands open a moment before the attic's last view; there the door
// swings open once more and stands so a moment before the game says that one has escaped.
TEST_F(Playroom, TheWayOutStandsOpenBeforeTheGameEnds) {
  continueAt(kPlayroom, {"zoom22", "key_taken3", {18}});
  dragByHand("mcContainer.i1", "enddoor");
  game->wait(900);
  game->expect("view zoom22 and enddoor at 17");
  game->wait(1200);
  game->expect("view final and EndAnimation at a2 and great at 1");
  game->settle();
  game->expect("view cong");
}

// The touch that takes the note from the open doll's house is all it does: the house says nothing at it.
TEST_F(Playroom, TakingTheNoteFromTheDollsHouseIsAllThatTheTouchDoes) {
  continueAt(kPlayroom, {"zoom7", "key_taken1 key_hit1"});
  game->tap("house.pt1");
  game->expect("paper_taken1");
  EXPECT_FALSE(game->visible("sayNote"));
  game->tap("roof7");
  EXPECT_EQ(game->text("sayNote"), "Tiny furniture. Nothing else is inside.");
}

// The padlock of a waiting lock covers none of its wheels, even on a plate that leaves them little room.
TEST_F(Playroom, APadlockLeavesEveryWheelClear) {
  continueAt(kPlayroom, {"zoom9", ""});
  const Rect mark = game->find("lock9.waiting")->bounds();
  const Point centre = mark.centre();
  // The disc, without its shadow.
  const double radius = mark.w * 0.48;
  for (const char* wheel : {"lock9.N1", "lock9.N2", "lock9.N3", "lock9.N4"}) {
    const Rect box = game->find(wheel)->bounds();
    const double dx = std::max({box.x - centre.x, 0.0, centre.x - box.right()});
    const double dy = std::max({box.y - centre.y, 0.0, centre.y - box.bottom()});
    EXPECT_GT(std::hypot(dx, dy), radius) << wheel;
  }
}

// The gear board's windows tell its code only once the crank has turned them all round: before the gear, and with the
// gear fitted but the crank at rest, the crown trunk still waits. The wooden block's clocks count as soon as the open
// chest shows them.
TEST_F(Playroom, TheGearBoardGivesItsSignsOnlyOnceCrankedRoundAndTheClocksOnceSeen) {
  const std::string attic = kToTheStand + " nitil_taken1 nitil_hit1 key_taken2";
  for (const std::string& gear : {std::string(), std::string(" liver_taken2 liver_hit2")}) {
    SCOPED_TRACE(gear.empty() ? "no gear" : "gear fitted");
    continueAt(kPlayroom, {"main3", attic + gear});
    game->settle();
    game->tap("zoom20");
    game->settle();
    game->expect(gear.empty() ? "board at 1" : "board at a2");
    EXPECT_FALSE(game->level().holds("clue10_saw"));
    game->tap("downbtn");
    game->tap("zoom21");
    game->settle();
    EXPECT_FALSE(game->level().holds("clue10_saw")) << "the trunk's own wheels give nothing away";
  }
  continueAt(kPlayroom, {"zoom20", attic + " liver_taken2 liver_hit2"});
  for (int turn = 0; turn < 4; ++turn) {
    game->tap("board.mc");
    game->settle();
  }
  game->expect("board at a6 and clue10_saw");

  continueAt(kPlayroom, {"main3", attic, {13}});
  game->tap("zoom17");
  game->run("use 13 box");
  game->settle();
  game->expect("clue8_saw and not wood_taken1");
}

// A lock touched before its clue is seen says what it waits for, and so do the gear board before its gear and the
// things that the locks keep shut: the chest's lid, the red box's lid and sides, and the lever door's knob.
TEST_F(Playroom, EachWaitingLockSaysWhatItWaitsFor) {
  const struct {
    const char* view;
    const char* control;
    const char* line;
  } cases[] = {
      {"zoom3", "N1", "Five numbers on the wheels. A card somewhere holds them."},
      {"zoom6", "w1", "Shapes on the buttons. Something must show their order."},
      {"zoom9", "N1", "Fruit on the wheels. Look at the toy room's empty frame."},
      {"zoom11", "w1", "Pictures on the buttons. A toy must show their order."},
      {"zoom12", "w1", "Shapes on the buttons. A paper must number them."},
      {"zoom15", "N1", "Numbers on the wheels. Something must cast them in light."},
      {"zoom18", "clock", "Set the hand to certain hours. Little clocks show them."},
      {"zoom19", "N1", "Signs on the wheels. A tin with two lids must hide them."},
      {"zoom21", "N1", "Signs on the wheels. The gear board must turn them up."},
      {"zoom20", "board.mc", "A gear is missing from the middle of the board."},
      {"zoom20", "gearslot", "A gear is missing from the middle of the board."},
      {"zoom15", "lid15", "Numbers on the wheels. Something must cast them in light."},
      {"zoom16", "knob16", "The door is locked. A lever in the socket beside it opens it."},
      {"zoom2", "lid2", "Three animal wheels, to be set in a row."},
      {"zoom2", "left2", "Three animal wheels, to be set in a row."},
  };
  for (const auto& [view, control, line] : cases) {
    SCOPED_TRACE(std::string(view) + " " + control);
    continueAt(kPlayroom, {view, ""});
    game->tap(control);
    EXPECT_EQ(game->text("sayNote"), line);
  }
}

// A box, chest or door that a lock holds shut answers a touch on itself, away from the lock, with what the lock wants,
// its clue seen or not. Each is touched high up on its middle, the trunk on its side, clear of its labels.
TEST_F(Playroom, WhatALockHoldsShutSaysWhatTheLockWants) {
  const struct {
    const char* view;
    const char* prop;
    const char* line;
    double across = 0.5, down = 0.2;
  } cases[] = {
      {"zoom2", "box2", "Three animal wheels, to be set in a row."},
      {"zoom3", "chest3", "Five numbers on the wheels. A card somewhere holds them."},
      {"zoom6", "cab6", "Shapes on the buttons. Something must show their order."},
      {"zoom9", "cab9", "Fruit on the wheels. Look at the toy room's empty frame."},
      {"zoom11", "ward11", "Pictures on the buttons. A toy must show their order."},
      {"zoom12", "box12", "Shapes on the buttons. A paper must number them."},
      {"zoom15", "chest", "Numbers on the wheels. Something must cast them in light."},
      {"zoom18", "clockdoor", "Set the hand to certain hours. Little clocks show them."},
      {"zoom19", "cab19", "Signs on the wheels. A tin with two lids must hide them."},
      {"zoom21", "trunk", "Signs on the wheels. The gear board must turn them up.", 0.12, 0.5},
  };
  for (const char* seen : {"",
                           "clue1_saw clue2_saw clue3_saw clue4_saw clue5_saw clue6_saw clue7_saw clue8_saw "
                           "clue9_saw clue10_saw"}) {
    for (const auto& [view, prop, line, across, down] : cases) {
      SCOPED_TRACE(std::string(view) + " " + prop + (*seen ? ", clues seen" : ""));
      continueAt(kPlayroom, {view, seen});
      const Rect box = game->find(prop)->bounds();
      game->tap(Point{box.x + box.w * across, box.y + box.h * down});
      EXPECT_EQ(game->text("sayNote"), line);
      EXPECT_EQ(game->view(), view);
    }
  }
}

// The lever, once in its plate, is pulled by a touch anywhere on the plate, and the door opens.
TEST_F(Playroom, TheFittedLeverIsPulledFromAnywhereOnItsPlate) {
  continueAt(kPlayroom, {"zoom16", "liver_taken1 liver_hit1"});
  game->settle();
  const Rect plate = game->find("door.hit")->bounds();
  game->tap(Point{plate.centre().x, plate.y + plate.h * 0.85});
  game->settle();
  game->expect("open4 and view main2");
}

// The lantern in the strip shows its crank once it is fitted, and its flame once the candle is lit.
TEST_F(Playroom, TheLanternInTheStripShowsItsCrankAndThenItsFlame) {
  const auto picture = [&] { return game->level().inventory.slotOf(10)->state(); };
  continueAt(kPlayroom, {"main1", kToTheStand + " stand_taken1", {10}});
  const int bare = picture();
  continueAt(kPlayroom, {"main1", kToTheStand + " stand_taken1 handle_taken1 handle_hit1", {10}});
  const int cranked = picture();
  continueAt(kPlayroom,
             {"main1", kToTheStand + " stand_taken1 handle_taken1 handle_hit1 fire_taken1 fire_hit1 clue7_saw", {10}});
  const int lit = picture();
  EXPECT_NE(cranked, bare);
  EXPECT_NE(lit, cranked);
  EXPECT_NE(lit, bare);
}

// The lantern leaves the strip as the chest that its numbers open springs, with no line about a lantern far away.
TEST_F(Playroom, TheLanternsChestOpensWithoutALineAboutTheLantern) {
  continueAt(kPlayroom,
             {"zoom15", kToTheStand + " stand_taken1 handle_taken1 handle_hit1 fire_taken1 fire_hit1 clue7_saw", {10}});
  for (const auto& [wheel, turns] : {std::pair{"N1", 6}, {"N2", 3}, {"N3", 7}, {"N4", 1}})
    for (int turn = 0; turn < turns; ++turn) game->tap(wheel);
  game->run("wait 500");
  game->expect("puzzlesolved7");
  EXPECT_TRUE(game->level().items().empty());
  EXPECT_FALSE(game->visible("sayNote"));
}

// What a close-up shows whole answers there: the card in the opened red box, and the tin's right lid while the left
// one still covers its half (a touch on the seam between them included).
TEST_F(Playroom, TheCardInTheRedBoxAndTheTinsRightLidAnswer) {
  continueAt(kPlayroom, {"zoom2", "clue1_saw clue2_saw puzzlesolved1"});
  game->tap(Point{360, 200});
  EXPECT_EQ(game->text("sayNote"), "A card with five numbers on it.");

  continueAt(kPlayroom, {"main3", "", {15}});
  game->examine(15);
  game->settle();
  for (const Point at : {Point{361, 240}, Point{480, 200}}) {
    game->tap(at);
    EXPECT_EQ(game->text("sayNote"), "The right lid will not slide yet. The left one goes first.");
  }
  game->expect("not open6 and not open7");
}

// The dart lies in the lantern's chest once its lid is up, and only a touch on it takes it: the wheels, touched again
// after their last number, leave it where it lies.
TEST_F(Playroom, TheDartIsTakenFromTheOpenChestAndNotByTheWheels) {
  continueAt(kPlayroom,
             {"zoom15", kToTheStand + " stand_taken1 handle_taken1 handle_hit1 fire_taken1 fire_hit1 clue7_saw", {10}});
  for (const auto& [wheel, turns] : {std::pair{"N1", 6}, {"N2", 3}, {"N3", 7}, {"N4", 1}})
    for (int turn = 0; turn < turns; ++turn) game->tap(wheel);
  game->settle();
  for (const Point at : {Point{270, 300}, Point{330, 300}, Point{390, 300}, Point{449, 300}, Point{449, 329}})
    game->tap(at);
  game->expect("not nitil_taken1 and not liver_taken1");
  EXPECT_TRUE(game->visible("arrow15.pt1")) << "the dart is drawn in the open chest";
  game->tap("arrow15.pt1");
  game->expect("nitil_taken1 and not liver_taken1");
}

// The lantern's crank, once fitted, says that it wants the candle lit, and once the numbers shine, that they stay.
TEST_F(Playroom, TheLanternsCrankSaysWhatTheLanternWantsAndThenWhatItShows) {
  const std::string fitted = kToTheStand + " stand_taken1 handle_taken1 handle_hit1";
  const struct {
    std::string flags;
    const char* line;
  } cases[] = {
      {kToTheStand + " stand_taken1", "The lantern's crank is missing. Its socket is square."},
      {fitted, "The crank turns, but nothing shows. The candle needs a flame."},
      {fitted + " fire_taken1 fire_hit1 clue7_saw", "The crank turns, and the same numbers show."},
  };
  for (const auto& [flags, line] : cases) {
    SCOPED_TRACE(flags);
    continueAt(kPlayroom, {"main1", flags, {10}});
    game->examine(10);
    game->settle();
    game->tap("stand");
    EXPECT_EQ(game->text("sayNote"), line);
  }
}

TEST_F(Playroom, AGameLeftAsTheExitOpensEndsOnContinue) {
  continueAt(kPlayroom, {"main3", kToTheStand + " key_taken3 key_hit3"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

// The lid and the door share their flag: a door that the lid has opened stands open as the lever sends the player back.
TEST_F(Playroom, TheDoorStandsOpenAtOnceWhenTheLidHasOpenedItAndOtherwiseOpensBeforeTheirEyes) {
  for (const bool lidOpen : {true, false}) {
    SCOPED_TRACE(lidOpen ? "lid open" : "lid shut");
    continueAt(kPlayroom, {"main2", std::string("liver_taken1 liver_hit1") + (lidOpen ? " open5" : "")});
    game->tap("zoom16");
    game->run("press mc");
    game->run("release mc");
    for (int waited = 0; game->view() != "main2" && waited < 3000; waited += 50) game->run("wait 50");
    EXPECT_EQ(game->level().holds("passage at a2"), lidOpen);
    game->settle();
    game->expect("passage at a2 and open5");
  }
}

}  // namespace
}  // namespace quorrel
