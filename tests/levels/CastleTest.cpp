// The enchanted castle continued from records written by hand: where each one resumes, what the meter and the hint
// button then say, and how the items still to be used work from there.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kCastle = 13;

// Everything that the black keys' way and the wand need, which is all that stands between a player and the sanctum.
const std::string kBlackWay =
    "puzzlesolved21..25 puzzlesolved40 markglouse cloth scissor leatherglouse stackglouse blackkey1 puzzlesolved64..68 "
    "puzzlesolved43 blackkey2 puzzlesolved26..30 puzzlesolved41 blackkey3 puzzlesolved31..35 puzzlesolved42 blackkey4";
const std::string kGoldWay =
    "puzzlesolved1..5 puzzlesolved36 goldkey1 greenfeather pinkfeather redfeather puzzlesolved6..10 puzzlesolved37 "
    "goldkey2 puzzlesolved11..15 puzzlesolved38 goldkey3 puzzlesolved16..20 puzzlesolved39 goldkey4";
// The 29 milestones of the meter, each reached once.
const std::string kAllMilestones = kBlackWay + " " + kGoldWay +
                                   " blackmirror redmirror scissor puzzlesolved58 puzzlesolved63 magicwand finkey_hit"
                                   " finkey markglouse";

class Castle : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }

  // Enters a view by its hotspot, without waiting for what then plays.
  void enter(std::string_view hotspot) {
    const Point spot = game->find(hotspot)->bounds().centre();
    game->press(spot);
    game->release(spot);
  }
};

TEST_F(Castle, EachPointOfTheGameGivesItsMeterHintAndWayBack) {
  check(kCastle,
        {// A room with a charm still to be found points at the first of them, and stays where it is.
         {{"main3", "puzzlesolved12 puzzlesolved14 puzzlesolved15"}, "0", "go-to piece11", "1311"},
         {{"main10", "puzzlesolved64 puzzlesolved66..68"}, "0", "go-to piece37", "1337"},
         // With the set complete the room glows its clue, then its lock, then the way out.
         {{"main1", "puzzlesolved1..5"}, "3", "scene zoom23", "131"},
         {{"main1", "puzzlesolved1..5 puzzlesolved36 puzzlesolved54"}, "3", "scene zoom7", "132"},
         {{"main1", "puzzlesolved1..5 puzzlesolved36 puzzlesolved54 goldkey1"}, "3", "way-out main2"},
         // A panel asks first for a key in hand, and then for the way to the next one.
         {{"zoom32", "goldkey1..4 goldkey_hit1 goldkey_hit2 goldkey_hit4", {3}}, "13", "item 3", "1380", "main6"},
         {{"zoom32", "puzzlesolved2..5"}, "0", "go-to piece1", "131"},
         {{"zoom8", "redfeather feather_hit1 greenfeather", {14}}, "6", "item 14", "1373", "main2"},
         {{"zoom8", ""}, "0", "go-to zoom22", "1342"},
         // One press charges once and goes to one place, however much is missing.
         {{"zoom17", "puzzlesolved22..25 puzzlesolved27..30"}, "0", "go-to piece21", "1321"},
         // The mirrors' close-ups: the glass in hand, then the lock that the glass has opened.
         {{"zoom18", kBlackWay + " blackmirror", {15}}, "44", "item 15", "1396", "main6"},
         {{"zoom19", "redmirror_hit"}, "0", "go-to zoom20", "1367"},
         {{"zoom19", "redmirror_hit finkey"}, "3", "none"},
         // The door of the sanctum, open or shut, once the wand is won.
         {{"main6", "magicwand"}, "3", "pointer finaldoor"},
         {{"zoom35", kGoldWay + " redmirror redmirror_hit finkey", {12}}, "40", "item 12", "1368", "main6"},
         {{"main5", kBlackWay + " blackmirror blackmirror_hit magicwand", {11}}, "47", "item 11", "1369"}});
}

TEST_F(Castle, InTheBlackMirrorsViewTheGlassIsDraggedAndTheClothOnlyGlows) {
  continueAt(kCastle, {"zoom18", "puzzlesolved21..25 puzzlesolved40 markglouse cloth scissor", {10, 18, 17}});
  game->tap("hint_btn");
  EXPECT_EQ(game->state()["hint"],
            Json({{"kind", "item"}, {"target", "MC1.gameMc.mcContent.window.mcContainer.i1"}, {"item", 10}}));

  continueAt(kCastle, {"zoom18", kBlackWay + " blackmirror", {15}});
  game->tap("hint_btn");
  EXPECT_EQ(game->state()["hint"], Json({{"kind", "item"}, {"target", "MC1.gameMc.manim.hit"}, {"item", 15}}));
}

TEST_F(Castle, APaidHintIsFreeInEveryViewThatOffersItAgain) {
  continueAt(kCastle, {"zoom7", "puzzlesolved1..5"});
  game->tap("hint_btn");
  EXPECT_EQ(coins(), 45);
  continueAt(kCastle, {"zoom19", "puzzlesolved1..5"}, {{"ZSarrShownHint", {"1341"}}});
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "go-to zoom23");
  EXPECT_EQ(coins(), 50);
}

TEST_F(Castle, TheMeterShowsItsOddEndsAndOnlyTheWandShowsAHundred) {
  continueAt(kCastle, {"main5", kAllMilestones, {11}});
  EXPECT_EQ(game->text("Txt"), "98");
  game->use(11, "manim");
  EXPECT_EQ(game->view(), "cong");

  // A game left during the finale plays it again, and ends.
  continueAt(kCastle, {"main5", kAllMilestones + " magicwand_hit"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

TEST_F(Castle, TheSanctumOpensOnlyToTheTurnedKeyAndLeadsBack) {
  continueAt(kCastle, {"main6", "finkey", {12}});
  EXPECT_FALSE(game->visible("main5"));
  game->tap("zoom35");
  game->use(12, "kanim.mc.hit");
  EXPECT_EQ(game->view(), "main5");
  EXPECT_EQ(record()["finkey_hit"], true);
  game->tap("main6");
  EXPECT_FALSE(game->visible("zoom35"));
  game->tap("main5");
  EXPECT_EQ(game->view(), "main5");

  // A game left while the key was turning goes on through the door by itself.
  continueAt(kCastle, {"zoom35", "finkey finkey_hit"});
  game->settle();
  EXPECT_EQ(game->view(), "main5");
}

TEST_F(Castle, TheFourthKeyOpensThePanelThatHeldTheOthers) {
  continueAt(kCastle, {"zoom31", "blackkey1..4 blackkey_hit1..3", {8}});
  game->expect("k1 at 21 and k4 at 1");
  game->use(8, "kanim.hit");
  EXPECT_EQ(record()["puzzlesolved52"], true);
  game->tap("box.pt1");
  EXPECT_EQ(game->level().items(), std::vector{15});
  EXPECT_EQ(record()["inven1"], Json({true, true, 15, "i15"}));
}

TEST_F(Castle, TheGlovesAreCutFromTheClothAndTheClothGoesWhenBothAreTaken) {
  continueAt(kCastle, {"main7", "cloth markglouse scissor", {10, 18, 17}});
  // The cloth's picture in the strip follows each stage of the work, plain, then marked, also while its slot is empty
  // for its view.
  const auto cloth = [&] { return game->level().slotOf(10)->state(); };
  const int plain = cloth();
  game->examine(10);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "item 18");
  game->use(17, "ganim.hit");
  EXPECT_EQ(record().value("scissor_hit", false), false);
  game->use(18, "ganim.hit");
  const int marked = cloth();
  game->use(17, "ganim.hit");
  game->settle();
  EXPECT_NE(marked, plain);
  // Cut, both gloves go to the strip by themselves, and once both are in, the view has nothing left to show: it
  // closes by itself, and the spent cloth goes with it.
  EXPECT_EQ(game->view(), "main7");
  EXPECT_EQ(game->level().items(), (std::vector{19, 20}));
}

// Two items join in the strip as they do in the close look: let go on the cloth's slot, what its view has a rule for
// is carried in and asked there, and anything else goes home as from any slot.
TEST_F(Castle, AnItemLetGoOnTheClothInTheStripIsCarriedIntoItsCloseLook) {
  continueAt(kCastle, {"main7", "cloth markglouse scissor redfeather", {10, 18, 17, 13}});
  game->use(13, "mcContainer.i1");
  EXPECT_EQ(game->view(), "main7");
  game->use(17, "mcContainer.i1");
  EXPECT_EQ(game->view(), "iner1");
  EXPECT_EQ(game->text("sayNote"), "Nothing on the cloth shows where to cut. Lay a pattern on it first.");
  EXPECT_EQ(record().value("scissor_hit", false), false);
  game->tap("closeBtn");
  game->use(18, "mcContainer.i1");
  EXPECT_EQ(game->view(), "iner1");
  EXPECT_EQ(record()["markglouse_hit"], true);
  EXPECT_EQ(game->level().items(), (std::vector{10, 17, 13}));
}

// A line stands clear of the touch that called for it: low below a touch higher up, and high above one near its place.
TEST_F(Castle, ALineStandsAwayFromTheTouchThatCalledForIt) {
  continueAt(kCastle, {"main9", ""});
  game->tap("orbsleep");
  const Rect cauldron = game->find("orbsleep")->bounds(), aboveIt = game->find("sayNote")->bounds();
  EXPECT_LT(aboveIt.bottom(), cauldron.y);
  continueAt(kCastle, {"main2", ""});
  game->tap("orbsleep");
  EXPECT_GT(game->find("sayNote")->bounds().y, game->find("orbsleep")->bounds().bottom());
}

// The candle spark of the tailor's chamber opens the panel over the glove holder, in another close-up.
TEST_F(Castle, APanelSeenShutThatOpensElsewhereOpensWhenItIsNextSeen) {
  continueAt(kCastle, {"zoom11", "puzzlesolved21..25"});
  game->expect("ganim at 1");
  game->tap("downbtn");
  game->tap("zoom27");
  game->tap("mc27");
  game->tap("downbtn");
  enter("zoom11");
  game->expect("view zoom11 and busy and not ganim at 7");
  game->settle();
  game->expect("ganim at 7");
  game->tap("downbtn");
  enter("zoom11");
  game->expect("ganim at 7 and not busy");

  // One that the player never saw shut stands open at once.
  continueAt(kCastle, {"main7", "puzzlesolved21..25 puzzlesolved40"});
  enter("zoom11");
  game->expect("view zoom11 and ganim at 7 and not busy");
}

// A box or chest opened and emptied in its close-up stands open in the room it is in, as every other one does.
TEST_F(Castle, AFeathersBoxOrChestEmptiedInItsCloseUpStandsOpenInTheRoom) {
  const struct {
    const char* view;
    const char* opened;
    const char* taken;
    const char* room;
  } cases[] = {
      {"zoom22", "puzzlesolved51", "mc22.pt1", "~mc22 at 15"},
      {"zoom15", "puzzlesolved48", "mc15.pt1", "~mc15 at 20"},
      {"zoom21", "puzzlesolved50", "mc21.pt1", "~mc21 at 15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    continueAt(kCastle, {c.view, c.opened});
    game->tap(c.taken);
    game->tap("downbtn");
    game->settle();
    game->expect(c.room);
  }
}

// The crown lock waits for the three feathers and for its clue, and says so until it has both.
TEST_F(Castle, ALockBearsAPadlockForAsLongAsItWaits) {
  for (const auto& [flags, waits] :
       std::vector<std::pair<std::string, bool>>{{"puzzlesolved6..10", true},
                                                 {"puzzlesolved6..10 puzzlesolved37", true},
                                                 {"puzzlesolved6..10 feather_hit1..3", true},
                                                 {"puzzlesolved6..10 puzzlesolved37 feather_hit1..3", false}}) {
    continueAt(kCastle, {"zoom8", flags});
    EXPECT_EQ(game->visible("lock.waiting"), waits) << flags;
  }
  // It goes as soon as the last feather is in, before the player's eyes.
  continueAt(kCastle, {"zoom8", "puzzlesolved6..10 puzzlesolved37 feather_hit1..2", {9}});
  game->use(9, "fanim.hit");
  EXPECT_FALSE(game->visible("lock.waiting"));
}

// The library's orb wakes the maze, in another close-up.
TEST_F(Castle, APadlockSeenThatGoesElsewhereFadesWhenItIsNextSeen) {
  continueAt(kCastle, {"zoom9", "puzzlesolved11..15"});
  EXPECT_TRUE(game->visible("mc9.waiting"));
  game->tap("downbtn");
  game->tap("zoom25");
  game->tap("mc25");
  game->tap("downbtn");
  enter("zoom9");
  EXPECT_TRUE(game->visible("mc9.waiting"));
  game->settle();
  EXPECT_FALSE(game->visible("mc9.waiting"));

  // Never seen, it is simply not there.
  continueAt(kCastle, {"main3", "puzzlesolved11..15 puzzlesolved38"});
  enter("zoom9");
  EXPECT_FALSE(game->visible("mc9.waiting"));
}

TEST_F(Castle, TheMazeWakesOnlyOnceItsSparkIsLit) {
  continueAt(kCastle, {"zoom9", "puzzlesolved11..15"});
  const Point start = game->find("player")->bounds().centre();
  game->wait(1000);
  EXPECT_EQ(game->find("player")->bounds().centre(), start);
  // Its arrows wait as a lock's controls do, and say what for.
  game->tap("S2");
  EXPECT_EQ(game->text("sayNote"), "The light in the maze sleeps. The crystal ball in this room wakes it.");
  EXPECT_EQ(game->find("player")->bounds().centre(), start);

  continueAt(kCastle, {"zoom9", "puzzlesolved11..15 puzzlesolved38"});
  game->wait(1000);
  EXPECT_LT(game->find("player")->bounds().centre().y, start.y);

  // An arrow shows that it is held for as long as it is, and the figure drifts its way meanwhile.
  const Point rest = game->find("player")->bounds().centre();
  const Point arrow = game->find("S2")->bounds().centre();
  game->press(arrow);
  game->wait(200);
  game->expect("S2 at 2 and S1 at 1");
  EXPECT_GT(game->find("player")->bounds().centre().x, rest.x);
  game->release(arrow);
  game->expect("S2 at 1");

  // A tap let go of before the next step still pushes the figure a little, and then lets go.
  const Point tapped = game->find("player")->bounds().centre();
  game->press(arrow);
  game->release(arrow);
  game->expect("S2 at 2");
  game->wait(300);
  game->expect("S2 at 1");
  EXPECT_GT(game->find("player")->bounds().centre().x, tapped.x);

  // Pressed against a wall, an arrow says how the light moves, as a press that moved it does not.
  EXPECT_FALSE(game->visible("sayNote"));
  const Point left = game->find("S1")->bounds().centre();
  for (int i = 0; i < 12; ++i) {
    game->press(left);
    game->release(left);
    game->wait(300);
  }
  game->wait(2000);
  const Point stuck = game->find("player")->position();
  game->tap("S1");
  EXPECT_EQ(game->find("player")->position(), stuck);
  EXPECT_EQ(game->text("sayNote"),
            "The light rises by itself. The arrows move it sideways: tap for a step, hold to keep it going.");
}

// What a player would try about the great door and on the way there answers: locked, empty, or what it wants.
TEST_F(Castle, TheDoorThePlateTheEmptiedBoxAndTheLanternAnswerATouch) {
  const struct {
    const char* view;
    const char* flags;
    const char* touched;
    const char* line;
  } cases[] = {
      {"zoom35", "", "kanim", "The great door is locked. Its keyhole wants a silver key with a crown."},
      {"zoom32", "", "kanim.hit", "Each keyhole is shaped for one gold key. Turn all four to open the chest below."},
      {"main3", "greenfeather", "boxempty", "The little box is empty now."},
      {"main4", "pinkfeather", "chestempty", "The chest is empty now."},
      {"main4", "redfeather", "boxempty", "The little box is empty now."},
      {"zoom26", "puzzlesolved16..20 puzzlesolved39", "clue26",
       "The four signs under the shield set the safe's four wheels."},
      {"main10", "", "lantern", "The lantern's flame burns behind its glass. Nothing is hidden in it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.touched);
    continueAt(kCastle, {c.view, c.flags});
    game->tap(c.touched);
    EXPECT_EQ(game->text("sayNote"), c.line);
  }
  continueAt(kCastle, {"main3", ""});
  game->expect("not boxempty shown");

  // The plate, the mirrors and the box at the edges of the door's close-up lead to theirs, for as long as those are
  // there.
  for (const auto& [touched, view] : {std::pair{"zoom32", "zoom32"}, std::pair{"zoom18", "zoom18"},
                                      std::pair{"zoom19", "zoom19"}, std::pair{"box", "zoom17"}}) {
    continueAt(kCastle, {"zoom35", ""});
    game->tap(touched);
    EXPECT_EQ(game->view(), view);
  }
  continueAt(kCastle, {"zoom35", "redmirror magicwand puzzlesolved58 puzzlesolved63"});
  game->expect("not zoom32 shown and not zoom18 shown and not zoom19 shown and not box shown");
}

// A glass or a key let go on what a close-up shows of the mirror or the plate that takes it is carried in there and
// used, as it is from the hall.
TEST_F(Castle, AGlassOrAKeyLetGoOnTheMirrorOrPlateAtTheEdgeOfACloseUpIsUsedThere) {
  const struct {
    const char* view;
    const char* flags;
    int item;
    const char* target;
    const char* used;
  } cases[] = {
      {"zoom32", "goldkey_hit1..4 redmirror", 16, "zoom19", "redmirror_hit"},
      {"zoom35", "redmirror", 16, "zoom19", "redmirror_hit"},
      {"zoom35", "blackmirror", 15, "zoom18", "blackmirror_hit"},
      {"zoom35", "goldkey1", 1, "zoom32", "goldkey_hit1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.target);
    continueAt(kCastle, {c.view, c.flags, {c.item}});
    game->use(c.item, c.target);
    EXPECT_EQ(game->view(), c.target);
    EXPECT_EQ(record().value(c.used, false), true);
  }
}

// Before a room's five charms are found, what wakes its clue says that they wake it; then it is gone.
TEST_F(Castle, ASleepingClueSaysThatTheRoomsCharmsWakeIt) {
  continueAt(kCastle, {"main3", ""});
  game->tap("orbsleep");
  EXPECT_EQ(game->text("sayNote"), "Something sleeps here until the five charms shown at the top left are found.");
  continueAt(kCastle, {"main3", "puzzlesolved11..15"});
  game->expect("not orbsleep shown");
}

}  // namespace
}  // namespace quorrel
