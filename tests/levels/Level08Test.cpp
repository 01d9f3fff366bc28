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

// A lock's signs count as read where they are plain across the room: the doll's card under her shelf once her last
// key is found, the plaque over the mantel as soon as the last candle stands in its cup.
TEST_F(Parlour, TheSuitcaseAndTheSafeOpenOnSignsReadAcrossTheRoom) {
  const auto turn = [&](std::initializer_list<const char*> wheels) {
    for (const char* wheel : wheels) game->tap(wheel);
  };
  continueAt(kParlour, {"main2", ""});
  game->expect("not Clue3_Saw");
  game->tap("zoom9");
  turn({"N1", "N2", "N2", "N2", "N4", "N4"});
  game->expect("not num4_Corrected");

  Json keys = recordOf({"main2", "dollkey_taken1..3"});
  keys["dollkeyCount"] = 3;
  continueFrom(kParlour, keys);
  game->tap("key4");
  game->settle();
  EXPECT_EQ(game->text("sayNote"), "The doll has all four keys, and her card shows its suits.");
  game->tap("zoom9");
  turn({"N1", "N2", "N2", "N2", "N4", "N4"});
  game->expect("Clue3_Saw and num4_Corrected");

  Json record = recordOf({"main1", "candle_taken1..4"});
  record["candleCount"] = 4;
  continueFrom(kParlour, record);
  game->tap("candle5");
  game->settle();
  game->tap("zoom1");
  turn({"N2", "N2", "N2", "N3", "N4", "N4", "N4", "N4"});
  game->expect("Clue1_Saw and num1_Corrected and not seen2");
}

// A lock touched before its clue has been seen says where that clue is.
TEST_F(Parlour, EachLockSaysWhereItsClueIs) {
  const std::vector<std::tuple<std::string, const char*, const char*>> cases{
      {"zoom7", "N1", "The scale shows the number once all four coins are on it."},
      {"zoom14", "N1", "The watered cactus grows the fruit for these wheels."},
      {"zoom16", "n1", "The order of these buttons is on a paper in the small box."},
  };
  for (const auto& [view, path, line] : cases) {
    continueAt(kParlour, {view, ""});
    game->settle();
    game->tap(path);
    EXPECT_EQ(game->text("sayNote"), line) << view;
  }
}

// What a player would try in the three rooms answers where it is drawn.
TEST_F(Parlour, ThingsAPlayerWouldTryAnswerWhereTheyAreDrawn) {
  const struct {
    const char* view;
    const char* flags;
    Point touch;
    const char* line;
  } cases[] = {
      {"main1", "", {360, 350}, "The fireplace is cold and swept clean."},
      {"main1", "", {274, 249}, "The fireplace is cold and swept clean."},
      // A candle in a sconce on the pillars is taken by its top as well as by its holder.
      {"main1", "", {440, 258}, "The candle goes into a cup on the mantel."},
      {"main1", "", {360, 212}, "Five empty candle cups. Their candles stand about the room."},
      {"main1", "", {360, 174}, "A painting of a vase of flowers."},
      {"main1", "", {300, 450}, "Nothing is hidden under the rug."},
      {"main2", "", {322, 294}, "The doll's card stays blank until she has her keys."},
      {"main2", "", {500, 150}, "The painting shows three animals in a row."},
      {"main2", "", {420, 220}, "Nothing is hidden in the teddy bear."},
      {"main2", "", {360, 120}, "The window does not open."},
      {"main2", "", {620, 210}, "The name plate is blank."},
      // The plate goes with the locker's door; what stands inside answers once it is open.
      {"main2", "num5_Corrected", {620, 200}, "Just old books."},
      {"main2", "num5_Corrected", {620, 334}, "The cardboard box is empty."},
      {"main3", "", {490, 370}, "The guitar waits for its four notes."},
      {"main3", "", {240, 126}, "The lamp is fixed to the wall."},
      {"main3", "", {136, 395}, "Just old books."},
      // What has given up all it held says so once its close-up is closed.
      {"main1", "button_taken1", {600, 170}, "Nothing is left inside."},
      {"main1", "water_taken1", {130, 244}, "The tap has run dry."},
      {"main2", "coin_taken1", {250, 430}, "Nothing is left inside."},
      {"main2", "num5_Corrected", {560, 290}, "The watered cactus grows the fruit for these wheels."},
      {"main3", "button_taken4", {620, 320}, "Nothing is left inside."},
      {"main3", "num2_Corrected", {262, 370}, "The coins are weighed."},
      // A locked door touched in its close-up says what it waits for.
      {"zoom9", "", {320, 229}, "Set the suits on the doll's card."},
      {"zoom16", "", {211, 306}, "The order of these buttons is on a paper in the small box."},
  };
  for (const auto& [view, flags, touch, line] : cases) {
    SCOPED_TRACE(line);
    continueAt(kParlour, {view, flags});
    game->tap(touch);
    game->expect("sayNote shown");
    EXPECT_EQ(game->text("sayNote"), line);
  }
  // The cactus on the shelf over the nightstand, whole in the nightstand's close-up, leads to its own.
  continueAt(kParlour, {"zoom11", ""});
  game->tap(Point{475, 110});
  game->expect("view zoom13");
  // Once a candle is in its cup, the cups say that some are still empty.
  continueAt(kParlour, {"main1", ""});
  game->tap("candle1");
  game->tap(Point{360, 212});
  EXPECT_EQ(game->text("sayNote"), "Some cups on the mantel are still empty.");
  // The pan answers before its coins are all on it, and the plate over the mantel, once lit, leads to its close-up.
  continueAt(kParlour, {"zoom6", ""});
  game->tap("waight");
  EXPECT_EQ(game->text("sayNote"), "The weighing pan is empty.");
  continueAt(kParlour, {"zoom6", "coin_taken1 coin_hit1"});
  game->tap("waight");
  EXPECT_EQ(game->text("sayNote"), "Four coins belong on the weighing pan.");
  continueAt(kParlour, {"main1", "candle_taken1..5"});
  game->tap(Point{448, 249});
  EXPECT_EQ(game->text("sayNote"), "The fireplace is cold and swept clean.");
  game->tap(Point{360, 174});
  game->expect("view zoom18");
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

// The pipe's end seen across the parlour takes the tap and then the bowl, and shows them fitted close up.
TEST_F(Parlour, ThePipesEndInTheParlourTakesTheTapAndTheBowl) {
  continueAt(kParlour, {"main1", kSetsDone + " bowl_taken1 tap_taken1", {9, 8}});
  game->settle();
  game->use(9, "zoom12");
  EXPECT_FALSE(game->level().holds("bowl_hit1"));
  game->use(8, "zoom12");
  game->settle();
  EXPECT_EQ(game->view(), "zoom12");
  EXPECT_TRUE(game->level().holds("tap_hit1"));
  game->tap("downbtn");
  game->settle();
  game->use(9, "zoom12");
  game->settle();
  EXPECT_EQ(game->view(), "zoom12");
  game->tap("pt1");
  EXPECT_EQ(game->level().items(), std::vector{10});
}

// A thing let go on its lock seen across a room goes into its hollow there, shown close up: a button on the exit door
// from the music room, the carving on the wall cabinet from the toy room.
TEST_F(Parlour, ALockSeenAcrossTheRoomTakesWhatFitsIt) {
  const struct {
    Position position;
    int item;
    const char *target, *set;
  } cases[] = {{{"main3", kSetsDone + " button_taken4", {12}}, 12, "zoom17", "button_hit4"},
               {{"main2", kSetsDone + " symbol_taken1", {6}}, 6, "zoom8", "symbol_hit1"}};
  for (const auto& [position, item, target, set] : cases) {
    SCOPED_TRACE(target);
    continueAt(kParlour, position);
    game->settle();
    game->use(item, target);
    game->settle();
    EXPECT_EQ(game->view(), target);
    EXPECT_TRUE(game->level().holds(set));
    EXPECT_TRUE(game->level().items().empty());
  }
}

// The scale seen from the music room, or beside the drawers, takes a coin too and shows it on the pan close up; the
// fourth coin carried in is weighed there.
TEST_F(Parlour, TheScaleSeenAcrossTheRoomTakesACoin) {
  const std::pair<const char*, const char*> views[] = {{"main3", "zoom6"}, {"zoom4", "weight4"}};
  for (const auto& [view, scale] : views) {
    SCOPED_TRACE(view);
    continueAt(kParlour, {view, kSetsDone + " open3 coin_taken3", {4}});
    game->use(4, game->find(scale)->bounds().centre());
    game->settle();
    EXPECT_EQ(game->view(), "zoom6");
    EXPECT_TRUE(game->level().holds("coin_hit3"));
    EXPECT_TRUE(game->level().items().empty());
  }
  continueAt(kParlour, {"main3", kSetsDone + " coin_taken1..4 coin_hit1 coin_hit2 coin_hit4", {4}});
  game->use(4, game->find("zoom6")->bounds().centre());
  game->wait(1600);
  EXPECT_EQ(game->view(), "zoom6");
  game->expect("weighed");
  game->expect("waight at a2 and Clue2_Saw");
}

// Each coin is weighed 1500 ms after it went in: the last one may be weighed with an earlier one, sooner than that.
TEST_F(Parlour, TheScaleWeighsTheLastCoinWithAnEarlierOnesTimer) {
  const Position twoOn{"zoom6", kSetsDone + " coin_taken1..4 coin_hit1 coin_hit2", {4, 5}};
  continueAt(kParlour, twoOn);
  dragByHand("mcContainer.i1", "waight");
  game->wait(1000);
  dragByHand("mcContainer.i1", "waight");
  game->wait(400);
  EXPECT_FALSE(game->level().holds("Clue2_Saw"));
  game->wait(200);
  EXPECT_TRUE(game->level().holds("Clue2_Saw")) << "the third coin's weighing finds all four";

  continueAt(kParlour, {"zoom6", kSetsDone + " coin_taken1..4 coin_hit1 coin_hit2 coin_hit3", {5}});
  dragByHand("mcContainer.i1", "waight");
  game->wait(1400);
  EXPECT_FALSE(game->level().holds("Clue2_Saw")) << "alone, the fourth waits for its own";
  game->wait(200);
  EXPECT_TRUE(game->level().holds("Clue2_Saw"));

  // Left before the weighing, the scale shows its reading on the next visit.
  continueAt(kParlour, {"zoom6", kSetsDone + " coin_taken1..4 coin_hit1 coin_hit2 coin_hit3", {5}});
  dragByHand("mcContainer.i1", "waight");
  game->wait(700);
  game->tap("downbtn");
  game->wait(2000);
  EXPECT_FALSE(game->level().holds("Clue2_Saw"));
  game->tap("zoom6");
  game->expect("waight at a2 and Clue2_Saw");
}

// An item's name shows while it is held, and goes as it is let go.
TEST_F(Parlour, AnItemsNameGoesAsItIsLetGo) {
  continueAt(kParlour, {"zoom6", kSetsDone + " coin_taken3", {4}});
  game->run("press mcContainer.i1");
  EXPECT_EQ(game->text("txtObject"), "Coin");
  game->run("release mcContainer.i1");
  EXPECT_FALSE(game->visible("itemName"));
}

TEST_F(Parlour, OneSecondOfPlayInTheFirstRoomIsAGameToContinue) {
  start();
  game->open(kParlour, Driver::Opening::New);
  game->wait(500);
  EXPECT_FALSE(game->state()["record"].contains("saved")) << "the first room saves nothing itself";
  game->wait(700);
  EXPECT_EQ(game->state()["record"]["saved"], "saved");
}

// A lock's solved face is its answer, which its flag gives back: the record holds the level's own keys alone, and a
// record from before, with the face written beside the flag, still opens the lock.
TEST_F(Parlour, ASolvedLockLeavesOnlyItsFlagInTheRecord) {
  continueAt(kParlour, {"zoom1", kSetsDone + " Clue1_Saw seen2"});
  for (const char* wheel : {"N2", "N2", "N2", "N3", "N4", "N4", "N4", "N4"}) game->tap(std::string("mc1.") + wheel);
  game->settle();
  game->expect("num1_Corrected");
  Json record = game->state()["record"];
  for (const auto& [key, value] : record.items()) EXPECT_FALSE(key.starts_with("pieces:")) << key;

  record["pieces:num1_Corrected"] = Json::array({1, 4, 2, 5});
  continueFrom(kParlour, record);
  game->expect("view zoom1");
  for (int wheel = 1; wheel <= 4; ++wheel) {
    const int face = std::array{1, 4, 2, 5}[wheel - 1];
    EXPECT_TRUE(game->level().holds("mc1.N" + std::to_string(wheel) + " at " + std::to_string(face))) << wheel;
  }
}

TEST_F(Parlour, AGameLeftAsTheDoorOpensOpensItAgainAndEnds) {
  continueAt(kParlour, {"main3", kSetsDone + " " + kMilestones + " button_hit1..4 buttonsolved puzzlesolved2"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(game->state()["record"], Json::object());
}

}  // namespace quorrel
