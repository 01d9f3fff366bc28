// The guided tutorial in the study, continued from records written by hand for points of its game.
#include "display/LvxFile.h"
#include "drive/Script.h"
#include "levelflow/CataloguePages.h"
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kStudy = 1002;
// The guide has been skipped, so that only the game itself is met.
const std::string kAlone = "tutorvar clue2_saw ";
const std::string kToTheBook = "hammer hammer_hit book";
const std::string kToTheKey = kToTheBook + " clue1_saw puzzlesolved1 key";

class Study : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
  bool holds(const std::string& condition) { return game->level().holds(condition); }
  int step() { return game->find("bgtutor")->state(); }
  bool guided() { return game->visible("bgtutor"); }

  void openTheLock() {
    for (const char* wheel : {"n1", "n1", "n2", "n3", "n3", "n3"}) game->tap(wheel);
  }
  // From the crate's close-up with the hammer to the door's.
  void playOnToTheDoor() {
    game->use(1, "sanim");
    for (const char* path : {"sanim.pt1", "downbtn"}) game->tap(path);
    game->examine(2);
    for (const char* path : {"closeBtn", "zoom3"}) game->tap(path);
    openTheLock();
    for (const char* path : {"drawer.pt1", "downbtn"}) game->tap(path);
    if (game->visible("btnclickfun6")) game->tap("btnclickfun6");
    game->tap("zoom4");
  }
};

TEST_F(Study, ARecordContinuesWithItsMeterHintsAndWayBack) {
  check(kStudy, {{{"main1", kAlone}, "0", "scene zoom1", ""},
                 {{"main1", kAlone + "hammer", {1}}, "16", "scene zoom2", ""},
                 {{"main1", kAlone + kToTheBook, {2}}, "49", "scene zoom3", ""},
                 {{"main1", kAlone + kToTheKey, {3}}, "83", "scene zoom4", ""},
                 {{"zoom1", kAlone}, "0", "pointer hammer", "", "main1"},
                 {{"zoom1", kAlone + "hammer", {1}}, "16", "way-out downbtn"},
                 {{"zoom2", kAlone}, "0", "go-to zoom1", "", "main1"},
                 {{"zoom2", kAlone + "hammer", {1}}, "16", "item 1", ""},
                 {{"zoom2", kAlone + "hammer hammer_hit"}, "33", "pointer pt1", ""},
                 {{"zoom2", kAlone + kToTheBook, {2}}, "49", "way-out downbtn"},
                 {{"zoom3", kAlone + "hammer", {1}}, "16", "go-to zoom2", "", "main1"},
                 {{"zoom3", kAlone + kToTheBook, {2}}, "49", "item 2", ""},
                 {{"zoom3", kAlone + kToTheBook + " clue1_saw", {2}}, "66", "text 1", ""},
                 {{"zoom3", kAlone + kToTheBook + " clue1_saw puzzlesolved1"}, "66", "pointer pt1", ""},
                 {{"zoom3", kAlone + kToTheKey, {3}}, "83", "way-out downbtn"},
                 {{"zoom4", kAlone}, "0", "go-to zoom1", ""},
                 {{"zoom4", kAlone + kToTheBook, {2}}, "49", "go-to zoom3", "", "main1"},
                 {{"zoom4", kAlone + kToTheKey, {3}}, "83", "item 3", ""}});
}

TEST_F(Study, ARecordsItemsAreUsedWhereTheyBelongAndNowhereElse) {
  continueAt(kStudy, {"zoom2", kAlone + "hammer key", {1, 3}});
  game->use(3, "sanim");
  EXPECT_TRUE(holds("held 3 and sanim at a1 and not hammer_hit"));
  game->use(1, "sanim");
  EXPECT_TRUE(holds("hammer_hit and not held 1 and sanim at a2 and sanim.pt1 shown"));
  EXPECT_EQ(record()["hammer_hit"], true);

  continueAt(kStudy, {"zoom4", kAlone + kToTheKey, {3}});
  game->use(3, "hit");
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(game->text("score"), "5000");
}

TEST_F(Study, TheBookLeavesTheStripWhenTheLockOpensAndItsHintLeadsToTheDesk) {
  continueAt(kStudy, {"main1", kAlone + kToTheBook, {2}});
  game->examine(2);
  EXPECT_TRUE(holds("clue1_saw and not innerhand shown"));
  game->tap("hint_btn");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(hintShowing(), "go-to zoom3");
  EXPECT_TRUE(game->visible("i1"));

  game->tap("zoom3");
  openTheLock();
  EXPECT_TRUE(holds("puzzlesolved1 and not held 2 and drawer.pt1 shown"));
}

// A record that holds the book with the key already taken keeps it until the book has been read once more.
TEST_F(Study, ABookHeldWithTheKeyLeavesOnlyAsItsPagesClose) {
  continueAt(kStudy, {"main1", kAlone + kToTheKey, {2, 3}});
  EXPECT_EQ(game->level().items(), (std::vector{2, 3}));
  game->examine(2);
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), (std::vector{3}));
  EXPECT_EQ(game->view(), "main1");
}

TEST_F(Study, AnUnlockedDoorEndsTheLevelWhereverTheGameWasLeft) {
  for (const char* view : {"main1", "zoom4"}) {
    continueAt(kStudy, {view, kAlone + kToTheKey + " goldkey_hit"});
    game->settle();
    EXPECT_EQ(game->view(), "cong") << view;
  }
}

// The step that a continued game shows: in the room by the marks, in a close-up by what it holds.
TEST_F(Study, AContinuedGuideFindsItsStep) {
  const std::pair<Position, int> cases[] = {
      {{"main1", "tutorvar"}, 1},
      {{"main1", "tutorvar hammer", {1}}, 4},
      {{"main1", "tutorvar hammer puzzlesolved20", {1}}, 5},
      {{"main1", "tutorvar hammer puzzlesolved20..23", {1}}, 7},
      {{"main1", "tutorvar hammer puzzlesolved20..24", {1}}, 8},
      {{"main1", "tutorvar hammer puzzlesolved20..26", {1}}, 10},
      {{"main1", "tutorvar puzzlesolved20..28 " + kToTheBook, {2}}, 13},
      {{"main1", "tutorvar puzzlesolved20..28 clue1_saw " + kToTheBook, {2}}, 14},
      // The crate open and the book still in it; the book read after a visit to the desk; the drawer open and the
      // key still in it.
      {{"main1", "tutorvar hammer hammer_hit puzzlesolved20..27"}, 11},
      {{"main1", "tutorvar puzzlesolved20..29 clue1_saw " + kToTheBook, {2}}, 14},
      {{"main1", "tutorvar puzzlesolved20..29 clue1_saw puzzlesolved1 " + kToTheBook}, 20},
      {{"main1", "tutorvar puzzlesolved20..29 puzzlesolved17 " + kToTheKey, {3}}, 17},
      {{"main1", "tutorvar puzzlesolved17..29 " + kToTheKey, {3}}, 18},
      {{"zoom1", "tutorvar"}, 2},
      {{"zoom1", "tutorvar hammer", {1}}, 3},
      {{"zoom2", "tutorvar hammer puzzlesolved20..24", {1}}, 9},
      {{"zoom2", "tutorvar hammer hammer_hit puzzlesolved20..27"}, 11},
      {{"zoom3", "tutorvar puzzlesolved20..28 clue1_saw " + kToTheBook, {2}}, 15},
      {{"zoom4", "tutorvar puzzlesolved17..29 " + kToTheKey, {3}}, 21},
  };
  for (const auto& [position, expected] : cases) {
    SCOPED_TRACE(position.view + ": " + position.flags);
    continueAt(kStudy, position);
    EXPECT_TRUE(guided());
    EXPECT_TRUE(game->touchable("skiptutor"));
    EXPECT_FALSE(game->visible("tutorpanel"));
    EXPECT_EQ(step(), expected);
  }
}

TEST_F(Study, TheWelcomeComesBackUntilItIsConfirmed) {
  continueAt(kStudy, {"zoom1", ""});
  EXPECT_TRUE(game->visible("tutorpanel"));
  EXPECT_FALSE(guided());
  EXPECT_THROW(game->tap("pt1"), DriveError);
  game->tap("tutornext");
  game->tap("btnok");
  EXPECT_EQ(record()["tutorvar"], true);
  EXPECT_EQ(step(), 2);
}

TEST_F(Study, TheGuideLetsTouchesThroughItsBubbles) {
  continueAt(kStudy, {"main1", "tutorvar hammer", {1}});
  ASSERT_EQ(step(), 4);
  game->tap(Point{300, 260});  // the desk, below the bubble
  EXPECT_EQ(game->view(), "zoom3");
}

// The name of an item that has just come into the strip is still to be read while the guide speaks of it.
TEST_F(Study, TheGuideNeverCoversTheNameOfAnItem) {
  start();
  std::istringstream script(readScript(QUORREL_SOURCE_DIR "/levels/tutorial1002/guided.txt"));
  int named = 0;
  for (std::string line; std::getline(script, line) && game->view() != "cong";) {
    if (line.empty() || line.starts_with('#')) continue;
    game->run(line);
    const Clip *name = game->find("itemName"), *bubble = game->find("bgtutor.speech");
    if (!name || !bubble) continue;
    ++named;
    EXPECT_FALSE(bubble->hitTest(*name)) << line << ": " << game->text("bgtutor.speech");
  }
  EXPECT_GT(named, 0) << "the guided game names an item while it is held";
}

TEST_F(Study, OnlyTheStepsThatTheMomentsChooseAreShown) {
  // Back from the stool without the hammer.
  continueAt(kStudy, {"zoom1", "tutorvar"});
  game->tap("downbtn");
  EXPECT_EQ(step(), 2);

  // The hint in the room points at the crate from whatever step.
  continueAt(kStudy, {"main1", "tutorvar hammer", {1}});
  EXPECT_EQ(step(), 4);
  game->tap("hint_btn");
  EXPECT_EQ(step(), 8);
  EXPECT_EQ(record()["puzzlesolved24"], true);
}

TEST_F(Study, SkippingEndsTheGuideForTheRestOfTheGame) {
  for (const Position& position : {Position{"main1", "tutorvar"}, Position{"zoom2", "tutorvar hammer", {1}},
                                   Position{"zoom4", "tutorvar puzzlesolved17..29 " + kToTheKey, {3}}}) {
    SCOPED_TRACE(position.view);
    continueAt(kStudy, position);
    game->tap("skiptutor");
    EXPECT_FALSE(guided());
    EXPECT_EQ(record()["clue2_saw"], true);
    EXPECT_EQ(record()["tutorvar"], true);
    game->tap("hint_btn");
    if (position.view != "main1") game->tap("downbtn");
    EXPECT_FALSE(guided());
  }
  game->tap("zoom4");
  game->use(3, "hit");
  EXPECT_EQ(game->view(), "cong");

  // The next game starts the guide again.
  game->tap("playagnbtn");
  if (game->visible("advert")) watchAdvert();
  game->tap("playbtn");
  EXPECT_TRUE(game->visible("tutorpanel"));
  EXPECT_EQ(record()["clue2_saw"], nullptr);
}

TEST_F(Study, TheFirstHandInTheCrateIsShownTwiceAndLaterOnesOnce) {
  continueAt(kStudy, {"zoom2", "tutorvar hammer puzzlesolved20..25", {1}});
  game->tap("hint_btn");
  EXPECT_EQ(step(), 10);
  EXPECT_TRUE(holds("ak2 == 2"));
  game->tap("hint_btn");
  EXPECT_TRUE(holds("ak2 == 3"));
}

// A replay that is cut short must not leave every later hand to repeat itself.
TEST_F(Study, ACutShortReplayLeavesTheLaterHandsAlone) {
  continueAt(kStudy, {"zoom2", "tutorvar hammer puzzlesolved20..25", {1}});
  tapWithoutWaiting("hint_btn");
  game->wait(1200);  // the first hand has ended, and its replay is on its way
  ASSERT_TRUE(holds("ak2 == 1"));
  game->tap("downbtn");  // the replay ends out of sight, in the room
  ASSERT_TRUE(holds("ak2 == 1"));

  game->tap("zoom2");
  playOnToTheDoor();
  ASSERT_EQ(step(), 21);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "item 3");
  EXPECT_TRUE(game->level().inputOn());
  game->use(3, "hit");
  EXPECT_EQ(game->view(), "cong");
}

// The key's turn and the door are the way out: a game left while they play shows them again when it is continued.
TEST_F(Study, AGameLeftAsTheKeyTurnsOpensTheDoorAgainWhenContinued) {
  continueAt(kStudy, {"zoom4", kAlone + kToTheKey, {3}}, {{"effectsoundoff", true}});
  dragByHand("mcContainer.i1", "hit");
  game->wait(400);
  ASSERT_EQ(record()["goldkey_hit"], true);
  leaveAndContinue(kStudy);
  game->settle();
  const auto heard = game->state()["sounds"].get<std::vector<std::string>>();
  EXPECT_THAT(heard, testing::IsSupersetOf({"key", "dooropen"}));
  EXPECT_EQ(game->view(), "cong");
}

// Whatever the order in which the player takes the steps, the guide goes on from where they have got to: it never
// comes back to a step that is done, nor asks in a close-up for what only another view holds.
TEST_F(Study, TheGuideNeverGoesBackToAStepThatIsDone) {
  struct Move {
    std::string line;
    int step;
    std::string says = {};  // the start of the bubble's line, where it matters
  };
  const struct {
    const char* order;
    Position from;
    std::vector<Move> moves;
  } orders[] = {
      {"the bulb pressed in the crate rather than in the room",
       {"main1", "tutorvar hammer puzzlesolved20..23", {1}},
       {{"tap zoom2", 9}, {"tap hint_btn", 10}, {"tap downbtn", 10, "Watch the hand"}, {"tap zoom2", 10}}},
      {"the Next steps passed over on the way to the crate",
       {"main1", "tutorvar hammer", {1}},
       {{"tap zoom2", 9}, {"tap hint_btn", 10}, {"tap downbtn", 10}, {"tap zoom2", 10}}},
      {"the crate entered after the room's bulb",
       {"main1", "tutorvar hammer", {1}},
       {{"tap btnnext", 5}, {"tap btnnext1", 6}, {"tap btnnext2", 7}, {"tap hint_btn", 8}, {"tap zoom2", 9}}},
      {"the bulb pressed at the desk, which shows the crate in the room",
       {"main1", "tutorvar hammer puzzlesolved20..23", {1}},
       {{"tap zoom3", 7}, {"tap hint_btn", 8}, {"tap zoom2", 9}}},
      {"the hammer used on the crate in the room, before any Next",
       {"main1", "tutorvar hammer", {1}},
       {{"drop 1 on the crate", 11}, {"tap downbtn", 11, "The boards are off!"}, {"tap zoom3", 11, "Step back"}}},
      {"the desk seen before the book is read",
       {"main1", "tutorvar puzzlesolved20..28 " + kToTheBook, {2}},
       {{"tap zoom3", 15}, {"tap downbtn", 13}, {"examine 2", 14}, {"tap closeBtn", 14, "Now you know the code"}}},
      {"the book read in the crate",
       {"zoom2", "tutorvar hammer hammer_hit puzzlesolved20..27"},
       {{"tap sanim.pt1", 12},
        {"examine 2", 14},
        {"tap closeBtn", 14, "Step back with the arrow below, then tap the desk."},
        {"tap downbtn", 14, "Now you know the code"}}},
      {"the other close-ups visited before the stool",
       {"main1", "tutorvar"},
       {{"tap zoom2", 1, "Step back with the arrow below, then tap the stool."},
        {"tap downbtn", 1, "Tap the stool"},
        {"tap zoom1", 2},
        {"tap downbtn", 2, "There is a hammer"},
        {"tap zoom4", 2, "Step back with the arrow below, then tap the stool."}}},
      {"the door visited before the key",
       {"main1", "tutorvar puzzlesolved20..28 " + kToTheBook, {2}},
       {{"tap zoom4", 13, "A book!"}}},
      {"the door visited with the drawer open",
       {"zoom3", "tutorvar puzzlesolved20..29 clue1_saw puzzlesolved1 " + kToTheBook},
       {{"tap downbtn", 20}, {"tap zoom4", 20, "Step back with the arrow below, then tap the desk."}}},
      {"the whole escape after a hammer used without a second press of the bulb",
       {"zoom2", "tutorvar hammer puzzlesolved20..25", {1}},
       {{"use 1 sanim", 11},
        {"tap downbtn", 11},
        {"tap zoom2", 11},
        {"tap sanim.pt1", 12},
        {"tap downbtn", 13},
        {"examine 2", 14},
        {"tap closeBtn", 14},
        {"tap zoom3", 15},
        {"tap n1", 15},
        {"tap n1", 15},
        {"tap n2", 15},
        {"tap n3", 15},
        {"tap n3", 15},
        {"tap n3", 20},
        {"tap drawer.pt1", 16},
        {"tap downbtn", 17},
        {"tap btnclickfun6", 18},
        {"tap zoom4", 21}}},
  };
  for (const auto& [order, from, moves] : orders) {
    SCOPED_TRACE(order);
    continueAt(kStudy, from);
    for (const Move& move : moves) {
      if (move.line == "drop 1 on the crate") {
        const Point crate{577, 411}, slot = game->find("mcContainer.i1")->bounds().centre();
        game->press(slot);
        game->move(crate);
        game->release(crate);
        game->settle();
      } else {
        game->run(move.line);
      }
      EXPECT_EQ(step(), move.step) << move.line;
      if (!move.says.empty()) {
        EXPECT_THAT(game->text("bgtutor.speech"), testing::StartsWith(move.says)) << move.line;
      }
    }
  }
}

// The boards are off once the crate's opening has ended, not while it plays.
TEST_F(Study, TheStepAfterAnOpeningWaitsForItsEnd) {
  continueAt(kStudy, {"zoom2", "tutorvar hammer puzzlesolved20..26", {1}});
  dragByHand("mcContainer.i1", "sanim");
  game->wait(300);
  ASSERT_TRUE(holds("hammer_hit and not sanim at a2"));
  EXPECT_EQ(step(), 10);
  game->settle();
  EXPECT_EQ(step(), 11);
}

// The guide's own hand makes way for a hint's, so that two never point at once.
TEST_F(Study, TheGuidesHandMakesWayForAHint) {
  for (const Position& position : {Position{"main1", "tutorvar"}, Position{"zoom1", "tutorvar"},
                                   Position{"main1", "tutorvar puzzlesolved20..28 " + kToTheBook, {2}},
                                   Position{"main1", "tutorvar puzzlesolved20..29 clue1_saw " + kToTheBook, {2}}}) {
    SCOPED_TRACE(position.view + ": " + position.flags);
    continueAt(kStudy, position);
    EXPECT_TRUE(game->visible("bgtutor.pointer"));
    game->tap("hint_btn");
    ASSERT_NE(hintShowing(), "none");
    EXPECT_FALSE(game->visible("bgtutor.pointer"));
  }
}

// A game left at any point of the guided script and continued finds the step that it was left at; only a press on
// the key, which a game left does not keep, is asked for again.
TEST_F(Study, AGameContinuedAtEveryStepOfTheGuideKeepsItsStep) {
  start();
  std::istringstream script(readScript(QUORREL_SOURCE_DIR "/levels/tutorial1002/guided.txt"));
  int continued = 0;
  for (std::string line; std::getline(script, line) && game->view() != "cong";) {
    // What the script expects holds of the game played without a break, which its own test plays.
    if (line.empty() || line.starts_with('#') || line.starts_with("expect")) continue;
    game->run(line);
    // Not halfway through a touch, nor in the book, which a game continues from the view it was opened in, nor while
    // the wheels are being set, which start again as their view is entered.
    if (line.starts_with("press") || line.starts_with("move") || line.starts_with("tap n") || !guided() ||
        game->view() == "iner1") {
      continue;
    }
    SCOPED_TRACE(line);
    const int left = step();
    const std::string view = game->view();
    leaveAndContinue(kStudy);
    ++continued;
    EXPECT_EQ(game->view(), view);
    EXPECT_TRUE(guided());
    EXPECT_EQ(step(), left == 22 ? 21 : left);
  }
  EXPECT_EQ(game->view(), "cong");
  EXPECT_GE(continued, 20) << "the guide's steps from the first to the key";
}

// A new player's first level: the first cell of the catalogue, which shows the study, and whose end leads on to the
// next tutorial.
TEST_F(Study, ANewPlayerStartsHereAndGoesOnToTheNextTutorial) {
  game.emplace(DriverOptions{folder.path(), QUORREL_CONTENT_DIR, settings});
  for (int waited = 0; waited < 100 && !game->visible("Titlecontinue"); ++waited) game->wait(100);
  game->tap("Titlecontinue");
  ASSERT_EQ(screen(), Screen::Catalogue);
  EXPECT_EQ(static_cast<CellMark>(game->find("L1002.mc")->state()), CellMark::LastEntered);
  EXPECT_TRUE(LvxFile::load(read(QUORREL_CONTENT_DIR "/thumbnails.lvx"))->findClass("Level1002"));

  game->tap("L1002");
  for (int waited = 0; waited < 100 && game->view() != "start"; ++waited) {
    game->wait(100);
    if (game->visible("ad_close")) game->tap("ad_close");
  }
  game->tap("playbtn");
  game->runScript("tap tutornext\ntap btnok\ntap skiptutor");
  game->runScript("tap zoom1\ntap pt1\ntap downbtn\ntap zoom2");
  playOnToTheDoor();
  game->use(3, "hit");
  ASSERT_EQ(game->view(), "cong");
  game->tap("next_level");
  EXPECT_EQ(game->shell().ssst(), 1003);
}

}  // namespace
}  // namespace quorrel
