// The toy parlour, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {

constexpr int kParlour = 8;

// Every milestone of the meter, and what the last door needs besides.
const std::string kMilestones =
    "coin_taken1..4 Clue1_Saw button_taken1 water_taken1 bowl_taken1 Clue3_Saw tap_taken1 Clue6_Saw button_taken3 "
    "symbol_taken1 button_taken2 Clue4_Saw Clue5_Saw button_taken4 Clue2_Saw";
const std::string kSetsDone = "candle_taken1..5 dollkey_taken1..4 music_taken1..4";

class Parlour : public SavedGame {};

TEST_F(Parlour, HintsFollowTheRows) {
  check(kParlour, {
                      {{"main1", ""}, "0", "go-to candle1", "81"},
                      {{"main1", "candle_taken1..5"}, "0", "scene zoom3", "81"},
                      {{"zoom12", "candle_taken1..5 dollkey_taken1..4"}, "0", "go-to zoom19", "815", "main1"},
                      {{"zoom8", "symbol_taken1 symbol_hit1"}, "5", "text 8", "880", "main2"},
                      {{"zoom17", "button_taken1 button_taken2", {1, 7}}, "11", "item 1", "885", "main3"},
                      {{"zoom6", "coin_taken2 coin_taken3", {3, 4}}, "11", "item 3", "882"},
                  });
}

TEST_F(Parlour, TheLastCandleShowsItsClueAtOnceAndTheMeterCountsMilestonesOnly) {
  Json record = recordOf({"main1", "candle_taken1..4"});
  record["candleCount"] = 4;
  continueFrom(kParlour, record);
  game->expect("not zoom18 shown");
  game->tap("candle5");
  game->expect("zoom18 shown and candle_takenfinish and candleCount == 5");

  continueAt(kParlour, {"main2", "coin_taken1 coin_taken2 Clue1_Saw"});
  EXPECT_EQ(game->text("Txt"), "16");
  continueAt(kParlour, {"main2", kMilestones});
  EXPECT_EQ(game->text("Txt"), "99");
}

TEST_F(Parlour, ThePipeTakesTheBowlOnlyAfterItsTap) {
  continueAt(kParlour, {"zoom12", kSetsDone + " bowl_taken1 tap_taken1", {9, 8}});
  game->use(9, "pipe.m");
  EXPECT_FALSE(game->level().holds("bowl_hit1"));
  game->use(8, "pipe.m");
  game->use(9, "pipe.m");
  game->settle();
  game->tap("pt1");
  EXPECT_EQ(game->level().items(), std::vector{10});
}

// The drawers' close-up shows the scale beside them: a coin let go over it there is carried to the scale and laid on
// it.
TEST_F(Parlour, ACoinLetGoOverTheScaleSeenBesideTheDrawersIsLaidOnIt) {
  continueAt(kParlour, {"zoom4", kSetsDone + " open3 coin_taken3", {4}});
  game->use(4, Point{664, 228});
  EXPECT_EQ(game->view(), "zoom6");
  EXPECT_TRUE(game->level().holds("coin_hit3"));
  EXPECT_TRUE(game->level().items().empty());
}

TEST_F(Parlour, OneSecondOfPlayInTheFirstRoomIsAGameToContinue) {
  start();
  game->open(kParlour, Driver::Opening::New);
  game->wait(500);
  EXPECT_FALSE(game->state()["record"].contains("saved")) << "the first room saves nothing itself";
  game->wait(700);
  EXPECT_EQ(game->state()["record"]["saved"], "saved");
}

TEST_F(Parlour, AGameLeftAsTheDoorOpensOpensItAgainAndEnds) {
  continueAt(kParlour, {"main3", kSetsDone + " " + kMilestones + " button_hit1..4 buttonsolved puzzlesolved2"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(game->state()["record"], Json::object());
}

}  // namespace quorrel
