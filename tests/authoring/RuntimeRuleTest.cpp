#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "authoring/SampleCopy.h"
#include "drive/Driver.h"
#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

// The sample's walkthrough as far as the key, which is then held beside the paper.
constexpr const char* kToTheKey =
    "tap zoom1\ntap box\ntap box.pt1\nexamine 1\ntap closeBtn\ntap downbtn\ntap zoom2\ntap N1\ntap N3\ntap N3\n"
    "tap A.pt1";

// Each rule of the runtime that every level meets, played in a copy of the sample changed to show it.
class RuntimeRule : public testing::Test, public SampleCopy {
 protected:
  Driver& play(const Edits& edits) {
    change(edits);
    pack();
    driver = std::make_unique<Driver>(DriverOptions{data.path(), QUORREL_CONTENT_DIR});
    driver->open(kLevel, Driver::Opening::New);
    return *driver;
  }

  std::unique_ptr<Driver> driver;
};

// A hotspot with a condition of its own shows only while both that and its close-up's rule hold: the door, which
// nothing hides, opens to a touch only once the key is in hand, and the door drawn in the room leads nowhere before.
TEST_F(RuntimeRule, AWayInShowsOnlyWhileItsOwnConditionHoldsToo) {
  Driver& game =
      play({{"    camera: door\n    index: 3\n", "    camera: door\n    index: 3\n    hotspot: {when: key_taken1}\n"}});
  EXPECT_FALSE(game.visible("zoom3"));
  game.tap(Point{590, 330});
  EXPECT_EQ(game.view(), "main1");
  game.runScript(kToTheKey);
  game.tap("downbtn");
  EXPECT_TRUE(game.visible("zoom3"));
  game.tap("zoom3");
  EXPECT_EQ(game.view(), "zoom3");
}

// A close-up's object that names a room as its twin acts there as in its own view, by the same flag: the box opens and
// shuts by its lid in the room and gives up the paper there, the close-up shows it as the room left it, and what the
// twin takes a touch on never also leads in.
TEST_F(RuntimeRule, ATwinActsInTheViewThatItNamesAsItDoesInItsOwn) {
  Driver& game =
      play({{"box: {kind: ToggleProp, prop: box, flag: open1, states: 20, offers: 1}",
             "box: {kind: ToggleProp, prop: box, flag: open1, touch: mc, states: 20, offers: 1, twin: main1}"}});
  game.tap("box.mc");
  EXPECT_EQ(game.view(), "main1");
  game.expect("open1 and box at a2");
  game.tap("box.mc");
  game.expect("not open1 and box at a1");
  game.tap("zoom1");
  EXPECT_EQ(game.view(), "zoom1");
  game.tap("box");
  game.expect("open1");
  game.tap("downbtn");
  game.expect("box at a2 and box.pt1 shown");
  game.tap("box.pt1");
  EXPECT_EQ(game.view(), "main1");
  game.expect("paper_taken1");
}

// A free roll bears the price like any roll not yet bought, and loses it as its press opens it for nothing, so that
// no price stands beside a hint that cost none; the price comes back with the view, since nothing was bought.
TEST_F(RuntimeRule, AFreeRollLosesItsPriceAtThePressThatOpensIt) {
  Driver& game = play({{"    hidden: paper_taken1\n", "    hidden: paper_taken1\n    roll: {number: 2, note: 1}\n"}});
  const int coins = game.shell().coins();
  game.tap("zoom1");
  ASSERT_TRUE(game.visible("hint2.reduced"));
  game.tap("hint2.icon");
  EXPECT_EQ(game.find("hint2")->state(), 2);
  EXPECT_FALSE(game.visible("hint2.reduced"));
  game.tap("hint2.icon");
  EXPECT_EQ(game.find("hint2")->state(), 1);
  EXPECT_FALSE(game.visible("hint2.reduced"));
  EXPECT_EQ(game.shell().coins(), coins);
  game.runScript("tap downbtn\ntap zoom1");
  EXPECT_TRUE(game.visible("hint2.reduced"));
}

// An item that has an inner view of its own, touched in the strip while another's is shown, opens nothing there: the
// player leaves that view by closing it, and a hint that points at it there glows the way out first. Nor can it be
// dragged out over that view. A level may let it take that one's place, or be dragged there as any other item.
TEST_F(RuntimeRule, AnItemTouchedOverAnotherItemsInnerViewOpensNothingUnlessTheLevelSays) {
  const Edits secondPaper = {
      {"  2: {name: key", "  3: {name: note, flag: note_taken1, part: items/paper, view: iner2}\n  2: {name: key"},
      {"    steps: set clue1_saw\n    hints: [goto zoom2 id 3]\n",
       "    steps: [set clue1_saw, give 3]\n    hints: [item 3 id 3]\n"},
      {"  # After the shell",
       "  iner2:\n    scene: [{part: stages/examine, with: {item: {part: items/paper}}}]\n\n  # After"}};
  const struct {
    const char* option;
    bool anywhere, drags;
  } levels[] = {
      {"", false, false}, {"examine anywhere: true\n", true, true}, {"drag over inner views: true\n", false, true}};
  for (const auto& each : levels) {
    SCOPED_TRACE(each.option);
    Edits edits = secondPaper;
    edits.push_back({"level: 25\n", "level: 25\n" + std::string(each.option)});
    Driver& game = play(edits);
    game.runScript("tap zoom1\ntap box\ntap box.pt1\nexamine 1");
    ASSERT_EQ(game.view(), "iner1");
    game.tap("hint_btn");
    game.settle();
    const Json hint = game.state()["hint"];
    ASSERT_FALSE(hint.is_null());
    const std::string kind = hint["kind"], target = hint["target"];
    EXPECT_EQ(kind, "item");
    EXPECT_TRUE(each.anywhere ? target.find("mcContainer.i") != std::string::npos : target.ends_with("closeBtn"))
        << target;

    const Point slot = game.level().inventory.slotOf(3)->bounds().centre();
    game.press(slot);
    game.move({300, 240});
    EXPECT_EQ(game.level().itemUse.dragging(), each.drags);
    game.release({300, 240});
    game.settle();
    EXPECT_EQ(game.view(), "iner1");

    game.examine(3);
    EXPECT_EQ(game.view(), each.anywhere ? "iner2" : "iner1");
    game.tap("closeBtn");
    EXPECT_EQ(game.view(), "zoom1");
    EXPECT_EQ(game.level().items(), (std::vector{1, 3}));
  }
}

// A line stands low, high or at the top: the first place clear of the touch that called for it, over the least of the
// props that take touches, unless its view pins it. Here a touch on a plaque on the wall shows it.
TEST_F(RuntimeRule, ALineStandsClearOfItsTouchAndOfPropsUnlessItsViewPinsIt) {
  // The high place lies over the top of the room's door, so what pushes a line up here sends it to the top.
  constexpr double kLow = 392, kTop = 72;
  const std::string plaque =
      "    hints: [scan]\n    objects:\n      plaque: {at: [420, %], area: [-10, -10, 20, 20], "
      "click: say unread}\n";
  const auto at = [&](int y) {
    std::string text = plaque;
    return text.replace(text.find('%'), 1, std::to_string(y));
  };
  const std::string mat = "      mat: {at: [420, 396], area: [-120, -18, 240, 36], click: say unread}\n";
  const struct {
    const char* what;
    int plaqueY;
    std::string more, pin;
    double stands;
  } cases[] = {
      {"over nothing", 200, "", "", kLow},
      {"called from the low place", 392, "", "", kTop},
      {"over a prop", 200, mat, "", kTop},
      {"pinned over the touch", 392, "", "    line at: low\n", kLow},
      {"pinned over a prop", 200, mat, "    line at: low\n", kLow},
  };
  for (const auto& each : cases) {
    Driver& game = play({{"    hints: [scan]\n", at(each.plaqueY) + each.more + each.pin}});
    game.tap(Point{420, static_cast<double>(each.plaqueY)});
    ASSERT_EQ(game.text("sayNote.txt"), "Read the paper first.") << each.what;
    EXPECT_EQ(game.find("sayNote")->position().y, each.stands) << each.what;
  }
}

// A line keeps clear of the padlock that a lock wears while it waits, as of a control: called from the low place beside
// the lock, it leaves the high place over the padlock for the top, said once or again with its count.
TEST_F(RuntimeRule, ALineKeepsClearOfAWaitingPadlock) {
  // The lock's close-up magnifies the dresser: this spot lies just below its plate, at the height of the low place.
  Driver& game = play({{"    hidden: key_taken1\n    objects:\n",
                        "    hidden: key_taken1\n    objects:\n"
                        "      plaque: {at: [350, 313], area: [-2, -2, 4, 4], click: say unread}\n"}});
  game.runScript("tap zoom2");
  const Rect padlock = game.find("lock.waiting")->bounds();
  for (int times = 1; times <= 2; ++times) {
    game.tap("plaque");
    ASSERT_EQ(game.text("sayNote"), "Read the paper first.");
    Rect line = game.find("sayNote.pill")->bounds();
    if (times > 1) line = line.united(game.find("sayNote.again")->bounds());
    EXPECT_FALSE(line.overlaps(padlock)) << "said " << times << " times";
    EXPECT_EQ(game.find("sayNote")->position().y, 72) << "said " << times << " times";
  }
}

// A board whose moves wait keeps, with `marks`, both tiles of a move marked until it is shown, marks a tile pressed
// meanwhile until a later move takes it, and lets go of the selected tile only when a move would be shown. Without
// `marks` every selection goes at once.
TEST_F(RuntimeRule, ABoardThatKeepsMarksMarksWhatIsPressedWhileAMoveWaits) {
  const std::string codeLock =
      "{kind: CodeLock, part: locks/wheels, on: dresser.lock, faces: [star, moon, leaf], "
      "answer: [2, 1, 3],";
  const std::string board =
      "{kind: TileSwapPuzzle, part: locks/picture-tiles, picture: clues/seascape, columns: 3, "
      "size: 30, on: dresser.lock, start: [2, 1, 4, 3, 5, 6], answer: [1, 2, 3, 4, 5, 6], "
      "pressed: [], delay: 500,";
  const struct {
    std::vector<int> touches;
    int wait;
    std::vector<int> marked, markedWithout;  // with `marks` and without
  } steps[] = {
      {{1, 2}, 100, {1, 2}, {}},                             // a move waits
      {{4}, 100, {1, 2, 4}, {}},                             // a tile pressed meanwhile
      {{}, 400, {4}, {}},                                    // the move is shown
      {{5, 5}, 100, {4, 5}, {}},                             // letting go of the selected tile
      {{}, 500, {4}, {}},        {{4, 3}, 100, {3, 4}, {}},  // a later move takes the marked tile, and solves the board
      {{}, 500, {}, {}},
  };
  for (const bool marks : {true, false}) {
    Driver& game = play({{codeLock, board + (marks ? " marks: true," : "")}});
    game.runScript("tap zoom1\ntap box\ntap box.pt1\nexamine 1\ntap closeBtn\ntap downbtn\ntap zoom2");
    for (const auto& step : steps) {
      for (const int tile : step.touches) {
        const Point at = game.find("lock.t" + std::to_string(tile))->bounds().centre();
        game.press(at);
        game.release(at);
      }
      game.wait(step.wait);
      std::vector<int> marked;
      for (int tile = 1; tile <= 6; ++tile) {
        if (game.find("lock.t" + std::to_string(tile))->glow()) marked.push_back(tile);
      }
      EXPECT_EQ(marked, marks ? step.marked : step.markedWithout) << marks << " after touching " << step.touches.size();
    }
    EXPECT_EQ(game.find("lock.t1")->state(), 1) << marks;
    EXPECT_TRUE(game.level().state.get("puzzlesolved1")) << marks;
  }
}

// A lock's clue counts as seen as soon as a view at rest shows it whole and large enough to read, wherever that is: a
// plaque in the room sets the flag that the paper's inner view sets, and the lock takes its wheels before the paper is
// ever looked at. Drawn too small to read, or behind the dresser, it counts for nothing, and the lock still waits: at
// 0.4 the plaque's panel gives each symbol some fifteen points square, the symbols themselves nine points a side.
TEST_F(RuntimeRule, AClueCountsAsSeenOnceAViewAtRestShowsItToBeRead) {
  struct Case {
    const char* what;
    std::string plaque;
    bool seen;
  };
  const Case cases[] = {
      {"read in the room", "{part: clues/plaque, clue: zoom2.lock, at: [130, 130], w: 150, h: 60}", true},
      {"too small to read", "{part: clues/plaque, clue: zoom2.lock, at: [130, 130], w: 150, h: 60, scale: 0.2}", false},
      {"its symbols too small", "{part: clues/plaque, clue: zoom2.lock, at: [130, 130], w: 150, h: 60, scale: 0.4}",
       false},
      {"behind the dresser", "{part: clues/plaque, clue: zoom2.lock, at: [350, 330], w: 100, h: 40}", false},
  };
  for (const Case& each : cases) {
    Driver& game = play({{"      - {part: furniture/table, at: [130, 390]}\n",
                          "      - {part: furniture/table, at: [130, 390]}\n      - " + each.plaque + "\n"}});
    EXPECT_EQ(game.level().holds("clue1_saw"), each.seen) << each.what;
    game.tap("zoom2");
    EXPECT_EQ(game.level().holds("clue1_saw"), each.seen) << each.what << ", in the lock's close-up";
    game.tap("N1");
    if (!each.seen) {
      EXPECT_EQ(game.text("sayNote.txt"), "Not yet. Its answer is still to be found.") << each.what;
    }
    for (const char* wheel : {"N3", "N3"}) game.tap(wheel);
    EXPECT_EQ(game.level().holds("puzzlesolved1"), each.seen) << each.what;
  }
}

// A lock that waits for the sight of its clue says that its answer is still to be found; one whose clue has been seen,
// and that waits for more, says that something else must come first. A level's own `waiting` stands for both, and a
// level may keep the common one for both.
TEST_F(RuntimeRule, ALockThatWaitsForItsClueSaysThatItsAnswerIsStillToBeFound) {
  const std::string readAndCloseTheBox =
      "tap zoom1\ntap box\ntap box.pt1\nexamine 1\ntap closeBtn\ntap box\ntap downbtn";
  const struct {
    const char* what;
    Edits edits;
    std::string script, line;
  } cases[] = {
      {"its clue unseen", {}, "", "Not yet. Its answer is still to be found."},
      {"its clue seen, and the box wanted open too",
       {{"needs: clue1_saw,", "needs: clue1_saw and open1,"}},
       readAndCloseTheBox,
       "Not yet. Something else must come first."},
      {"the level's own line", {{"says:\n", "says:\n  waiting: The wheels are stuck.\n"}}, "", "The wheels are stuck."},
      {"kept out", {{"says:\n", "on: {clue waiting: []}\nsays:\n"}}, "", "Not yet. Something else must come first."},
  };
  for (const auto& [what, edits, script, line] : cases) {
    Driver& game = play(edits);
    if (!script.empty()) game.runScript(script);
    game.tap("zoom2");
    game.tap("N1");
    EXPECT_EQ(game.text("sayNote.txt"), line) << what;
    EXPECT_EQ(game.find("N1")->state(), 1) << what;
  }
}

// A touch that a lock's wheel or padlock takes goes no further: the drawer that the lock sits on says its own line
// only to a touch of its own, on the wood or on the lock's plate beside the wheels.
TEST_F(RuntimeRule, ATouchOnALocksWheelIsNotAlsoATouchOnTheThingBeneath) {
  Driver& game = play({{"steps: {2: sound drawsmall}}", "steps: {2: sound drawsmall}, click: say shut}"},
                       {"says:\n", "says:\n  shut: Locked.\n"}});
  game.tap("zoom2");
  for (const char* control : {"N1", "lock.waiting"}) {
    game.tap(control);
    EXPECT_EQ(game.text("sayNote"), "Not yet. Its answer is still to be found.") << control;
  }
  game.runScript("tap downbtn\ntap zoom1\ntap box\ntap box.pt1\nexamine 1\ntap closeBtn\ntap downbtn\ntap zoom2");
  game.tap("N1");
  EXPECT_EQ(game.find("N1")->state(), 2);
  EXPECT_FALSE(game.visible("sayNote")) << game.text("sayNote");
  for (const Point beside : {Point{628, 171}, Point{189, 171}}) {
    game.tap(beside);
    EXPECT_EQ(game.text("sayNote"), "Locked.") << beside.x;
    game.tap("N2");
  }
}

// The picture of an item whose inner view draws a clue shows that clue too, on offer or held in the strip, where it
// draws the symbols: a paper drawn with them counts as read as soon as the box shows it, and the sample's plain paper
// only once it is looked at.
TEST_F(RuntimeRule, AnItemsPictureShowsTheClueThatItsInnerViewDraws) {
  for (const bool drawn : {true, false}) {
    Driver& game = play(
        drawn ? Edits{{"part: items/paper, view: iner1", "part: clues/paper, symbols: [moon, star, leaf], view: iner1"}}
              : Edits{});
    game.runScript("tap zoom1\ntap box");
    EXPECT_EQ(game.level().holds("clue1_saw"), drawn) << "on offer";
    game.runScript("tap box.pt1\ntap downbtn");
    EXPECT_EQ(game.level().holds("clue1_saw"), drawn) << "in the strip";
    game.examine(1);
    EXPECT_TRUE(game.level().holds("clue1_saw"));
  }
}

}  // namespace
}  // namespace quorrel
