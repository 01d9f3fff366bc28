// The haunted cellar, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kCellar = 5;

// Every hotspot of the wine cellar done but the stone face's.
const std::string kCellarDone =
    "spanner_taken1 stick_taken1 rope_taken2 fireextinguisher_taken1 cutter_taken1 key_taken1 skull_taken1";
// Everything on the road to the fourth eye but its clue.
const std::string kBeforeTheSkull =
    "hammer_taken1 cutter_taken1 wire_taken1 Clue1_Saw eye_taken1 spanner_taken1 rope_taken1 key_taken1 "
    "skull_taken1 eye_taken2 crowbar_taken1 spray_taken1 stick_taken1 Clue2_Saw rope_taken2 Clue3_Saw eye_taken3 "
    "fireextinguisher_taken1 num1_Corrected num2_Corrected num3_Corrected num4_Corrected";

class Cellar : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
};

TEST_F(Cellar, HintsFollowTheRowsOfEachViewAndShareTheirIds) {
  check(kCellar,
        {
            {{"main1", ""}, "0", "scene zoom5", "51"},
            {{"main2", ""}, "0", "scene zoom1", "59"},
            // Nothing left in the wine cellar but the way on, which is free; then the last key for the door.
            {{"main1", kCellarDone + " flower_taken1"}, "40", "way-out main2"},
            {{"main1", kCellarDone + " flower_taken1 key_taken2", {20}}, "45", "item 20", "54"},
            {{"zoom1", ""}, "0", "pointer hammer", "", "main2"},
            {{"zoom2", ""}, "0", "go-to zoom1", "51", "main1"},
            {{"zoom4", "hammer_taken1 hammer_hit1 cutter_taken1 cutter_hit1 wire_taken1", {3}}, "15", "item 3", "59"},
            {{"zoom14", "stick_taken1", {14}}, "5", "item 14", "528", "main2"},
            {{"zoom17", ""}, "0", "text 6", "539", "main1"},
            // The fire is out: the skull sends the player on to the lock that it opens.
            {{"zoom18", "fireextinguisher_taken1 fireextinguisher_hit1 Clue4_Saw"}, "5", "go-to zoom19", "534"},
            // The lowest eye in hand is asked for first, whichever others are held.
            {{"zoom20", "eye_taken1 eye_taken3", {4, 16}}, "10", "item 4", "545", "main1"},
            // The statue has no row for the skull's clue: it sends the player to the last lock.
            {{"zoom21", kBeforeTheSkull}, "80", "go-to zoom19", "568"},
        });
}

TEST_F(Cellar, TheGunsHintGivesItBackAndLeadsOn) {
  continueAt(kCellar, {"main2", "rope_taken2 spray_taken1 spray_hit1 Clue3_Saw", {15}});
  game->examine(15);
  EXPECT_EQ(game->view(), "iner1");
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "go-to zoom16");
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(game->level().items(), std::vector{15}) << "the gun is back in the strip";
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"532"}));
}

TEST_F(Cellar, TheFourthEyeWakesTheFaceInAnyOrder) {
  continueAt(kCellar, {"zoom20", "eye_taken1 eye_taken2 eye_taken3 eye_taken4 eye_hit2 eye_hit3 eye_hit4", {4}});
  game->expect("e2 at a2 and e3 at a2 and e4 at a2 and e1 at a1");
  game->use(4, "box");
  game->expect("eyesolved and box at a2");
  game->tap("pt1");
  EXPECT_EQ(game->level().items(), std::vector{19});
}

TEST_F(Cellar, TheElevenWheelsPlayTheirRewardOnceButASkipDoesNot) {
  continueAt(kCellar, {"zoom17", ""});
  const int turns[] = {1, 2, 0, 1, 2, 2, 1, 0, 2, 1, 1};
  for (int wheel = 1; wheel <= std::ssize(turns); ++wheel) {
    for (int turn = 0; turn < turns[wheel - 1]; ++turn) game->tap("N" + std::to_string(wheel));
  }
  EXPECT_EQ(game->view(), "zoom17") << "back from the reward";
  game->expect("puzanim and puzanim1 and lid at a2");
  EXPECT_EQ(coins(), 50);

  // Left during the reward, the game resumes in the open coffin's view and the reward is not shown again.
  continueAt(kCellar, {"zoom17", "num4_Corrected puzanim"});
  game->settle();
  EXPECT_EQ(game->view(), "zoom17");
  game->expect("lid at a2 and not puzanim1");

  continueAt(kCellar, {"zoom17", ""});
  tap({"skip", "btnConfirm"});
  EXPECT_EQ(coins(), 40);
  game->settle();
  game->expect("num4_Corrected and skipee and lid at a2 and not puzanim");
  // A paid skip stays paid through a new game.
  game->open(kCellar, Driver::Opening::New);
  game->tap("zoom17");
  game->tap("skip");
  EXPECT_EQ(coins(), 40);
  game->expect("num4_Corrected");
}

TEST_F(Cellar, AGameThatHasOnlyBeenInTheWineCellarIsNotKept) {
  start();
  for (const bool crypt : {false, true}) {
    SCOPED_TRACE(crypt ? "the crypt was entered" : "only the wine cellar");
    game->open(kCellar, Driver::Opening::New);
    if (crypt) tap({"main2", "main1"});
    game->back();
    game->tap("exit_btn");
    game->open(kCellar);
    EXPECT_EQ(game->visible("continuebtn"), crypt);
  }
}

TEST_F(Cellar, TheMeterShowsItsBarWithoutTheNumber) {
  continueAt(kCellar, {"main2", "hammer_taken1 crowbar_taken1"});
  EXPECT_FALSE(game->visible("Txt") || game->visible("percent"));
  EXPECT_EQ(game->find("lbar")->state(), 10);
}

// What waits for a tool, or has given up what it held, says so rather than taking a touch in silence.
TEST_F(Cellar, TheCobwebsAndTheEmptiedCabinetAnswerATouch) {
  continueAt(kCellar, {"zoom14", "stick_taken1", {14}});
  game->tap("web");
  EXPECT_EQ(game->text("sayNote"), "Thick cobwebs cling to the wall. Something long could sweep them away.");
  game->use(14, "wall.m");
  game->expect("Clue2_Saw");
  EXPECT_FALSE(game->visible("web")) << "the bare wall takes no touch";

  continueAt(kCellar, {"zoom16", "rope_taken2 Clue3_Saw num3_Corrected"});
  game->settle();
  EXPECT_FALSE(game->visible("bare")) << "the eye still lies on the shelf";
  game->tap("pt1");
  game->tap("bare");
  EXPECT_EQ(game->text("sayNote"), "The cabinet is empty now.");
}

// What a room answers a touch with, it answers in the close-ups that show it too.
TEST_F(Cellar, TheFurnitureAnswersInTheCloseUpsThatShowIt) {
  continueAt(kCellar, {"zoom13", ""});
  game->tap("stick");
  game->tap("cask");
  EXPECT_EQ(game->text("sayNote"), "The barrel is sealed tight. Old wine sloshes inside.");
  game->tap("rack");
  EXPECT_EQ(game->text("sayNote"), "Only dusty bottles of wine. Nothing is hidden in the rack.");
  game->tap("zoom8");
  EXPECT_EQ(game->view(), "zoom8");

  continueAt(kCellar, {"zoom20", kCellarDone});
  game->tap("emptybox");
  EXPECT_EQ(game->text("sayNote"), "The box is empty now.");
  EXPECT_FALSE(game->visible("zoom8")) << "the emptied box leads no closer";

  continueAt(kCellar, {"zoom21", ""});
  game->tap("candles");
  EXPECT_EQ(game->text("sayNote"), "The candles burn low. Nothing is hidden here.");
  game->tap("zoom16");
  EXPECT_EQ(game->view(), "zoom16");
}

// What waits for its tool says what holds it.
TEST_F(Cellar, TheBoltsThePlanksAndTheFireSayWhatHoldsThem) {
  const struct {
    const char* view;
    const char* object;
    const char* line;
  } cases[] = {
      {"zoom6", "box", "Four big bolts hold the hatch shut. They are too tight to turn by hand."},
      {"zoom11", "box", "Planks are nailed fast across the chest's lid."},
      {"zoom18", "skull", "The skull burns too fiercely to touch."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.view);
    continueAt(kCellar, {each.view, ""});
    game->tap(each.object);
    EXPECT_EQ(game->text("sayNote"), each.line);
  }
}

TEST_F(Cellar, AGameLeftWhileTheDoorOpensOpensItAgainAndEnds) {
  continueAt(kCellar, {"main1", kCellarDone + " flower_taken1 key_taken2 key_hit2"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());
}

}  // namespace
}  // namespace quorrel
