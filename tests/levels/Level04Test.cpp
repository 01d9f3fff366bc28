// The country kitchen, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kKitchen = 4;

// The lamps lit and the cable taken: the first row of every lock's chain is done.
const std::string kLight =
    "coconut_taken1 hammer_taken1 i1_Hit key_taken6 i21_Hit lamp_taken1 i3_Hit sw_clk Clue_saw1 num1_Corrected "
    "cup_opnd1 wire_taken1 i4_Hit swt_clkd Clue_saw2";
// Everything short of the front door's key.
const std::string kAllButTheMaze =
    kLight +
    " num2_Corrected cup_opnd2 lion_taken1 chocostick_take1 Clue_saw8 num5_Corrected cup_opnd5 cho_taken2 Clue_saw3 "
    "Clue_saw4 Clue_saw5 Clue_saw6 num3_Corrected cup_opnd3 cho_taken4 orange_taken1 knife_taken1 i26_Hit Clue_saw7 "
    "num4_Corrected cup_opnd4 cho_taken3 packet_take1 scissor_take1 i9_Hit cho_taken1 mit_clk1..4 num6_Corrected "
    "cup_opnd6 lion_taken4 piece_taken2 puzzle_solvd2 lion_taken3 piece_taken1 bottle_taken1 i31_Hit lion_taken2 "
    "cup_taken1 puzzle_solvd3 bowl_taken1 tong_taken1 flask_taken1 i13_Hit puzzle_solvd4 i14_Hit i15_Hit Clue_saw10 "
    "num7_Corrected cup_opnd7 key_taken1 i16_Hit piece_taken3 pinkhit1..3 key_taken2 i17_Hit circle_taken1 "
    "dinkhit1..5 key_taken4 i19_Hit puzzle_solvd1";

class Kitchen : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
  Json listed() { return game->state()["progress"]["SarrShownHint"]; }
};

TEST_F(Kitchen, HintsFollowTheRoomsAndEachCloseUpsChain) {
  check(kKitchen, {
                      {{"main1", ""}, "0", "scene zoom25", "41"},
                      {{"main2", ""}, "0", "scene zoom32", "410"},
                      {{"main3", ""}, "0", "scene zoom30", "417"},
                      // Neither the coconut nor the hammer: the box asks for the coconut, and not yet for the hammer.
                      {{"zoom2", ""}, "0", "go-to zoom1", "41", "main3"},
                      {{"zoom2", "coconut_taken1 hammer_taken1 i1_Hit key_taken6", {21}}, "6", "item 21", "44"},
                      {{"zoom7", "coconut_taken1 hammer_taken1 i1_Hit key_taken6 i21_Hit lamp_taken1"},
                       "9",
                       "go-to zoom3",
                       "47",
                       "main1"},
                      {{"zoom16", "Clue_saw3 Clue_saw4 Clue_saw6"}, "0", "go-to zoom13", "416"},
                      {{"zoom39", "circle_taken1", {18}}, "3", "item 18", "488"},
                      {{"zoom40", "i19_Hit"}, "0", "text 8", "478", "main2"},
                      {{"zoom41", kAllButTheMaze + " maze_solvd puzanim puzanim1 puzanim2 key_taken5", {20}},
                       "96",
                       "item 20",
                       "467"},
                  });
}

TEST_F(Kitchen, ALockIsReachedThroughItsOwnHotspotWithoutMakingItsRoomHintFreeAndOnceSetLeadsToWhatItOpened) {
  continueAt(kKitchen, {"main3", "Clue_saw1"});
  game->tap("zoom6");
  EXPECT_EQ(listed(), Json::array()) << "the cupboard's lock lists nothing";
  game->tap("downbtn");
  game->tap("zoom1");
  EXPECT_EQ(listed(), Json::array({"419"}));

  continueAt(kKitchen, {"zoom6", "Clue_saw1 num1_Corrected"});
  EXPECT_EQ(game->view(), "zoom5");
  game->tap("pt1");
  EXPECT_TRUE(game->level().holds("wire_taken1 and cup_opnd1"));
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main3");
  EXPECT_EQ(game->text("Txt"), "6");
}

TEST_F(Kitchen, TheSafeTakesAllFourChocolatesAndTheCoffeeMachineTakesItsItemsInTurn) {
  continueAt(kKitchen, {"zoom29", "Clue_saw9 cho_taken1..4 mit_clk1..4", {22, 23, 24, 25, 5}});
  for (const char* wheel : {"N1", "N1", "N2", "N2", "N2", "N2", "N3", "N4", "N4", "N4"}) game->tap(wheel);
  EXPECT_EQ(game->level().items(), std::vector{5});
  game->settle();
  EXPECT_EQ(game->view(), "zoom28");

  continueAt(kKitchen, {"main1", "cup_taken1 bowl_taken1 tong_taken1 flask_taken1", {12, 13, 14, 15}});
  game->examine(12);
  game->use(14, "machine");
  game->use(15, "machine");
  EXPECT_FALSE(game->level().holds("i14_Hit or i15_Hit")) << "tongs and milk wait for the beans and the button";
  game->use(13, "machine");
  game->use(15, "machine");
  game->tap("button");
  game->use(15, "machine");
  EXPECT_FALSE(game->level().holds("i15_Hit")) << "the milk waits for the sugar";
  game->use(14, "machine");
  game->use(15, "machine");
  EXPECT_TRUE(game->level().holds("Clue_saw10"));
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "main1");
}

// A chocolate taken goes into the box with those held: the strip keeps one of them, drawn as the box, and the
// box's view shows each of them in its hollow.
TEST_F(Kitchen, AChocolateTakenGoesIntoTheBoxThatTheStripShowsOnce) {
  continueAt(kKitchen, {"zoom15", kLight + " num3_Corrected cup_opnd3 cho_taken1", {22}});
  const int alone = game->level().inventory.slotOf(22)->state();
  game->tap("pt1");
  EXPECT_EQ(game->level().items(), std::vector{22}) << "the blue one has gone into the box";
  EXPECT_NE(game->level().inventory.slotOf(22)->state(), alone) << "the red one is drawn as the box now";
  game->examine(22);
  EXPECT_TRUE(game->visible("c1") && game->visible("c4"));
  EXPECT_FALSE(game->visible("c2") || game->visible("c3"));

  continueAt(kKitchen, {"main3", "cho_taken1 cho_taken2", {22, 23}});
  EXPECT_EQ(game->level().items(), std::vector{22}) << "a game kept with two apart puts them together";
}

TEST_F(Kitchen, AnExaminedCoconutSendsThePlayerForTheHammerAndGivesItsSlotBack) {
  continueAt(kKitchen, {"main3", "coconut_taken1", {2}});
  game->examine(2);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "go-to zoom49");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(game->level().items(), std::vector{2});
  EXPECT_TRUE(game->level().inventory.slotOf(2)->visible());

  continueAt(kKitchen, {"main3", "coconut_taken1 hammer_taken1 i1_Hit key_taken6", {2, 21}});
  EXPECT_EQ(game->level().items(), std::vector{21}) << "the broken coconut has left the strip";
}

// Cracked in its inner view, the coconut is spent there: its slot gives up its place at once, and the key that it held
// lands in the slot after the lamp's, with no empty slot between them, though the coconut leaves the list only as the
// view closes.
TEST_F(Kitchen, ACoconutSpentInItsInnerViewLeavesNoEmptySlotInTheStrip) {
  continueAt(kKitchen, {"main3", "coconut_taken1 hammer_taken1 lamp_taken1", {3, 2, 1}});
  Inventory& strip = game->level().inventory;
  const double second = strip.slotOf(2)->bounds().y;
  game->examine(2);
  game->use(1, "nut");
  game->settle();
  EXPECT_EQ(game->level().items(), (std::vector{3, 2, 21}));
  EXPECT_FALSE(strip.slotOf(2)->visible());
  EXPECT_DOUBLE_EQ(strip.slotOf(21)->bounds().y, second);
  game->tap("closeBtn");
  game->settle();
  EXPECT_EQ(game->level().items(), (std::vector{3, 21}));
  EXPECT_DOUBLE_EQ(strip.slotOf(21)->bounds().y, second);
}

// The orange in the strip is cut only once the knife has cut it in the view, so that it is never shown twice.
TEST_F(Kitchen, TheOrangeIsCutInTheStripOnlyAsTheKnifeCutsIt) {
  continueAt(kKitchen, {"main3", "orange_taken1 knife_taken1", {27, 26}});
  game->examine(27);
  Clip& slot = *game->level().inventory.slotOf(27);
  const int whole = slot.state();
  const Point knife = game->level().inventory.slotOf(26)->bounds().centre(),
              fruit = game->find("fruit")->bounds().centre();
  game->press(knife);
  game->move(fruit);
  game->release(fruit);
  game->wait(250);
  EXPECT_TRUE(game->level().holds("i26_Hit and fruit at 2-20")) << "the knife is on its way";
  EXPECT_EQ(slot.state(), whole);
  game->settle();
  EXPECT_TRUE(game->level().holds("fruit at 50"));
  EXPECT_NE(slot.state(), whole);
}

TEST_F(Kitchen, TheMazeBallMovesWhileAnArrowIsHeldAndGoesOnWhenLetGoOfOffTheMaze) {
  continueAt(kKitchen, {"zoom40", "i19_Hit", {}});
  const auto ballAt = [&] { return game->find("maze.player")->bounds().centre(); };
  const Point start = ballAt();
  game->wait(500);
  EXPECT_EQ(ballAt(), start) << "the ball rests until an arrow is held";
  game->tap("S2");
  const Point nudged = ballAt();
  EXPECT_GT(nudged.x, start.x) << "a tap nudges it";
  game->run("press S1");
  game->move({360, 60});
  game->release({360, 60});
  game->wait(200);
  EXPECT_LT(ballAt().y, nudged.y) << "let go of off the maze, the arrow goes on pushing";
  game->tap("S2");
  const Point pushed = ballAt();
  game->wait(200);
  EXPECT_EQ(ballAt(), pushed) << "a release over the maze lets go of every arrow";

  game->tap("skip");
  game->tap("btnConfirm");
  EXPECT_EQ(coins(), 40);
  EXPECT_EQ(game->view(), "zoom40") << "a skip opens the box without the moment after the maze";
  game->tap("pt1");
  EXPECT_TRUE(game->level().holds("maze_solvd and skipee and key_taken5 and not (puzanim or puzanim1 or puzanim2)"));
}

// A game left in the solved scene comes back to the box, which marks its opening as it begins.
TEST_F(Kitchen, TheBoxOpensOnceAfterTheSolvedScene) {
  continueAt(kKitchen, {"zoom40", "i19_Hit maze_solvd puzanim puzanim1"});
  game->wait(600);
  EXPECT_TRUE(record()["puzanim2"].is_boolean());
  game->settle();
  EXPECT_TRUE(game->level().holds("KAnim at a13 and KAnim.pt1 shown"));
}

// The wheel cards count as read only from their own close-ups, not from across a room.
TEST_F(Kitchen, TheWheelCardsAreReadOnlyCloseUp) {
  continueAt(kKitchen, {"main2", kLight});
  for (const char* arrow : {"main3", "main1"}) game->tap(arrow);
  EXPECT_FALSE(game->level().holds("Clue_saw3 or Clue_saw4 or Clue_saw5 or Clue_saw6"));
  game->tap("zoom11");
  EXPECT_TRUE(game->level().holds("Clue_saw3 and not Clue_saw4"));
}

TEST_F(Kitchen, AGameLeftAsTheFrontDoorOpensIsKeptAndEndsOnceMoreWhenContinued) {
  const std::string done = kAllButTheMaze + " maze_solvd puzanim puzanim1 puzanim2 key_taken5";
  continueAt(kKitchen, {"zoom41", done, {20}});
  game->press(game->level().inventory.slotOf(20)->bounds().centre());
  game->move(game->find("hit")->bounds().centre());
  game->release(game->find("hit")->bounds().centre());
  game->wait(1500);
  EXPECT_TRUE(record()["i20_Hit"].is_boolean()) << "the key has turned and the game is still kept";
  game->background();
  game->restart();
  game->open(kKitchen, Driver::Opening::Continue);
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());

  continueAt(kKitchen, {"main2", done + " i20_Hit"});
  EXPECT_EQ(game->view(), "cong") << "the hall leads back to the open door";
}

// The box's back glow is free, and the hint that it leaves for the close is charged only then.
TEST_F(Kitchen, TheChocolatesBoxLeavesTheStickForItsClose) {
  continueAt(kKitchen, {"main1", kLight + " chocostick_take1 cho_taken2", {10, 23}});
  game->examine(23);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "way-out closeBtn");
  EXPECT_EQ(coins(), 50);
  game->tap("closeBtn");
  EXPECT_EQ(hintShowing(), "item 10");
  EXPECT_EQ(coins(), 45);
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"425"}));
}

TEST_F(Kitchen, AGameThatHasOnlyBeenInTheDiningRoomIsNotKept) {
  start();
  for (const bool kitchen : {false, true}) {
    SCOPED_TRACE(kitchen ? "the kitchen was entered" : "only the dining room");
    game->open(kKitchen, Driver::Opening::New);
    if (kitchen) tap({"main2", "main1"});
    game->back();
    game->tap("exit_btn");
    game->open(kKitchen);
    EXPECT_EQ(game->visible("continuebtn"), kitchen);
  }
}

}  // namespace
}  // namespace quorrel
