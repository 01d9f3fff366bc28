/*
 * Drives the puzzles through the controls a player has and compares their state with faces, lamps
 * and solutions worked out by hand. A test builds a puzzle from its start, its goal and its
 * options, sends presses by control number, then reads pieces(), solved(), refused() or
 * solution(). Faces count from 1, and where a puzzle has lamps their faces follow those of its
 * buttons or tiles in the same list. State carries over from press to press, so the order of the
 * lines in a test matters. The maze tests use step() with a mask of held directions instead of
 * presses.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/PlayClock.h"
#include "runtime/puzzles/AdjacentSwapPuzzle.h"
#include "runtime/puzzles/CodeLock.h"
#include "runtime/puzzles/DialLock.h"
#include "runtime/puzzles/KeypadLock.h"
#include "runtime/puzzles/Maze.h"
#include "runtime/puzzles/RingRotationPuzzle.h"
#include "runtime/puzzles/SequenceLock.h"
#include "runtime/puzzles/SlidePuzzle.h"
#include "runtime/puzzles/TileSwapPuzzle.h"

namespace quorrel {
namespace {

void press(Puzzle& puzzle, const std::vector<int>& controls) {
  for (const int control : controls) puzzle.press(control);
}

// Neighbour lists by cell, for four cells in a row: 0-1-2-3. A link stands in the lists of both
// its ends.
const CellLists kChain = {{1}, {0, 2}, {1, 3}, {2}};

TEST(CodeLock, AWheelStaysOnItsLastFaceAndAnOvershotLockHasNoSolution) {
  // Wheel 0 starts at 1 of 3 faces and wants 2. The false on wheel 1 takes it out of the test, so
  // one press solves the lock. The next press brings wheel 0 to 3, its last face, and as no
  // control turns it back, solution() is empty.
  CodeLock lock({{1, 3, 2}, {1, 3, 3, false}}, {{{0}}, {{1}}}, false);
  lock.press(0);
  EXPECT_TRUE(lock.solved()) << "the second wheel is not tested";
  lock.press(0);
  EXPECT_TRUE(lock.jammed(0));
  EXPECT_FALSE(lock.press(0));
  EXPECT_EQ(lock.pieces(), Faces({3, 1}));
  EXPECT_TRUE(lock.solution().empty());
}

TEST(SequenceLock, AWrongPressCountsForNothingButIsSeenForAMoment) {
  SequenceLock lock({2, 0, 1}, 3, 3);
  lock.press(2);
  EXPECT_EQ(lock.pieces(), Faces({1, 1, 2, 1, 1, Puzzle::kLit}));
  EXPECT_FALSE(lock.relax()) << "a right press stays down";
  EXPECT_FALSE(lock.refused());
  // The second 2 comes where 0 is due. Were it also taken as the first press of a new try, 0 and 1
  // would finish the code; instead 0 and 1 are wrong in their turn, since 2 is due again.
  press(lock, {2, 0, 1});
  EXPECT_TRUE(lock.refused());
  EXPECT_EQ(lock.pieces(), Faces({1, 2, 1, 1, 1, 1})) << "only the wrong button is down, and no lamp is lit";
  EXPECT_TRUE(lock.relax());
  EXPECT_EQ(lock.pieces(), Faces(6, 1));
  // With as many lamps as buttons, a lamp belongs to its button: pressing 2 and 0 lights the lamps
  // at 3 + 2 and 3 + 0.
  press(lock, {2, 0});
  EXPECT_EQ(lock.pieces(), Faces({2, 1, 2, Puzzle::kLit, 1, Puzzle::kLit}));
}

TEST(SequenceLock, LampsOtherThanOneAButtonCountTheRightPresses) {
  // Four buttons and three lamps: here the lamps fill from the left, one for each right press,
  // whichever button it was.
  SequenceLock lock({3, 1, 3}, 4, 3);
  press(lock, {3, 1});
  EXPECT_EQ(lock.pieces(), Faces({1, 2, 1, 2, Puzzle::kLit, Puzzle::kLit, 1}));
  lock.press(0);
  lock.relax();
  EXPECT_EQ(lock.pieces(), Faces(7, 1)) << "a wrong press puts every lamp out";
  press(lock, {3, 1, 3});
  EXPECT_EQ(lock.pieces(), Faces({1, 2, 1, 2, Puzzle::kLit, Puzzle::kLit, Puzzle::kLit}));
}

TEST(KeypadLock, TheCodeCountsOnlyAsTheFirstPressesOfAnAttempt) {
  KeypadLock keypad({4, 0, 7});
  // The last three of 1, 4, 0, 7 are the code, yet they must not open the lock. A full wrong entry
  // stays until the next press, which clears it and is not typed itself.
  press(keypad, {1, 4, 0});
  EXPECT_EQ(keypad.entry(), "140");
  keypad.press(7);
  EXPECT_EQ(keypad.entry(), "");
  EXPECT_FALSE(keypad.solved());
}

TEST(SequenceLock, ACountingLockShowsTheRightPressesOfEachButtonAndLosesThemAtAWrongOne) {
  // The fourth argument makes a button's face 1 plus its right presses in this try. After 0, 2, 0
  // button 0 shows 3, button 1 shows 1 and button 2 shows 2.
  SequenceLock lock({0, 2, 0, 1}, 3, 0, true);
  press(lock, {0, 2, 0});
  EXPECT_EQ(lock.pieces(), Faces({3, 1, 2}));
  lock.press(2);
  EXPECT_EQ(lock.pieces(), Faces(3, 1)) << "a wrong press shows no button down";
  press(lock, {0, 2, 0, 1});
  EXPECT_TRUE(lock.solved());
  EXPECT_EQ(lock.pieces(), Faces({3, 2, 2}));
}

TEST(SequenceLock, AProgressDisplayCountsTheRightPressesAndFallsBackAtAWrongOne) {
  // The last argument adds one piece after the buttons, which shows 1 plus the right presses so
  // far: 4 after three of them, 5 once the code of four is complete.
  SequenceLock lock({1, 0, 1, 1}, 2, 0, false, true);
  press(lock, {1, 0, 1});
  EXPECT_EQ(lock.pieces().back(), 4);
  lock.press(0);
  lock.relax();
  EXPECT_EQ(lock.pieces(), Faces({1, 1, 1})) << "the wrong press is not the first of a new try";
  press(lock, {1, 0, 1, 1});
  EXPECT_TRUE(lock.solved());
  EXPECT_EQ(lock.pieces().back(), 5);
}

// Controls 0-9 are the digits, 10 the clear key and 11 the OK key.
TEST(KeypadLock, WithAnOkKeyTakesTheCodeOnlyWhenOkIsPressedOnIt) {
  KeypadLock keypad({4, 0, 7}, {.clear = true, .enter = true});
  press(keypad, {4, 0, 7});
  EXPECT_FALSE(keypad.solved()) << "the code waits for the OK key";
  press(keypad, {1, 11});
  EXPECT_FALSE(keypad.solved()) << "a digit after the code spoils it";
  EXPECT_TRUE(keypad.refused());
  // The refused OK left "4071" standing. The keys 2, 3 and 4 fill the entry up to seven
  // characters, and 5, 6 and 7 are dropped.
  press(keypad, {2, 3, 4, 5, 6, 7});
  EXPECT_EQ(keypad.entry(), "4071234") << "the entry runs on a little past the code, and no further";
  press(keypad, {10, 4, 0, 7, 11});
  EXPECT_TRUE(keypad.solved());
}

// Without a clear key the OK key moves down to control 10. The first keypad reads "1407", which
// ends in the code but at no moment was the code alone. The second read "407" before the 2 came,
// so OK is all its solution needs.
TEST(KeypadLock, OneThatHoldsItsCodeTakesItAtOkWhateverFollowsIt) {
  KeypadLock keypad({4, 0, 7}, {.enter = true, .holds = true});
  press(keypad, {1, 4, 0, 7, 10});
  EXPECT_FALSE(keypad.solved()) << "the code must be the whole entry once";
  EXPECT_TRUE(keypad.refused());
  KeypadLock held({4, 0, 7}, {.enter = true, .holds = true});
  press(held, {4, 0, 7, 2});
  EXPECT_EQ(held.solution(), std::vector{10});
  held.press(10);
  EXPECT_TRUE(held.solved());
  EXPECT_FALSE(held.refused());
}

// Keys that flash light only the key just pressed, and only until the lock relaxes: what was typed stays unseen.
TEST(KeypadLock, KeysThatFlashLightOnlyThePressUntilTheLockRelaxes) {
  KeypadLock keypad({1, 2}, {.clear = true, .enter = true, .flashes = true});
  press(keypad, {1});
  EXPECT_EQ(keypad.pieces(), Faces({1, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(keypad.relax());
  EXPECT_EQ(keypad.pieces(), Faces(10, 1)) << "the key goes up again";
  // The clear key comes straight after the 2, with no relax() between them, so it must put out the
  // light of the 2 itself. That leaves relax() nothing to change, and it returns false.
  press(keypad, {2, 10});
  EXPECT_EQ(keypad.pieces(), Faces(10, 1)) << "the clear key lights no digit";
  EXPECT_FALSE(keypad.relax());
  press(keypad, {1, 2, 11});
  EXPECT_TRUE(keypad.solved()) << "the entry is kept as ever";
  EXPECT_EQ(keypad.entry(), "12");
}

// Keys that type letters, and a number and its PIN in two fields that fill in turn: 0-3 type "0", "1", "A" and
// "B", 4 clears and 5 is the OK key.
TEST(KeypadLock, TypesItsOwnCharactersAndFillsItsFieldsInTurn) {
  KeypadLock keypad({2, 0, 1, 3, 3}, {.clear = true, .enter = true, .characters = "01AB", .fields = {3, 2}});
  // The first three keys fill the field of three and the fourth starts the field of two; entry()
  // sets two spaces between the fields. Of the next keys one 3 completes "BB", the other is
  // dropped, and 5 is OK.
  press(keypad, {2, 0, 1, 3});
  EXPECT_EQ(keypad.entry(), "A01  B") << "the fourth key goes into the second field";
  press(keypad, {3, 3, 5});
  EXPECT_EQ(keypad.entry(), "A01  BB") << "once both fields are full, keys do nothing";
  EXPECT_TRUE(keypad.solved());
  EXPECT_EQ(keypad.pieces(), Faces({2, 2, 2, 2}));
  press(keypad, {4, 5});
  EXPECT_FALSE(keypad.solved());
  EXPECT_TRUE(keypad.refused()) << "an empty entry is a wrong one";
}

TEST(TileSwapPuzzle, ATileThatComesHomeLocksAndLightsItsLamp) {
  TileSwapPuzzle tiles({2, 3, 1}, {1, 2, 3}, true);
  // The first two presses swap cells 0 and 2, which makes {1, 3, 2}. Cell 0 now holds its goal, so
  // the third press, on that cell, selects nothing.
  press(tiles, {0, 2, 0});
  EXPECT_EQ(tiles.pieces(), Faces({1, 3, 2, Puzzle::kLit, 1, 1}));
  EXPECT_EQ(tiles.selected(), std::nullopt);
}

TEST(AdjacentSwapPuzzle, SwapsOnlyNeighboursAndAcceptsAnyLayoutWithTheRightSums) {
  // The last argument names the groups of cells to add up and what each face is worth. The goal
  // gives cells 0 and 1 the sum 3 + 1 = 4. Swapping cells 1 and 2 makes {1, 3, 2, 4}, where 1 + 3
  // is 4 too, so the board is solved without matching the goal cell by cell.
  AdjacentSwapPuzzle board({1, 2, 3, 4}, {3, 1, 4, 2}, kChain, {{{0, 1}}, {1, 2, 3, 4}});
  press(board, {0, 2});
  EXPECT_TRUE(board.refused()) << "the second tile is no neighbour of the first";
  // The refused swap has to leave nothing selected: were tile 0 still picked, the first of these
  // presses would swap it with tile 1.
  press(board, {1, 1});
  EXPECT_FALSE(board.refused()) << "the selected tile, touched again, is only let go";
  EXPECT_EQ(board.pieces(), Faces({1, 2, 3, 4}));
  press(board, {1, 2});
  EXPECT_FALSE(board.refused());
  EXPECT_TRUE(board.solved());
}

// Face 1 is the hollow: cells 1 and 2 start empty on a chain of four.
TEST(SlidePuzzle, ACarriedTokenGoesOnlyIntoAnEmptyNeighbourAndStaysPicked) {
  SlidePuzzle board({2, 1, 1, 3}, {1, 1, 2, 3}, kChain, 1, true);
  EXPECT_FALSE(board.press(2)) << "an empty cell with nothing picked";
  // press() returns true only when a token moves. Picking one up changes selected() and still
  // returns false.
  board.press(0);
  EXPECT_FALSE(board.press(2)) << "no neighbour of the picked token";
  EXPECT_FALSE(board.press(3)) << "another token is picked in its place";
  EXPECT_EQ(board.selected(), 3);
  board.press(0);
  EXPECT_TRUE(board.press(1));
  EXPECT_EQ(board.selected(), 1) << "the picked token moves on with its cell";
  EXPECT_TRUE(board.press(2));
  EXPECT_TRUE(board.solved());
  EXPECT_EQ(board.carried(), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(board.selected(), std::nullopt) << "the token carried home lets go";
}

// Face 1 is the hole, at cell 1: a touch on it slides nothing and is turned down, one far from it is only ignored.
TEST(SlidePuzzle, ATouchOnTheHoleIsRefused) {
  SlidePuzzle board({2, 1, 3, 4}, {1, 2, 3, 4}, kChain, 1);
  EXPECT_FALSE(board.press(1));
  EXPECT_TRUE(board.refused());
  EXPECT_FALSE(board.press(3));
  EXPECT_FALSE(board.refused());
  // Cell 0 is next to the hole, so its token slides into cell 1 and the board reads {1, 2, 3, 4},
  // the goal.
  EXPECT_TRUE(board.press(0));
  EXPECT_FALSE(board.refused());
  EXPECT_TRUE(board.solved());
}

TEST(DialLock, MeetsItsTargetsInTurnAndLosesNothingPassingOthers) {
  // Three targets on a dial of four faces that starts at 1 and goes round from 4 to 1. The presses
  // show 2, 3, 4, 1, 2, 3, and the targets 3, 2, 3 are met at the second, fifth and sixth of them.
  DialLock dial({3, 2, 3}, 4);
  dial.press(0);
  EXPECT_FALSE(dial.advanced());
  dial.press(0);
  EXPECT_EQ(dial.pieces(), Faces({3, Puzzle::kLit, 1, 1}));
  EXPECT_TRUE(dial.advanced()) << "the press that meets a target";
  press(dial, {0, 0});
  EXPECT_EQ(dial.pieces(), Faces({1, Puzzle::kLit, 1, 1})) << "passing the next target by loses nothing";
  EXPECT_FALSE(dial.advanced());
  dial.press(0);
  EXPECT_EQ(dial.pieces(), Faces({2, Puzzle::kLit, Puzzle::kLit, 1}));
  EXPECT_TRUE(dial.advanced());
  EXPECT_EQ(dial.solution().size(), 1u);
  dial.press(0);
  EXPECT_TRUE(dial.solved());
  EXPECT_FALSE(dial.press(0));
}

TEST(RingRotationPuzzle, MovesEveryFaceOnePlaceOn) {
  // The ring runs through cells 0, 2 and 3, and a turn moves each face to the next cell listed,
  // the last to the first: 1 goes to cell 2, 3 to cell 3 and 4 to cell 0. Cell 1 is on no ring and
  // keeps its 2.
  RingRotationPuzzle rings({1, 2, 3, 4}, {4, 3, 2, 1}, {{0, 2, 3}});
  rings.press(0);
  EXPECT_EQ(rings.pieces(), Faces({4, 2, 1, 3}));
}

// Four rings of four gems about a fifth in the middle, dealt so that the shortest way home takes 17 turns: more
// positions than a search from one end can hold.
TEST(RingRotationPuzzle, FindsTheShortestWayHomeFromFarAway) {
  RingRotationPuzzle rings({1, 2, 3, 5, 4, 2, 3, 1, 1, 4, 5, 3, 2, 4, 5, 5},
                           {1, 1, 1, 5, 2, 2, 5, 2, 3, 5, 3, 3, 5, 4, 4, 4},
                           {{0, 1, 2, 3}, {4, 5, 6, 7}, {3, 6, 9, 12}, {8, 9, 10, 11}, {12, 13, 14, 15}});
  const std::vector<int> turns = rings.solution();
  EXPECT_EQ(turns.size(), 17u);
  press(rings, {turns.begin(), turns.begin() + 5});
  // Compares the turns themselves, not only their number: asked after five turns, the puzzle must
  // give the other twelve just as it first did.
  EXPECT_EQ(rings.solution(), std::vector(turns.begin() + 5, turns.end())) << "asked again on the way";
  press(rings, rings.solution());
  EXPECT_TRUE(rings.solved());
}

TEST(Puzzles, KnowTheirWayOutOfAnyMuddle) {
  const CellLists wheel = {{1, 3, 4}, {0, 2, 4}, {1, 3, 4}, {0, 2, 4}, {0, 1, 2, 3}};
  // Each layout is paired with its number of controls, the bound for the random presses below: a
  // keypad of four characters with clear and OK keys has 6. A layout belongs here only if no
  // presses can leave it without a solution. The first CodeLock stops at its last face, but its
  // two controls with -1 turn the wheels back.
  const std::pair<PuzzleLayout, int> puzzles[] = {
      {PuzzleLayout(CodeLock({{1, 5, 4}, {1, 5, 2}}, {{{0}}, {{1}}, {{0}, -1}, {{1}, -1}}, false)), 4},
      {PuzzleLayout(CodeLock({{1, 5, 4}, {1, 5, 2}, {1, 5, 2}}, {{{0}}, {{1, 2}}}, true)), 2},
      {PuzzleLayout(SequenceLock({1, 2, 0}, 3, false)), 3},
      {PuzzleLayout(DialLock({4, 2, 2, 5}, 6)), 1},
      {PuzzleLayout(KeypadLock({4, 0, 7})), 10},
      {PuzzleLayout(KeypadLock({4, 0, 7}, {.clear = true, .enter = true})), 12},
      {PuzzleLayout(KeypadLock({2, 0, 3}, {.clear = true, .enter = true, .characters = "01AB", .fields = {2, 1}})), 6},
      {PuzzleLayout(SequenceLock({1, 1, 0, 1}, 2, false, true)), 2},
      {PuzzleLayout(TileSwapPuzzle({2, 2, 1, 3, 1}, {1, 1, 2, 2, 3}, true)), 5},
      {PuzzleLayout(AdjacentSwapPuzzle({1, 2, 2, 3}, {3, 2, 1, 2}, kChain)), 4},
      {PuzzleLayout(SlidePuzzle({2, 1, 3, 4, 5}, {1, 2, 3, 4, 5}, wheel, 5)), 5},
      {PuzzleLayout(SlidePuzzle({2, 1, 1, 3, 4}, {3, 4, 1, 1, 2}, wheel, 1, true)), 5},
      {PuzzleLayout(RingRotationPuzzle({1, 2, 3, 1, 2}, {2, 2, 1, 1, 3}, {{0, 1, 2}, {2, 3, 4}})), 2}};
  // One generator with a fixed seed serves all the puzzles, so a run can be repeated, but a layout
  // added or moved changes the presses that later ones get.
  std::mt19937 random(1);
  for (const auto& [layout, controls] : puzzles) {
    for (int muddle = 0; muddle < 12; ++muddle) {
      // A new puzzle for each muddle, from 0 presses, which tests the solution from the start, up
      // to 11.
      const auto puzzle = layout.make();
      for (int i = 0; i < muddle && !puzzle->solved(); ++i) puzzle->press(static_cast<int>(random() % controls));
      if (!puzzle->solved()) press(*puzzle, puzzle->solution());
      EXPECT_TRUE(puzzle->solved()) << "puzzle " << &layout - &puzzles[0].first << " after " << muddle;
    }
  }
}

TEST(Maze, RisesUntilAWallHoldsItAndIsSteeredRoundToTheGoal) {
  Maze maze({{0, 40, 60, 6}, {-10, 0, 10, 100}, {100, 0, 10, 100}, {0, -10, 100, 10}}, {0, 0, 20, 20}, {20, 90}, 10);
  // With nothing held the figure rises 3 pixels a step, from 90 to 87. It is 10 wide and its
  // position is its middle, so it stops at 51, where its top edge meets the wall's lower edge at
  // 40 + 6 = 46.
  maze.step(0);
  EXPECT_EQ(maze.position(), (Point{20, 87}));
  for (int i = 0; i < 40; ++i) maze.step(0);
  EXPECT_EQ(maze.position(), (Point{20, 51}));
  for (const int direction : maze.solution()) maze.step(maze.heldFor(static_cast<Maze::Direction>(direction)));
  EXPECT_TRUE(maze.solved());
}

TEST(Maze, AStillFigureMovesOnlyWhileHeldOneWayOnEachAxisAndStopsAPixelShortOfAWall) {
  const std::vector<Rect> box{{-10, 0, 10, 100}, {100, 0, 10, 100}, {0, -10, 100, 10}, {0, 100, 100, 10}};
  const auto at = [&](Point start, std::initializer_list<Maze::Direction> held, int steps = 1) {
    // A fresh maze for each call, so no case starts where another ended. The goal is one pixel in
    // the far corner, out of the way of these moves.
    Maze maze(box, {0, 0, 1, 1}, start, 10, true);
    Maze::Held mask = 0;
    for (const Maze::Direction direction : held) mask |= Maze::bit(direction);
    for (int i = 0; i < steps; ++i) maze.step(mask);
    return maze.position();
  };
  EXPECT_EQ(at({50, 50}, {}), (Point{50, 50}));
  EXPECT_EQ(at({50, 50}, {Maze::Right, Maze::Up}), (Point{55, 45}));
  EXPECT_EQ(at({50, 50}, {Maze::Left, Maze::Right}), (Point{45, 50})) << "left wins";
  EXPECT_EQ(at({50, 50}, {Maze::Up, Maze::Down}), (Point{50, 55})) << "down wins";
  // A free step is 5 pixels. From 91 the right edge is at 96 and the wall at 100, so the figure
  // stops with its edge at 99, its middle at 94.
  EXPECT_EQ(at({91, 50}, {Maze::Right}), (Point{94, 50})) << "four pixels short of the wall, it goes three";
  EXPECT_EQ(at({91, 50}, {Maze::Right}, 5), (Point{94, 50})) << "and stays";
  EXPECT_EQ(at({95, 50}, {Maze::Right}), (Point{94, 50})) << "touching it, it is pushed a pixel back";

  // A goal that a probe meets before the wall solves; a wall met first hides the goal behind it.
  Maze reached(box, {88, 40, 6, 20}, {80, 50}, 10, true);
  reached.step(Maze::bit(Maze::Right));
  EXPECT_TRUE(reached.solved());
  // The figure's edge is at 85 and the goal begins at 88, within one step of 5. Only the thin wall
  // from 86 to 88 keeps it from being reached.
  Maze blocked({{86, 0, 2, 100}, {100, 0, 10, 100}}, {88, 40, 6, 20}, {80, 50}, 10, true);
  for (int i = 0; i < 5; ++i) blocked.step(Maze::bit(Maze::Right));
  EXPECT_FALSE(blocked.solved());
  Maze round(box, {80, 80, 20, 20}, {20, 20}, 10, true);
  for (const int direction : round.solution()) round.step(round.heldFor(static_cast<Maze::Direction>(direction)));
  EXPECT_TRUE(round.solved());
}

TEST(Score, RoundsHalvesUpAndTakesNoTimeForOneSecond) {
  // The scores fit 1000 plus 1,000,000 divided by the seconds. 640 seconds give 2562.5, which
  // rounds up to 2563, and 0 seconds score as 1 would, 1,001,000.
  for (const auto& [seconds, score] : {std::pair{600, 2667}, {640, 2563}, {2400, 1417}, {0, 1'001'000}}) {
    EXPECT_EQ(scoreFor(seconds), score);
  }
}

}  // namespace
}  // namespace quorrel
