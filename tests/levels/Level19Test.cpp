// The woods by the stream, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kWoods = 19;

// The woods in the order that the hints walk them, each step with what it leaves set. Every record of the level has
// its save marker.
const std::string kTools = "saveCheck spade_taken1 spade_hit1 chisel_taken1 hammer_taken1 hook_taken1";
const std::string kApples = kTools + " hook_hit1 apple_taken1..5 apple_hit1..5";
const std::string kBridge = kApples + " wood_taken1..4 wood_hit1..4 woodsolved";
const std::string kCorn = kBridge + " plant_taken1..4 plant_hit1..4 plantsolved corn_taken1 corn_hit1 Clue1_Saw";
const std::string kShed = kCorn + " chisel_hit1 hammer_hit1 num1_Corrected key_taken1 key_hit1 stick_taken1";
const std::string kRod = kShed + " num2_Corrected angler_taken1 angler_hit2 angler_taken2";
const std::string kScales = kRod + " angler_hit1 fish_taken1 fish_hit1 Clue2_Saw";
const std::string kBottle = kScales + " num3_Corrected glass_taken1 open1 beer_taken1 open2 bottleopener_taken1";
const std::string kPoured = kBottle + " bottleopener_hit1 beer_taken2 beer_hit1 Clue3_Saw";
const std::string kPieces = kPoured + " num4_Corrected piece_taken1 piece_taken2 knife_taken1 open3 piece_taken4" +
                            " knife_hit1 piece_taken3 knife_hit2 piece_taken5";
const std::string kDoor = kPieces + " Clue4_Saw num5_Corrected key_taken3 piece_hit1..5 piecesolved key_taken2";
const std::string kCode = kDoor + " key_hit2 Clue5_Saw Clue6_Saw Clue7_Saw num6_Corrected";

class Woods : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
};

TEST_F(Woods, HintsMeterAndBackViewsFollowTheRecord) {
  check(
      kWoods,
      {
          // A new game scans the bank from its first hotspot, and charges the room hint under the hotspot's number.
          {{"main1", "saveCheck"}, "0", "scene zoom16", "191"},
          // With the store's key in hand, the bank points at the shed's door before anything else.
          {{"main1", kCorn + " chisel_hit1 hammer_hit1 num1_Corrected key_taken1", {10}}, "44", "go-to zoom20", "1977"},
          // The plant bed, with no plant held and the bridge not laid, asks for the bridge first.
          {{"zoom13", "saveCheck wood_taken1..4", {11, 12, 13, 14}}, "11", "go-to zoom19", "1914", "main2"},
          // The weighing machine waits for the fish, and the fish for the rod.
          {{"zoom25", kShed + " num2_Corrected angler_taken1", {16}}, "50", "item 16", "1936", "main4"},
          {{"zoom21", kShed}, "47", "text 3", "1958", "main4"},
          // Pieces of the store gathered but for those in the sacks: the sacks come first.
          {{"main4",
            kPoured + " num4_Corrected piece_taken1 piece_taken2 knife_taken1 open3 piece_taken4",
            {21, 22, 23, 25}},
           "75",
           "go-to zoom32",
           "19234"},
          // The door with its first key turned: the boards of the woods, then the text of its code.
          {{"zoom41", kDoor + " key_hit2 Clue5_Saw", {27}}, "89", "go-to zoom39", "199"},
          {{"zoom41", kDoor + " key_hit2 Clue5_Saw Clue6_Saw Clue7_Saw", {27}}, "95", "text 6", "1927"},
          {{"zoom41", kCode, {27}}, "95", "item 27", "1928"},
          // The key box wants the stump's shapes seen first.
          {{"zoom37", kPieces}, "81", "go-to zoom36", "193", "main4"},
      });
}

// Once the hook is taken, the monkey sends the player to the apple tree, where the view stays even unpaid.
TEST_F(Woods, TheMonkeysHintTakesThePlayerToTheAppleTree) {
  continueAt(kWoods, {"zoom1", kTools, {1}}, {{"tcoin", 0}});
  game->tap("hint_btn");
  EXPECT_EQ(game->view(), "main3");
  EXPECT_EQ(hintShowing(), "none") << "the hint waits for coins";

  continueAt(kWoods, {"zoom1", kTools + " hook_hit1 apple_taken1 apple_taken2", {32}});
  game->tap("hint_btn");
  EXPECT_EQ(game->view(), "zoom1");
  EXPECT_EQ(hintShowing(), "item 32") << "an apple held is fed before the others are fetched";
}

TEST_F(Woods, AnyAppleFeedsTheMonkeyAndTheCornWaitsForTheLast) {
  continueAt(kWoods, {"zoom1", kTools + " hook_hit1 apple_taken1..5 apple_hit1", {35, 33}});
  game->use(33, "monkey");
  game->settle();
  EXPECT_TRUE(game->level().holds("apple_hit2"));
  EXPECT_EQ(game->level().items(), std::vector{35});
  // Each apple eaten says that the monkey wants more, until the fifth fills it.
  EXPECT_EQ(game->text("sayNote"), "The monkey eats it up and holds out its hands for more.");

  continueAt(kWoods, {"zoom1", kTools + " hook_hit1 apple_taken1..5 apple_hit1..4", {35}});
  game->use(35, "monkey");
  game->settle();
  EXPECT_EQ(game->text("sayNote"), "The monkey is full at last. It will not snatch the birds' food now.");

  continueAt(kWoods, {"zoom5",
                      kTools + " hook_hit1 apple_taken1..5 apple_hit1..4 wood_taken1..4 wood_hit1..4" +
                          " woodsolved plant_taken1..4 plant_hit1..4 plantsolved corn_taken1",
                      {9}});
  game->use(9, "teer");
  game->settle();
  EXPECT_FALSE(game->level().holds("corn_hit1"));
  EXPECT_EQ(game->level().items(), std::vector{9}) << "while the monkey is hungry the corn stays in hand";
}

TEST_F(Woods, OneKnifeCutsBothSacksAndGoesWithTheSecond) {
  continueAt(kWoods, {"zoom34", kPoured + " knife_taken1", {23}});
  game->use(23, "bag");
  game->settle();
  EXPECT_EQ(game->level().items(), std::vector{23});
  game->tap("bag.pt1");
  game->tap("downbtn");
  game->tap("zoom32");
  game->use(23, "bag");
  game->settle();
  EXPECT_EQ(game->level().items(), std::vector{26});
}

// The scales' close-up stays to be read until the glass box is open, though the room's hint passes over it.
TEST_F(Woods, TheWeightStaysToBeReadUntilItsBoxIsOpen) {
  continueAt(kWoods, {"main4", kScales});
  EXPECT_TRUE(game->visible("zoom25"));
  continueAt(kWoods, {"main4", kScales + " num3_Corrected"});
  EXPECT_FALSE(game->visible("zoom25"));
}

// The glass, looked at before the bottle is opened, asks for the bottle once it is closed again.
TEST_F(Woods, TheGlassPutsItsHintOffUntilItIsClosed) {
  continueAt(
      kWoods,
      {"zoom27", kScales + " num3_Corrected glass_taken1 open1 beer_taken1 open2 bottleopener_taken1", {18, 19, 20}});
  game->examine(18);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "way-out closeBtn");
  EXPECT_EQ(coins(), 50);
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "zoom27");
  EXPECT_EQ(hintShowing(), "item 19");
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"1953"}));
}

// The back door no longer empties the record before the end: a game left on its way out escapes again.
// A roll stays in sight while its puzzle is done before the player's eyes, and is gone from the next entry on; a spent
// Stick stays in the strip when a game continues, and leaves it only as its inner view closes.
TEST_F(Woods, ARollGoesAtTheNextEntryAndASpentStickAsItsViewCloses) {
  const std::string toTheTray = kBridge + " plant_taken1..4 plant_hit1..4 plantsolved corn_taken1";
  continueAt(kWoods, {"zoom5", toTheTray, {9}});
  game->run("use 9 teer");
  game->expect("corn_hit1");
  EXPECT_TRUE(game->visible("hint1"));
  continueAt(kWoods, {"zoom5", toTheTray + " corn_hit1"});
  EXPECT_FALSE(game->visible("hint1"));

  continueAt(kWoods, {"main1", kRod, {16}});
  EXPECT_EQ(game->level().items(), std::vector{16});
  game->run("examine 16");
  game->tap("closeBtn");
  EXPECT_TRUE(game->level().items().empty());
}

TEST_F(Woods, TheRecordIsKeptUntilTheWoodsAreEscaped) {
  continueAt(kWoods, {"zoom41", kCode, {27}});
  // The key is dragged by hand, so that time passes only as the test lets it.
  dragByHand(".i1", ".door");
  game->wait(3000);
  EXPECT_EQ(game->view(), "final");
  EXPECT_EQ(record()["saveCheck"], true);

  continueFrom(kWoods, record());
  game->settle();
  EXPECT_EQ(game->view(), "cong") << "the back door opens again";
  EXPECT_EQ(record(), Json::object());
  start();
  game->open(kWoods);
  EXPECT_FALSE(game->visible("continuebtn"));
}

}  // namespace
}  // namespace quorrel
