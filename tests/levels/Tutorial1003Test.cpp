// The office, continued from records written by hand for each point of its chain of tasks.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

// Drives the office level through its whole chain of tasks, from the first hint to the ending
// view. Each test hands a view, a string of flags and sometimes the items in hand to continueAt or
// check, then taps, drops or waits and looks at the view, the flags held and the strip. The flag
// strings grow out of one another, so a position late in the chain carries what came before it.
// Each continueAt starts from its own record, so a test can play several unrelated positions in
// turn.
constexpr int kOffice = 1003;
// Each string below adds to the one above it, so a flag changed here reaches them all. They must
// stay in this order, since strings at namespace scope are built from top to bottom.
const std::string kBoardReady = "puzzlesolved1 puzzlesolved2 cluepaper key key_hit paper";
const std::string kClueSeen = kBoardReady + " paper_hit paper_hit2 hitsolved clue1_saw";
const std::string kHandleTaken = kClueSeen + " puzzlesolved3 handle";
const std::string kPaperTaken = kHandleTaken + " handle_hit paperclue";
const std::string kPaperRead = kPaperTaken + " puzzlesolved4";

class Office : public SavedGame {
 protected:
  // Each wheel starts at 1 and turns up to 3, 5, 2 and 6.
  void setTheWheels() { tap({"up1", "up1", "up2", "up2", "up2", "up2", "up3", "up4", "up4", "up4", "up4", "up4"}); }
  // Lets no time pass of its own, so that a caller can measure waits from the moment of release.
  // Both the item and the target must be on screen, as the result of find is used unchecked.
  void dropWithoutWaiting(int item, const char* path) {
    const Point target = game->find(path)->bounds().centre();
    game->press(game->find(("i" + std::to_string(item)).c_str())->bounds().centre());
    game->move(target);
    game->release(target);
  }
};

TEST_F(Office, HintsFollowTheChainAndAreFree) {
  // Not every flag raises the meter: key_hit leaves it at 14, and paper_hit2 leaves it at 29.
  check(kOffice, {{{"main1", ""}, "0", "scene zoom1"},
                  {{"main1", kClueSeen}, "58", "scene zoom5"},
                  {{"zoom1", ""}, "0", "pointer casket", "", "main1"},
                  {{"zoom2", "puzzlesolved2"}, "0", "pointer pt1", "", "main1"},
                  {{"zoom3", ""}, "0", "go-to zoom2", "", "main1"},
                  {{"zoom3", "puzzlesolved2 key", {2}}, "14", "item 2"},
                  {{"zoom3", "puzzlesolved2 key key_hit"}, "14", "pointer pt1"},
                  {{"zoom4", "puzzlesolved2 key key_hit paper", {3}}, "29", "item 3", "", "main1"},
                  {{"zoom4", "puzzlesolved2 key key_hit paper paper_hit2"}, "29", "go-to zoom1"},
                  {{"zoom4", kClueSeen}, "58", "go-to zoom5"},
                  {{"zoom5", kBoardReady, {1, 3}}, "43", "go-to zoom4"},
                  {{"zoom5", kClueSeen}, "58", "text 1", "", "main1"},
                  {{"zoom6", kClueSeen}, "58", "go-to zoom5"},
                  {{"zoom6", kHandleTaken, {4}}, "73", "item 4", "", "main1"},
                  {{"zoom7", kPaperTaken, {5}}, "87", "item 5"},
                  {{"zoom7", kPaperRead, {5}}, "87", "text 2", "", "main1"}});
}

TEST_F(Office, TheHintInThePaperPutsItBackAndLeadsToTheDoor) {
  continueAt(kOffice, {"zoom6", kPaperTaken, {5}});
  game->examine(5);
  EXPECT_FALSE(game->level().slotOf(5)->inputEnabled()) << "it is out of the strip";
  game->tap("hint_btn");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_TRUE(game->visible("i1") && game->level().slotOf(5)->inputEnabled());
  EXPECT_EQ(hintShowing(), "go-to zoom7");
}

TEST_F(Office, ThePapersGoOnTheBoardInEitherOrderAndTheClueFollowsTheSecond) {
  continueAt(kOffice, {"zoom4", kBoardReady, {1, 3}});
  game->use(3, "board");
  game->tap("downbtn");
  game->tap("zoom4");
  game->expect("i2 at 2 and i1 at 1 and board at 1");
  // The clue must come between 400 and 600 ms after this drop; a drop that used up time itself
  // would blur both bounds.
  dropWithoutWaiting(1, "board");
  game->wait(400);
  EXPECT_FALSE(game->level().holds("clue1_saw"));
  game->wait(200);
  EXPECT_TRUE(game->level().holds("clue1_saw"));
  EXPECT_TRUE(game->level().items().empty());
}

TEST_F(Office, TheWheelsOpenOnlyOnceTheBoardIsReadAndStartAgainOnEachVisit) {
  continueAt(kOffice, {"zoom5", kBoardReady, {1, 3}});
  setTheWheels();
  EXPECT_FALSE(game->level().holds("puzzlesolved3"));
  // Going out and in again must bring the wheels back to 1, because setTheWheels counts its
  // presses from there.
  game->tap("downbtn");
  game->tap("zoom5");
  game->expect("N1 at 1 and N2 at 1 and N3 at 1 and N4 at 1");

  continueAt(kOffice, {"zoom5", kClueSeen});
  setTheWheels();
  EXPECT_TRUE(game->level().holds("puzzlesolved3"));
  game->tap("Numlock2.pt1");
  EXPECT_EQ(game->level().items(), std::vector{4});
}

TEST_F(Office, TheKeypadWaitsForThePaperToBeReadAndClearsAtTheFourthPress) {
  continueAt(kOffice, {"zoom7", kPaperTaken, {5}});
  game->tap("k4");
  EXPECT_EQ(game->text("display"), "") << "its keys type nothing until the paper is read";
  game->examine(5);
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "zoom7");
  tap({"k1", "k2", "k3"});
  EXPECT_EQ(game->text("display"), "123");
  // The fourth press only clears: had it also typed, the display would read 4, and the three keys
  // that follow would not start a new entry.
  game->tap("k4");
  EXPECT_EQ(game->text("display"), "");
  tap({"k4", "k7", "k1"});
  EXPECT_EQ(game->view(), "cong");
}

// Every record that the keypad has accepted goes on to the escape, wherever it was made.
TEST_F(Office, AGameRecordedAfterTheKeypadEnds) {
  for (const char* view : {"main1", "zoom7", "zoom3"}) {
    SCOPED_TRACE(view);
    continueAt(kOffice, {view, kPaperRead + " num4_Corrected", {5}});
    // A record may reach the ending as soon as it is continued; otherwise one step back has to
    // lead there.
    if (game->view() != "cong") game->tap("downbtn");
    EXPECT_EQ(game->view(), "cong");
  }
}

}  // namespace
}  // namespace quorrel
