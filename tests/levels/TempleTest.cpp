// The old stone temple, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kTemple = 15;

// The four pick-ups of the hall that the fire is made of.
const std::string kFireParts = "nest_taken1 wood_taken1 stick_taken1 bow_taken1";
// Everything but the four-part lock: every milestone of the meter holds.
const std::string kAllButTheLock =
    kFireParts +
    " bowlliq_taken1 bowl_taken1 num2_Corrected blball_taken1..3 head_taken1..4 symbol_taken1..4 sembu_taken1 "
    "order_clikd1 cluepap_taken1 handle_taken1 puzzle_solvd6 Door_opnd1 lock_taken1..4 gtcle_taken1 swap_puz "
    "rotate_puz";

class Temple : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
};

TEST_F(Temple, HintsFollowTheRowsOfEachViewAndShareTheirIds) {
  check(kTemple,
        {
            {{"main1", ""}, "0", "scene zoom34", "151"},
            {{"main2", ""}, "0", "scene zoom25", "1523"},
            // The first ten places are done, and the clues of the plan and of the right-hand tablet are seen.
            {{"main1", kFireParts + " sembu_taken1 handle_taken1 head_taken1..4 arrow_clue Clue_saw2"},
             "35",
             "scene zoom5",
             "1513"},
            // The sanctum's last hotspot never leaves the scan, and the bar stops at 100.
            {{"main2", kAllButTheLock}, "100", "scene zoom31", "1530"},
            {{"zoom2", ""}, "0", "pointer box", "", "main1"},
            {{"zoom2", "box_taken1"}, "0", "go-to zoom1", "1519"},
            // The fire's hint shares its id with the fourth sun stone's.
            {{"zoom2", kFireParts + " box_taken1 fire_taken1", {26}}, "14", "item 26", "1549"},
            {{"zoom19", kFireParts + " box_taken1 fire_taken1 i26_Hit"}, "14", "go-to zoom4", "1525", "main1"},
            // Of the balls in hand the first in the strip is asked for, under the pot's stage.
            {{"zoom19",
              kFireParts + " box_taken1 fire_taken1 i26_Hit bowl_taken1 i6_Hit blball_taken2 blball_taken3",
              {9, 8}},
             "24",
             "item 9",
             "1575"},
            {{"zoom19", kFireParts + " box_taken1 fire_taken1 i26_Hit bowl_taken1 i6_Hit i7_Hit blball_taken2", {8}},
             "21",
             "item 8",
             "1596"},
            {{"zoom21", "circle_taken1", {27}}, "0", "item 27", "1533"},
            {{"zoom21", ""}, "0", "go-to zoom34", "1520"},
            {{"zoom21", "circle_taken1 i27_Hit"}, "0", "go-to zoom20", "1534"},
            {{"zoom17", "symbol_taken2", {15}}, "0", "item 15", "1521"},
            {{"zoom12", "head_taken3", {12}}, "3", "item 12", "1548"},
            {{"zoom12", ""}, "0", "go-to zoom8", "155"},
            {{"zoom5", ""}, "0", "go-to zoom6", "153"},
            {{"zoom7", "Clue_saw1 Clue_saw2"}, "0", "text 2", "154"},
            {{"zoom15", "arrow_clue"}, "0", "text 3", "1510"},
            {{"zoom16", "arrow_clue cluepap_taken1 Clue_saw3"}, "0", "text 4", "1519"},
            {{"zoom18", ""}, "0", "text 9", "15109"},
            {{"zoom27", ""}, "0", "go-to zoom25", "1538", "main2"},
            {{"zoom31", "lock_taken3", {24}}, "3", "item 24", "15124"},
            {{"zoom31", "lock_taken1..4 hinkhit1..4 frameclk1"}, "14", "pointer N2", ""},
            {{"zoom25", "hanl_clkd1"}, "0", "pointer mc1", ""},
        });
}

TEST_F(Temple, TheMoltenIronRaisesTheMeterByTwoMilestones) {
  continueAt(kTemple,
             {"zoom19", kFireParts + " box_taken1 fire_taken1 i26_Hit bowl_taken1 i6_Hit i7_Hit i8_Hit i9_Hit"});
  EXPECT_EQ(meter(), "17");
  game->tap("pt1");
  game->tap("downbtn");
  EXPECT_EQ(meter(), "24");
  game->expect("bowlliq_taken1 and not zoom2 shown");
}

TEST_F(Temple, TheLitFireplaceStillOffersTheBoxAndAlwaysLeadsOnToThePot) {
  // Placed while the box still lay there, the fire leaves the box to be taken beside the pot.
  continueAt(kTemple, {"main1", kFireParts + " fire_taken1 i26_Hit"});
  game->expect("zoom2 shown");
  game->tap("zoom2");
  EXPECT_EQ(game->view(), "zoom19");
  game->tap("box19");
  EXPECT_EQ(game->level().items(), std::vector{5});

  // Seen cold first, the fireplace goes on to the pot once the fire burns, and what fades there outlives nothing.
  continueAt(kTemple, {"main1", kFireParts + " fire_taken1", {26}});
  game->tap("zoom2");
  game->use(26, "LAnim");
  EXPECT_EQ(game->view(), "zoom19");
  game->tap("downbtn");
  game->tap("zoom2");
  game->settle();
  EXPECT_EQ(game->view(), "zoom19");
  game->tap("box19");
  EXPECT_EQ(game->level().items(), std::vector{5});
}

// The nest and what goes into it join in the strip whichever of the two is let go on the other; an item that the nest
// takes only later is refused there with its line, and two items with no use for each other only go home.
TEST_F(Temple, TheNestJoinsWithWhatGoesIntoItWhicheverIsLetGoOnTheOther) {
  continueAt(kTemple, {"main1", kFireParts, {3, 2, 1, 4}});
  game->use(1, "mcContainer.i2");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(game->level().items(), (std::vector{3, 2, 1, 4}));
  game->use(2, "mcContainer.i4");
  EXPECT_EQ(game->view(), "iner1");
  EXPECT_EQ(game->text("sayNote"), "A straight, hard stick, to spin on the wood in the nest.");
  game->tap("closeBtn");
  game->use(4, "mcContainer.i1");
  EXPECT_EQ(game->view(), "iner1");
  EXPECT_EQ(record()["i3_Hit"], true);
  EXPECT_EQ(game->level().items(), (std::vector{2, 1, 4}));
  game->tap("closeBtn");
  game->use(2, "mcContainer.i3");
  game->tap("closeBtn");
  game->use(4, "mcContainer.i1");
  game->settle();
  // The fire taken, the nest is used up and its close-up shuts.
  game->expect("i1_Hit and fire_taken1");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(game->level().items(), (std::vector{26}));
}

// The tablets' lock, and the padlock that it bears while it waits, say which tablet is still to be looked at.
TEST_F(Temple, TheTabletsLockSaysWhichTabletIsStillToBeSeen) {
  struct Case {
    std::string seen;
    const char* touched;
    const char* line;
  };
  const std::vector<Case> cases{
      {"", "N1", "Look closely at the two green-framed tablets first."},
      {"Clue_saw1", "waiting", "The left tablet gives the first two wheels. Look closely at the right one too."},
      {"Clue_saw2", "N4", "The right tablet gives the last two wheels. Look closely at the left one too."},
  };
  for (const Case& lock : cases) {
    continueAt(kTemple, {"zoom7", lock.seen});
    game->tap(lock.touched);
    EXPECT_EQ(game->text("sayNote"), lock.line) << lock.seen;
  }
}

TEST_F(Temple, TheBallsGoIntoThePotInAnyOrder) {
  continueAt(kTemple, {"zoom19", "fire_taken1 i26_Hit box_taken1 bowl_taken1 i6_Hit blball_taken1..3", {9, 7, 8}});
  game->use(9, "pot");
  game->expect("i7_Hit and not i8_Hit and pot at b");
  game->use(7, "pot");
  game->use(8, "pot");
  game->expect("i9_Hit and pot at c2");
  EXPECT_TRUE(game->level().items().empty());
}

TEST_F(Temple, TheFourPartsCountOnFromTheRecordAndAnEndingLeftHalfwayPlaysAgain) {
  Json start = recordOf({"zoom31", kAllButTheLock + " hinkhit1..4 frameclk1 frameclk3"});
  start["ccount"] = "2";
  continueFrom(kTemple, start);
  game->tap("N3");
  // A part done before ignores the touch.
  game->expect("ccount == 2 and not allsol");
  game->tap("N2");
  EXPECT_EQ(record()["ccount"], "3");
  game->tap("N4");
  EXPECT_EQ(game->view(), "cong") << "the fourth part opens the way out";

  // Left while the door opens or the ending plays, the game plays the ending again; only the escape empties it.
  continueAt(kTemple, {"main2", kAllButTheLock + " hinkhit1..4 frameclk1..4 allsol"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());
}

TEST_F(Temple, ACounterPressedTooOftenWaitsForANewVisit) {
  continueAt(kTemple, {"zoom27", "gtcle_taken1 Count_saw1", {28}});
  for (const char* button : {"b1", "b1", "b1", "b1", "b2", "b3", "b3", "b3", "b3"}) game->tap(button);
  game->expect("not count_clkd");
  game->tap("downbtn");
  game->tap("zoom27");
  for (const char* button : {"b1", "b1", "b1", "b2", "b3", "b3", "b3", "b3"}) game->tap(button);
  game->expect("count_clkd");
  EXPECT_TRUE(game->level().items().empty()) << "the green paper goes with its lock";
}

TEST_F(Temple, AGameThatHasOnlyLookedAtTheHallIsNotKept) {
  start();
  game->open(kTemple, Driver::Opening::New);
  game->back();
  game->tap("exit_btn");
  game->open(kTemple);
  EXPECT_FALSE(game->visible("continuebtn"));
}

// The nest let go unlit on the fireplace says that its fire is made in it; the empty mould says what it wants.
TEST_F(Temple, TheUnlitNestAndTheEmptyMouldSayWhatTheyWant) {
  continueAt(kTemple, {"zoom2", "nest_taken1 box_taken1", {4, 5}});
  game->use(4, "LAnim");
  EXPECT_EQ(game->text("sayNote"),
            "The nest is not alight yet. Look at it closely and make fire in it with the wood, stick and bow.");
  EXPECT_EQ(game->level().items(), (std::vector{4, 5}));
  game->examine(5);
  game->tap("BAnim");
  EXPECT_EQ(game->text("sayNote"), "A hollow shaped like a toothed wheel. It wants molten iron.");
}

// The iron poured, the mould stays open while the wheel rises out of it into the strip, and goes once it is closed.
TEST_F(Temple, TheWheelIsSeenComingOutOfTheMould) {
  continueAt(kTemple, {"main1", kFireParts + " fire_taken1 i26_Hit box_taken1 bowlliq_taken1", {5, 20}});
  game->examine(5);
  game->use(20, "BAnim");
  game->settle();
  game->expect("i20_Hit and circle_taken1 and BAnim at a2");
  EXPECT_EQ(game->view(), "iner4");
  EXPECT_EQ(game->text("sayNote"), "The iron has set into a toothed wheel.");
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(game->level().items(), std::vector{27});
}

// Let go on the cold fireplace, the spoon stays in hand and is not carried on to the pot that waits for the fire.
TEST_F(Temple, TheSpoonWaitsForTheFire) {
  continueAt(kTemple, {"zoom2", "box_taken1 bowl_taken1", {6}});
  game->use(6, "LAnim");
  EXPECT_EQ(game->view(), "zoom2");
  EXPECT_EQ(game->text("sayNote"), "No fire burns under the pot yet. Light one first.");
  EXPECT_EQ(game->level().items(), std::vector{6});
  game->expect("not i6_Hit");
}

// A stone face or the chest that another close-up shows leads into its own close-up, until what it holds is taken.
TEST_F(Temple, WhatOtherCloseUpsShowLeadsToItsOwn) {
  struct Case {
    Position at;
    const char* touched;
    const char* view;
  };
  const std::vector<Case> cases{
      {{"zoom1", ""}, "zoom8", "zoom8"},
      {{"zoom2", ""}, "zoom9", "zoom9"},
      {{"zoom19", kFireParts + " fire_taken1 i26_Hit box_taken1"}, "zoom11", "zoom11"},
      {{"zoom13", ""}, "chest13", "zoom16"},
  };
  for (const Case& touch : cases) {
    continueAt(kTemple, touch.at);
    game->tap(touch.touched);
    EXPECT_EQ(game->view(), touch.view) << touch.at.view;
  }
  continueAt(kTemple, {"zoom13", "symbol_taken3"});
  game->expect("not chest13 shown");
  continueAt(kTemple, {"zoom2", "head_taken2"});
  game->expect("zoom11 shown and not zoom9 shown");
}

// What a player would try answers with a line of its own: a touch, or an item let go there.
TEST_F(Temple, WhatAPlayerWouldTryAnswers) {
  struct Case {
    Position at;
    int item;  // let go on the target, or 0 for a touch
    const char* target;
    const char* line;
  };
  const std::vector<Case> cases{
      {{"zoom12", ""}, 0, "d1", "A round hollow. A sun stone fits it."},
      {{"zoom12", "head_taken1 dinkhit2"}, 0, "d2", "The sun stone sits firm in its hollow."},
      {{"main1", ""}, 0, "door", "The great door is shut. The winding gear beside it opens it."},
      {{"zoom24", kFireParts + " puzzle_solvd6 Door_opnd1 rotate_clue"},
       0,
       "board24.i5",
       "A stone beside the hole slides into it."},
      {{"main2", kFireParts + " puzzle_solvd6 Door_opnd1"},
       0,
       "exit",
       "The door is shut. The plate of four handles beside it opens it."},
      {{"main2", kAllButTheLock + " hinkhit1..4"}, 0, "exit", "All four handles are in. Now turn each one."},
      // The green tablets, in their close-ups and once their lock is open.
      {{"zoom5", ""}, 0, "green5", "The first two wheels of the green-framed lock are carved here."},
      {{"main1", "Clue_saw1 Clue_saw2 num2_Corrected"},
       0,
       "green6",
       "The green-framed lock stands open. The tablets have nothing more to give."},
      {{"zoom31", kFireParts + " puzzle_solvd6 Door_opnd1 lock_taken1"},
       0,
       "s2",
       "The plate has four sockets, one for each coloured handle."},
      // The pot and the mould, in the wrong order.
      {{"zoom19", kFireParts + " fire_taken1 i26_Hit box_taken1 bowl_taken1 blball_taken1", {6, 7}},
       7,
       "pot",
       "Put the spoon into the pot first, then the three iron balls."},
      {{"zoom19", kFireParts + " fire_taken1 i26_Hit box_taken1 bowl_taken1 i6_Hit"},
       0,
       "pot",
       "The spoon is in. Now put the three iron balls into the pot."},
      {{"zoom19", kFireParts + " fire_taken1 i26_Hit box_taken1 bowl_taken1 i6_Hit", {5}},
       5,
       "pot",
       "First melt the iron in the pot. Then pour it into the mould from the spoon."},
      {{"main1", kFireParts + " fire_taken1 i26_Hit box_taken1 bowlliq_taken1", {5, 20}},
       5,
       "door",
       "Open the mould in your strip, then drag the spoon of molten iron onto it."},
      {{"main1", kFireParts + " fire_taken1 i26_Hit box_taken1 bowlliq_taken1", {5, 20}},
       20,
       "door",
       "Glowing molten iron. Open the mould in your strip and pour it in."},
  };
  for (const Case& touch : cases) {
    continueAt(kTemple, touch.at);
    if (touch.item) {
      game->use(touch.item, touch.target);
    } else {
      game->tap(touch.target);
    }
    EXPECT_EQ(game->text("sayNote"), touch.line) << touch.at.view << " " << touch.target;
  }
}

}  // namespace
}  // namespace quorrel
