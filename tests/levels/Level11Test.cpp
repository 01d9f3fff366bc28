// The duck's house, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kDuckHouse = 11;

// The house in the order of play, each step with what its puzzle leaves set.
const std::string kStart = "Duck_Bike";
const std::string kSpecs = kStart + " Ghit1 num2_Corrected spex_taken2";
const std::string kPenguin = kSpecs + " i6_Hit glass_Put";
const std::string kScissor = kPenguin + " num1_Corrected scissor_taken specs_Put";
const std::string kCut = kScissor + " i1_Hit clue1_saw";
const std::string kPetrol = kCut + " num12_Corrected petrol_taken";
const std::string kPainted = kPetrol + " lid_Move i2_Hit puzzlesolved1 clue3_saw";
const std::string kHook = kPainted + " num4_Corrected fish_Hook num_Seen";
const std::string kTin = kHook + " i3_Hit puzzlesolved2 clue2_saw";
const std::string kBatAndBall = kTin + " num5_Corrected bat_taken ball_taken news_Seen";
const std::string kBallMoved = kBatAndBall + " i4_Hit i5_Hit ball_Moved";
const std::string kClock = kBallMoved + " num6_Corrected clock_taken";
const std::string kLadder = kClock + " i12_Hit duck_Wake key_taken i7_Hit door_Opened ladder_taken";
const std::string kHatch = kLadder + " i8_Hit puzzlesolved3 clue4_saw";
const std::string kPillows = kHatch + " num8_Corrected pillow_taken1 pillow_taken2 ladder_Seen";
const std::string kJumped = kPillows + " i9_Hit i10_Hit Ball_Roll duck_Seen";
const std::string kGateKey = kJumped + " num9_Corrected key_taken2";

class DuckHouse : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
  void turn(const std::vector<int>& clicks) {
    for (std::size_t wheel = 0; wheel < clicks.size(); ++wheel) {
      for (int click = 0; click < clicks[wheel]; ++click) game->tap("N" + std::to_string(wheel + 1));
    }
  }
};

TEST_F(DuckHouse, HintsFollowTheHouseAndAreChargedUnderTheirKeys) {
  check(kDuckHouse,
        {
            // A new game starts beside the bicycle, which has not moved the ball: the paid way out, under key 1.
            {{"zoom2", kStart}, "0", "go-to downbtn", "111", "main3"},
            {{"main1", kStart}, "0", "scene zoom6", "111"},
            {{"zoom6", kStart}, "0", "text 8", "1124", "main1"},
            // Held and not yet used, the specs come before any hotspot of the kitchen, under the shared key 2.
            {{"main2", kSpecs, {6}}, "4", "item 6", "112", ""},
            {{"main3", kLadder, {8}}, "68", "item 8", "112", ""},
            // The sleeping duck walks the house up to the first step that is still to do.
            {{"zoom16", kHook, {3}}, "32", "go-to line", "118", "main1"},
            {{"zoom16", kClock, {12}}, "56", "go-to zoom15", "1113"},
            {{"zoom4", kBatAndBall + " i4_Hit", {5}}, "48", "item 5", "1123", "main3"},
            {{"zoom13", kBallMoved}, "52", "go-to zoom14", "111", "zoom2"},
            // The second pillow still lies in the chest: the room's hotspot to it wins over the pillow in hand.
            {{"main4", kHatch + " num8_Corrected pillow_taken1", {9}}, "76", "scene zoom19", "1110"},
            {{"zoom21", kJumped}, "92", "go-to lock8", "111", "main4"},
            // The letterbox is no room hint of its own, so the garden points at it for nothing once its clue is seen.
            {{"main4", kJumped}, "92", "pointer zoom1", ""},
            {{"zoom22", kGateKey, {11}}, "96", "item 11", "1136", "zoom5"},
        });
}

TEST_F(DuckHouse, ARecordContinuesWithItemsThatWaitTheirTurn) {
  continueAt(kDuckHouse, {"main4", kPillows, {9, 10}});
  game->use(10, "pillows");
  EXPECT_FALSE(game->level().holds("i10_Hit")) << "the pink pillow goes on top of the blue one";
  EXPECT_EQ(game->text("sayNote.txt"), "Put the blue pillow down first. This one goes on top.");
  game->use(9, "pillows");
  game->use(10, "pillows");
  game->settle();
  EXPECT_EQ(game->view(), "zoom21") << "once both are down the ball rolls off and the duckling jumps after it";
  game->expect("i9_Hit and i10_Hit and Ball_Roll and duck_Seen");
  EXPECT_TRUE(game->level().items().empty());
  game->tap("downbtn");
  game->tap("zoom21");
  EXPECT_EQ(game->view(), "zoom21") << "the duckling's slate can be looked at again";

  continueAt(kDuckHouse, {"zoom4", kBatAndBall, {4, 5}});
  game->use(5, "tee4");
  EXPECT_FALSE(game->level().holds("i5_Hit")) << "the ball waits for the bat";
  game->use(4, "tee4");
  game->use(5, "tee4");
  game->settle();
  EXPECT_EQ(game->view(), "zoom13");
  game->expect("ball_Moved");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "zoom2");

  // Let go on the sleeping duck, the clock rings on the bedside table and the duck wakes as from the table.
  continueAt(kDuckHouse, {"zoom16", kClock, {12}});
  game->use(12, "duck16");
  game->settle();
  EXPECT_EQ(game->view(), "zoom16");
  game->expect("i12_Hit and duck_Wake");
  EXPECT_TRUE(game->visible("duck16.pt1"));

  continueAt(kDuckHouse, {"zoom10", kPetrol, {2}});
  game->use(2, "tank10");
  EXPECT_FALSE(game->level().holds("i2_Hit")) << "the cap is still on";
  game->tap("tank10.mc");
  game->use(2, "tank10");
  game->settle();
  EXPECT_EQ(game->view(), "zoom2");
  game->expect("clue3_saw and puzzlesolved1");

  // With the cap lifted, the can goes into the tank wherever the bicycle is seen whole.
  for (const char* view : {"zoom2", "main3"}) {
    SCOPED_TRACE(view);
    continueAt(kDuckHouse, {view, kPetrol + " lid_Move", {2}});
    if (view == std::string("zoom2")) {
      game->use(2, "bike");
    } else {
      game->use(2, Point{477, 350});
    }
    game->settle();
    EXPECT_EQ(game->view(), "zoom2");
    game->expect("i2_Hit and clue3_saw");
  }
}

// A lock whose clue is still to be found says what its wheels show and where to look, by its wheels and by the
// door it holds shut alike; once its clue is found, the door says only that it is locked.
TEST_F(DuckHouse, EachWaitingLockSaysWhereItsClueIs) {
  const struct {
    const char* view;
    const std::string& record;
    const char* control;
    const char* line;
  } cases[] = {
      {"zoom7", kSpecs, "N1", "Sea things on the wheels. The penguin's paper shows them."},
      {"zoom7", kSpecs, "drawer7", "Sea things on the wheels. The penguin's paper shows them."},
      {"zoom9", kScissor, "N1", "Fruit on the wheels. The scroll in the kitchen holds them."},
      {"zoom11", kPetrol, "N1", "Shapes on the wheels. The bicycle stands over them."},
      {"zoom12", kHook, "N1", "Numbers on the wheels. Something in the pond holds them."},
      {"zoom14", kBatAndBall, "N1", "Animals on the wheels. The blank sign in the tree hides them."},
      {"zoom19", kLadder, "N1", "Garden things. The hatch up on the house has them."},
      {"zoom19", kLadder, "chest19", "Garden things. The hatch up on the house has them."},
      {"zoom1", kPillows, "N1", "Card suits. The duckling on the shed has them."},
      {"zoom1", kPillows, "mailbox1", "Card suits. The duckling on the shed has them."},
      {"zoom7", kPenguin, "drawer7", "Locked. Its wheels must be set right."},
      {"zoom1", kJumped, "mailbox1", "Locked. Its wheels must be set right."},
  };
  for (const auto& [view, record, control, line] : cases) {
    SCOPED_TRACE(std::string(view) + " " + control);
    continueAt(kDuckHouse, {view, record});
    game->tap(control);
    EXPECT_EQ(game->text("sayNote.txt"), line);
  }
}

// The path under the bicycle and where it stood, the tank's open filler and its engine, the lamp on the dresser, the
// duck up the ladder and the one awake in bed, its bed's frame, and the duckling and its ball on the shed's roof, from
// the garden and from beside the locker, each say what they are; the penguin says where its specs are.
TEST_F(DuckHouse, ThingsAroundTheHouseAnswerForThemselves) {
  const struct {
    const char* view;
    std::string record;
    const char* control;
    const char* line;
  } cases[] = {
      {"zoom2", kStart, "paving2", "Stone paving. The bicycle stands over part of it."},
      {"main3", kStart, "paving2", "Stone paving. The bicycle stands over part of it."},
      {"zoom2", kPainted, "path2", "Stone paving, with shapes painted on it."},
      {"main3", kPainted, "path2", "Stone paving, with shapes painted on it."},
      {"main2", kSpecs, "penguin", "The penguin squints at its paper. Its specs are in the bedroom."},
      {"zoom16", kLadder, "duck16", "The duck is wide awake now."},
      {"zoom16", kStart, "headboard16", "A sturdy wooden bed, with nothing hidden in it."},
      {"zoom16", kLadder, "bedpost16b", "A sturdy wooden bed, with nothing hidden in it."},
      {"main4", kLadder, "duckcry", "The duckling wants to jump down, but the ground is hard."},
      {"main4", kLadder + " i9_Hit", "duckcry", "One pillow is down, but the ground is still too hard."},
      {"main4", kLadder, "roofball", "The duckling's yellow ball."},
      {"zoom17", kClock, "duckcry", "The duckling wants to jump down, but the ground is hard."},
      {"zoom17", kClock, "roofball", "The duckling's yellow ball."},
      {"zoom10", kPetrol + " lid_Move", "tank10.mc", "The tank stands open. It wants petrol."},
      {"zoom10", kPetrol + " lid_Move", "filler10", "The tank stands open. It wants petrol."},
      {"zoom10", kStart, "engine10", "A little engine. It runs on petrol."},
      {"zoom7", kSpecs, "lamp", "Just a lamp, glowing softly."},
      {"main3", kHatch, "duckladder", "The duck of the house climbed up to open the hatch."},
  };
  for (const auto& [view, record, control, line] : cases) {
    SCOPED_TRACE(std::string(view) + " " + control);
    continueAt(kDuckHouse, {view, record});
    game->tap(control);
    EXPECT_EQ(game->text("sayNote.txt"), line);
  }

  // The touch that lifts the cap only lifts it; the filler speaks once it stands open.
  continueAt(kDuckHouse, {"zoom10", kPetrol});
  EXPECT_FALSE(game->visible("filler10"));
  game->tap("tank10.mc");
  game->settle();
  EXPECT_TRUE(game->level().holds("lid_Move"));
  EXPECT_FALSE(game->visible("sayNote"));
  EXPECT_TRUE(game->visible("filler10"));

  // The engine's case answers beyond the way back, at its right end, too.
  continueAt(kDuckHouse, {"zoom10", kStart});
  game->tap(Point{392, 440});
  EXPECT_EQ(game->text("sayNote.txt"), "A little engine. It runs on petrol.");

  // The house's log wall at the edge of the bicycle's close-up steps back to the garden, where the house shows whole.
  continueAt(kDuckHouse, {"zoom2", kStart});
  game->tap("cabinwall2");
  game->expect("view main3");
}

TEST_F(DuckHouse, KeysAndTheHandleOfALockWaitForTheirOwnThings) {
  continueAt(kDuckHouse, {"zoom18", kClock + " i12_Hit duck_Wake key_taken2", {11}});
  game->use(11, "chain18");
  EXPECT_FALSE(game->level().holds("i7_Hit")) << "the gate's key does not fit the chain";

  // The fridge's wheels reach their answer before the petrol is poured; the lock opens once it has been.
  continueAt(kDuckHouse, {"zoom11", kPetrol});
  turn({2, 3, 1, 2});
  EXPECT_FALSE(game->level().holds("num4_Corrected"));
  continueAt(kDuckHouse, {"zoom11", kPainted});
  turn({2, 3, 1, 2});
  game->settle();
  EXPECT_TRUE(game->level().holds("num4_Corrected"));
  game->tap("fridge11.pt1");
  EXPECT_EQ(game->level().items(), std::vector{3});

  // The wardrobe gives the bat and the ball apart.
  continueAt(kDuckHouse, {"zoom12", kTin + " num5_Corrected ball_taken", {5}});
  EXPECT_TRUE(game->visible("wardrobe12.pt1"));
  EXPECT_FALSE(game->visible("wardrobe12.pt2"));
}

TEST_F(DuckHouse, TheRoomsHideTheWaysThatLeadToNothingMore) {
  continueAt(kDuckHouse, {"main2", kPetrol});
  EXPECT_FALSE(game->visible("zoom8")) << "the scroll's close-up goes once the garden cabinet is open";
  continueAt(kDuckHouse, {"main1", kTin + " num5_Corrected bat_taken", {4}});
  EXPECT_TRUE(game->visible("zoom12")) << "the ball is still in the wardrobe";
}

// The walk out no longer empties the record before the end: a game left on its way out walks out again.
TEST_F(DuckHouse, TheRecordIsKeptUntilTheLevelIsEscaped) {
  continueAt(kDuckHouse, {"zoom22", kGateKey, {11}});
  game->settle();
  // The key is dragged by hand, so that time passes only as the test lets it.
  dragByHand(".i1", ".padlock22");
  // The padlock drops, the gate swings open in the wide view, the ducks walk out, and the final animation plays.
  game->wait(3000);
  EXPECT_EQ(game->view(), "zoom23");
  EXPECT_TRUE(game->level().holds("gate_Swung")) << "the gate has swung open in sight of the garden";
  game->wait(1500);
  EXPECT_EQ(game->view(), "finalAnimation");
  EXPECT_EQ(record()["saved"], "saved");
  EXPECT_EQ(record()["labelname"], "zoom23");

  continueFrom(kDuckHouse, record());
  game->settle();
  EXPECT_EQ(game->view(), "cong") << "the walk out plays again";
  EXPECT_EQ(record(), Json::object());
}

TEST_F(DuckHouse, TheRosetteGoesOnceTheShellListsLevelTensRewardAsClaimed) {
  continueAt(kDuckHouse, {"main1", kStart});
  EXPECT_TRUE(game->visible("rewardMark.mc"));
  continueAt(kDuckHouse, {"main1", kStart}, {{"ArrProgress_reward", {3, 10}}});
  EXPECT_FALSE(game->visible("rewardMark.mc"));
}

}  // namespace
}  // namespace quorrel
