// The home office, continued from records written by hand for each step of its story.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

// Plays the home office from the first close-up to the ending, with most of the tests spent on the
// laptop, whose flags follow one another partly by touch and partly by time alone. Positions are
// made of a view, flags and items, as check and continueAt take them, and the strings of flags
// build up in the order of the story. Tests of timing use touch and count their own waits, while
// the others use tap, swap and settle. What a touch changes at once is checked before the wait,
// and what follows by itself after it.
constexpr int kHomeOffice = 1004;
const std::string kPaperTaken = "puzzlesolved1 screwdriver screwdriver_hit paper";
const std::string kPaperRead = kPaperTaken + " puzzlesolved2 clue1_saw";
const std::string kStickTaken = kPaperRead + " num1_Corrected pendrive";
const std::string kLaptopOn = kStickTaken + " pendrive_hit";
// Stops between two flags on purpose: num5_Corrected is left out, though play adds it by itself
// some time after num2_Corrected. Tests that continue from here therefore also cover a game left
// in that gap.
const std::string kCodeIn = kLaptopOn + " clue2_saw num2_Corrected";
const std::string kLaptopDone = kCodeIn + " num5_Corrected clue3_saw num3_Corrected num4_Corrected";
const std::string kKeyTaken = kLaptopDone + " puzzlesolved3 key";

class HomeOffice : public SavedGame {
 protected:
  // A swap moves for 0.7 s, and the tiles then rest for 0.4 s more.
  void swap(const char* first, const char* second) {
    tap({first, second});
    // The 1.2 s outlast the 1.1 s of glide and rest by a little, so the next swap is not ignored.
    game->wait(1200);
  }
  // Two presses on the first wheel and three on the third, which is right only while both still
  // stand at 1.
  void setTheCode() { tap({"cb1", "cb1", "cb3", "cb3", "cb3"}); }
  // A press and its release, with no time let pass.
  void touch(const std::string& path) {
    // Press and release share one point, so the gesture cannot become a drag.
    const Point at = game->find(path)->bounds().centre();
    game->press(at);
    game->release(at);
  }
};

TEST_F(HomeOffice, HintsFollowTheStoryAndAreFree) {
  // Seeing clue2_saw moves the hint on but not the meter, which stays at 54; the flags between
  // kCodeIn and kLaptopDone raise it from 63 to 81.
  check(kHomeOffice, {{{"main1", ""}, "0", "scene zoom1"},
                      {{"main1", "puzzlesolved1 screwdriver", {1}}, "9", "scene zoom2"},
                      {{"main1", kLaptopOn + " clue2_saw"}, "54", "scene zoom5"},
                      {{"main1", kLaptopDone}, "81", "scene zoom6"},
                      {{"main1", kKeyTaken, {4}}, "90", "scene zoom7"},
                      {{"zoom1", ""}, "0", "pointer desk", "", "main1"},
                      {{"zoom2", ""}, "0", "go-to zoom1", "", "main1"},
                      {{"zoom2", "puzzlesolved1 screwdriver", {1}}, "9", "item 1"},
                      {{"zoom3", kPaperTaken, {2}}, "27", "item 2", "", "main1"},
                      {{"zoom3", kPaperRead, {2}}, "36", "text 1"},
                      {{"zoom4", kLaptopOn}, "54", "go-to zoom5", "", "main1"},
                      {{"zoom5", kStickTaken, {3}}, "45", "item 3", "", "main1"},
                      {{"zoom5", kLaptopOn}, "54", "go-to zoom4"},
                      {{"zoom5", kLaptopOn + " clue2_saw"}, "54", "text 2"},
                      {{"zoom5", kCodeIn}, "63", "text 3"},
                      {{"zoom5", kLaptopDone}, "81", "go-to zoom6"},
                      {{"zoom6", kStickTaken, {3}}, "45", "go-to zoom4", "", "main1"},
                      {{"zoom6", kCodeIn}, "63", "go-to zoom5"},
                      {{"zoom6", kLaptopDone}, "81", "text 4"},
                      {{"zoom7", kCodeIn}, "63", "go-to zoom5", "", "main1"},
                      {{"zoom7", kLaptopDone}, "81", "go-to zoom6"},
                      {{"zoom7", kKeyTaken, {4}}, "90", "item 4"}});
}

TEST_F(HomeOffice, ThePaperIsReadByUnfoldingItAndTheHintThenLeadsToItsLock) {
  continueAt(kHomeOffice, {"zoom3", kPaperTaken, {2}});
  game->examine(2);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "pointer sheet");
  game->tap("sheet");
  EXPECT_TRUE(game->level().holds("clue1_saw"));
  // The same button now leaves the paper for the main view, since clue1_saw is held; before that
  // it only pointed at the sheet.
  game->tap("hint_btn");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(hintShowing(), "go-to zoom3");
}

TEST_F(HomeOffice, TheDrawerTakesThePaperAtTheSolvingPressAndOpensLater) {
  continueAt(kHomeOffice, {"zoom3", kPaperTaken, {2}});
  // These are the right eight presses, refused because this record lacks clue1_saw.
  tap({"b1", "b1", "b1", "b2", "b3", "b3", "b3", "b3"});
  EXPECT_FALSE(game->level().holds("num1_Corrected"));

  continueAt(kHomeOffice, {"zoom3", kPaperRead, {2}});
  tap({"b1", "b1", "b1", "b2", "b3", "b3", "b3"});
  // The eighth press is made by hand so that no time passes: the paper must be gone from the strip
  // while Numlock2 still stands at a1.
  const Point wheel = game->find("b3")->bounds().centre();
  game->press(wheel);
  game->release(wheel);
  EXPECT_TRUE(game->level().items().empty());
  game->expect("Numlock2 at a1");
  game->settle();
  game->expect("Numlock2 at a2");
}

TEST_F(HomeOffice, TheLaptopTakesItsCodeOnlyAfterThePaintingAndStartsItsWheelsAgain) {
  continueAt(kHomeOffice, {"zoom5", kLaptopOn});
  game->expect("kanim at a2");
  setTheCode();
  EXPECT_FALSE(game->level().holds("num2_Corrected"));
  // A look into zoom4 is all that is missing for the code to be taken. The way back also resets
  // the wheels, without which the second setTheCode would turn them too far.
  tap({"downbtn", "zoom4", "downbtn", "zoom5"});
  game->expect("c1 at 1 and c3 at 1");
  setTheCode();
  EXPECT_TRUE(game->level().holds("num2_Corrected"));
  game->settle();
  game->expect("kanim at a3 and num5_Corrected");
}

TEST_F(HomeOffice, TilesSwapOnlyWithANeighbourAndTheResetPutsThemBack) {
  continueAt(kHomeOffice, {"zoom5", kCodeIn});
  // The names are fixed places and the numbers are the tiles they show. From 3, 1, 4, 2 the swaps
  // further down give 1, 3, 4, 2, then 1, 2, 4, 3, then 1, 2, 3, 4, where every tile matches its
  // place. The places n1 and n4 do not touch, so the first swap changes nothing.
  const char* start = "n1 at 3 and n2 at 1 and n3 at 4 and n4 at 2";
  swap("n1", "n4");
  game->expect(start);
  swap("n1", "n2");
  game->expect("n1 at 1 and n2 at 3");
  game->tap("reset_btn");
  game->expect(start);
  tap({"textclue1", "textclue1"});
  EXPECT_TRUE(game->level().holds("clue3_saw"));
  swap("n1", "n2");
  swap("n2", "n4");
  swap("n3", "n4");
  EXPECT_TRUE(game->level().holds("num3_Corrected"));
  game->settle();
  game->expect("kanim at a4 and num4_Corrected");
}

// Play continued at a point of the laptop between two of its flags finds what the flags give.
// A swap glides for 0.7 s and the panel takes no touch for 0.4 s more; a second touch on the tile picked keeps it
// picked. The tiles come half a second after the code.
TEST_F(HomeOffice, TheTilesKeepTheirPickAndTheirTime) {
  continueAt(kHomeOffice, {"zoom5", kLaptopOn + " clue2_saw"});
  tap({"cb1", "cb1", "cb3", "cb3"});
  touch("cb3");
  // Checked at 450 and 550 ms, on either side of the half second.
  game->wait(450);
  game->expect("kanim at a2");
  game->wait(100);
  game->expect("kanim at 10-17");
  game->settle();

  touch("n1");
  touch("n1");
  touch("n2");
  game->expect("n1 at 1 and n2 at 3");
  // The exchange counts at once, but 1050 ms fall short of the 1.1 s, so the next two touches are
  // lost. The further 100 ms pass that limit, and the same two touches then swap.
  game->wait(1050);
  touch("n2");
  touch("n4");
  game->expect("n2 at 3 and n4 at 2");
  game->wait(100);
  touch("n2");
  touch("n4");
  game->expect("n2 at 2 and n4 at 3");
}

TEST_F(HomeOffice, TheLaptopShowsTheStateThatItsFlagsGive) {
  const struct {
    std::string flags, shows;
  } cases[] = {
      {kStickTaken, "kanim at a1"},
      {kCodeIn, "kanim at a3 and textclue1 shown and not textclue2 shown"},
      {kCodeIn + " clue3_saw", "kanim at a3 and textclue2 shown"},
      {kCodeIn + " num3_Corrected", "kanim at a4 and num4_Corrected"},
  };
  // Settling first matters for the last case, where num4_Corrected is not in the record and has to
  // follow from num3_Corrected.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    continueAt(kHomeOffice, {"zoom5", c.flags});
    game->settle();
    game->expect(c.shows);
  }
}

TEST_F(HomeOffice, TheSafeWaitsForTheLaptop) {
  // The same six presses are made on both records, so only the laptop's flags can decide whether
  // the safe opens.
  for (const std::string& flags : {kCodeIn, kLaptopDone}) {
    continueAt(kHomeOffice, {"zoom6", flags});
    tap({"b1", "b1", "b2", "b2", "b2", "b2"});
    EXPECT_EQ(game->level().holds("puzzlesolved3"), flags == kLaptopDone);
  }
}

TEST_F(HomeOffice, ThePaperLeavesOnceTheStickIsTakenAndAGameAfterTheKeyEnds) {
  // The record still lists item 2, the paper, and continuing the game has to drop it from the
  // strip.
  continueAt(kHomeOffice, {"main1", kStickTaken, {2, 3}});
  EXPECT_EQ(game->level().items(), std::vector{3});
  continueAt(kHomeOffice, {"zoom7", kKeyTaken + " key_hit"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

}  // namespace
}  // namespace quorrel
