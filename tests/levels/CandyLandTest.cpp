// The candy land, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kCandyLand = 9;

// What the hints walk through before the heads, the tin and the fridge ask for their own things.
const std::string kEarly =
    "open11 bis_taken4 bis_taken1 open12 bis_taken2 open13 bis_taken3 choclate_taken1 cone_taken1 bis_taken5 "
    "bis_taken6 bis_taken7 stick_taken1 bis_taken8 puzzlesolved2 puzzlesolved3 choclate_taken2";
const std::string kMilestones =
    "coin_taken4 bis_taken4 stick_taken1 bis_taken5 handle_taken4 bis_taken1 handle_taken3 choclate_taken1 pop_taken1 "
    "cone_taken2 handle_taken5 bis_taken2 bis_taken7 coin_taken3 puzzlesolved3 choclate_taken2 cone_taken3";

class CandyLand : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
};

TEST_F(CandyLand, HintsFollowTheRowsOfEachViewAndShareTheirIds) {
  check(kCandyLand,
        {
            {{"main1", ""}, "0", "way-out main5"},
            // Entering a close-up does not make its room hint free, so every room hint is charged.
            {{"main2", "open11"}, "0", "scene zoom24", "91"},
            {{"main3", "open12"}, "0", "scene zoom26", "910"},
            // The fed dolphin comes before the hall's hotspots, under the key of the wheel.
            {{"main5", "cone_hit6"}, "0", "go-to zoom19", "933"},
            {{"main5", "open9 wheel_taken1 cone_hit6"}, "2", "go-to zoom36", "941"},
            {{"zoom5", ""}, "0", "go-to zoom4", "91", "main2"},
            // Three biscuits placed and none held: the fourth is still on the bakery's table.
            {{"zoom5", "bis_taken1 bis_taken2 bis_taken3 bis_hit1 bis_hit2 bis_hit3 open12 open13"},
             "8",
             "go-to zoom4",
             "91"},
            // Of two hole biscuits, the one earlier in the strip is asked for, under its own id.
            {{"zoom12", "cone_taken1 cone_hit1..4 bis_taken5 bis_taken6", {8, 7}}, "8", "item 8", "944", "main3"},
            // A door of the hall that has been shut again is pointed at again, before the stick that it hides.
            {{"zoom11", "open12 open13"}, "0", "go-to door2", "991", "main4"},
            {{"zoom11", "open11 stick_taken1", {11}}, "2", "item 11", "910"},
            {{"zoom19", ""}, "0", "pointer mc", "", "main5"},
            {{"zoom16", kEarly + " choclate_hit1 choclate_hit2"}, "37", "text 2", "931", "zoom15"},
            {{"zoom16", "puzzlesolved4"}, "2", "way-out downbtn"},
            {{"zoom27", "coin_taken1..4 coin_hit1 coin_hit2", {19, 16}}, "11", "item 19", "955", "main3"},
            {{"zoom36", "cup_hit1 open9 pop_taken1", {30}}, "2", "item 30", "935", "main5"},
        });
}

TEST_F(CandyLand, TheMeterCountsMilestonesTimesTwoPointNineUpTo101) {
  continueAt(kCandyLand, {"main2", kMilestones});
  EXPECT_EQ(game->text("Txt"), "49");
  continueAt(kCandyLand, {"main2", kMilestones + " paper_taken1"});
  EXPECT_EQ(game->text("Txt"), "52");
  continueAt(kCandyLand, {"main2", kMilestones + " paper_taken1 cup_taken1 puzzlesolved8 coin_taken5 cone_taken1 "
                                                 "stick_taken2 bis_taken6 handle_taken6 bis_taken3 coin_taken2 "
                                                 "handle_taken2 bis_taken8 puzzlesolved4 pop_taken2 coin_taken1 "
                                                 "handle_taken1 wheel_taken1 pop_hit1 pop_hit2"});
  EXPECT_EQ(game->text("Txt"), "101");
  // Continued in a close-up, the meter shows the count at once.
  continueAt(kCandyLand, {"zoom24", "coin_taken4 bis_taken4"});
  EXPECT_EQ(game->text("Txt"), "5");
}

TEST_F(CandyLand, TheStruckLeverLeadsOnToItsBiscuitUntilItIsTaken) {
  continueAt(kCandyLand, {"zoom11", "open13 stick_taken1 stick_hit1"});
  game->settle();
  EXPECT_EQ(game->view(), "zoom37");
  EXPECT_TRUE(game->level().inputOn());
  game->tap("bis10");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main4");
  game->expect("not zoom11 shown");
}

TEST_F(CandyLand, TheStickAndTheConeServeUntilTheirLastUseHasPlayed) {
  const Position threeFilled{"zoom12", "cone_taken1 cone_hit1 cone_hit2", {6}};
  continueAt(kCandyLand, threeFilled);
  game->use(6, "biscute3");
  EXPECT_EQ(game->level().items(), std::vector{6});
  dragByHand("mcContainer.i1", "biscute4");
  EXPECT_EQ(game->level().items(), std::vector{6}) << "held, out of sight and reach, while the holder takes it";
  EXPECT_FALSE(game->level().inventory.slotOf(6)->inputEnabled());
  game->settle();
  EXPECT_TRUE(game->level().items().empty());

  // A game left while the last holder takes it continues with the cone still in the strip.
  continueAt(kCandyLand, {threeFilled.view, threeFilled.flags + " cone_hit3", {6}});
  dragByHand("mcContainer.i1", "biscute4");
  game->background();
  game->restart();
  game->open(kCandyLand, Driver::Opening::Continue);
  game->settle();
  EXPECT_EQ(game->level().items(), std::vector{6});

  continueAt(kCandyLand, {"zoom23", "stick_taken1", {11}});
  game->use(11, "coin");
  game->settle();
  EXPECT_EQ(game->level().items(), std::vector{11}) << "the lever still waits for the stick";
  game->tap("coin18");
  EXPECT_EQ(record()["coin_taken3"], true);
}

// A lock touched before its clue is found names that clue, and the sugar pig and the wheel's drawer say why they turn
// down what looks as if it would fit them.
TEST_F(CandyLand, WhatWaitsOrRefusesSaysWhatItWantsInstead) {
  struct Case {
    Position at;
    const char* wheel;
    const char* line;
  };
  const std::vector<Case> locks{
      {{"zoom13", "open12"},
       "N4",
       "Four symbols open the tin. The four holders below it will show them, once each is filled."},
      {{"zoom16", "open12 choclate_hit1"},
       "N4",
       "The two bears on the lid know the four digits. Two hungry bear heads hang in the pantry."},
      {{"zoom18", "open12 paper_taken1"},
       "N4",
       "A lock of fruit. Their order is written on a paper: look at it closely first."},
      {{"zoom35", "open13 handle_hit1..5"},
       "N6",
       "Six symbols open the chest, as the little parasol on its lid shows. Where is a parasol to open?"},
  };
  for (const Case& lock : locks) {
    continueAt(kCandyLand, lock.at);
    // The padlock sits on the lock's corner, clear of its last wheel.
    EXPECT_FALSE(game->find("waiting")->bounds().overlaps(game->find(lock.wheel)->bounds())) << lock.at.view;
    game->tap(lock.wheel);
    EXPECT_EQ(game->text("sayNote"), lock.line) << lock.at.view;
    EXPECT_EQ(game->find(lock.wheel)->state(), 1) << lock.at.view;
  }

  struct Refusal {
    Position at;
    int item;
    const char* target;
    const char* line;
  };
  const std::vector<Refusal> refusals{
      {{"zoom23", "open12 coin_taken1", {16}},
       16,
       "coin",
       "The sugar pig has no slot. The token inside wants a good knock to come out."},
      {{"zoom12", "open12 bis_taken5", {7}},
       7,
       "biscute1",
       "Each holder takes a cone first, then a ring biscuit on top of it."},
      // Let go over the holders' way in, it is carried in and turned down there, where the holders can be seen.
      {{"main3", "open12 bis_taken5", {7}},
       7,
       "zoom12",
       "Each holder takes a cone first, then a ring biscuit on top of it."},
      {{"zoom20", "open11 bis_taken5", {7}},
       7,
       "hit",
       "A biscuit would only crumble on the axle. It needs a real wheel."},
      {{"zoom5", "open11 bis_taken5", {7}}, 7, "draw1", "Each hollow wants a plain biscuit of its own shape."},
      {{"zoom5", "open11 coin_taken1", {16}}, 16, "draw1", "Each hollow wants a plain biscuit of its own shape."},
      {{"zoom11", "open13 stick_taken2", {14}},
       14,
       "handle",
       "Too light to knock the lever free. It wants a sturdy walking stick."},
      {{"zoom11", "open13 handle_taken1", {24}},
       24,
       "handle",
       "Too light to knock the lever free. It wants a sturdy walking stick."},
      // Anywhere else the ring biscuit is turned down in the common words.
      {{"zoom14", "open13 bis_taken5", {7}}, 7, "head1", "That does not work here."},
  };
  for (const Refusal& refusal : refusals) {
    continueAt(kCandyLand, refusal.at);
    game->use(refusal.item, refusal.target);
    EXPECT_EQ(game->text("sayNote"), refusal.line) << refusal.at.view << " " << refusal.item;
    EXPECT_EQ(game->level().items(), std::vector{refusal.item}) << refusal.at.view << " " << refusal.item;
  }
}

// The dolphin takes its ice cream before it has been woken, and then does not count as woken.
TEST_F(CandyLand, TheDolphinTakesTheIceCreamAsleepAndGivesTheWheel) {
  continueAt(kCandyLand, {"zoom19", "cone_taken3", {22}});
  game->use(22, "dol");
  game->settle();
  game->expect("dol at a3 and cone_hit6 and not clue6_saw");
  game->tap("wheel23");
  EXPECT_EQ(game->level().items(), std::vector{23});
}

TEST_F(CandyLand, TheLollipopsAreRefusedUntilTheBoyHasBeenTouchedAfterHisCup) {
  continueAt(kCandyLand, {"zoom36", "cup_hit1 pop_taken1 pop_taken2", {30, 31}});
  game->expect("toy at a2");
  game->use(30, "toy");
  EXPECT_FALSE(game->level().holds("pop_hit1"));
  game->tap("mc");
  game->expect("toy at a3 and open9");
  game->use(30, "toy");
  EXPECT_EQ(game->view(), "zoom36") << "one lollipop is not enough";
  game->use(31, "toy");
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

// A game left as the boy walks to his gate comes back to the garden, and the ending plays again there.
TEST_F(CandyLand, AGameLeftDuringTheEndingEndsOnContinue) {
  continueAt(kCandyLand, {"main1", "cup_hit1 open9 pop_hit1 pop_hit2"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());
}

// Continued after its cup was taken, the ice cream is still held; closing either inner view takes it away.
TEST_F(CandyLand, TheStirredIceCreamLeavesTheStripWhenAnInnerViewCloses) {
  continueAt(kCandyLand, {"zoom18", "puzzlesolved11 cup_taken1 open10 stick_hit3 cup_taken2", {15, 32}});
  EXPECT_EQ(game->level().items(), (std::vector{15, 32}));
  game->examine(15);
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "zoom18");
  EXPECT_EQ(game->level().items(), std::vector{32});
}

}  // namespace
}  // namespace quorrel
