/*
 * Reads each kind of puzzle from the document into its rules, which work on numbers alone, and a
 * layout that names the clips pressed and the clips that show the result. Names and numbers are
 * matched by position, so the order in which the lists are filled matters throughout. All but the
 * maze end in makePuzzle(), which tries the start position, checks the names against the drawing
 * and adds the settings common to all. The maze builds its own spec. Entries that do not fit are
 * refused with fail() while reading, before any object is made.
 */
#include "runtime/objects/PuzzleKinds.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "runtime/objects/MazeObject.h"
#include "runtime/puzzles/AdjacentSwapPuzzle.h"
#include "runtime/puzzles/CodeLock.h"
#include "runtime/puzzles/DialLock.h"
#include "runtime/puzzles/KeypadLock.h"
#include "runtime/puzzles/RingRotationPuzzle.h"
#include "runtime/puzzles/SequenceLock.h"
#include "runtime/puzzles/SlidePuzzle.h"
#include "runtime/puzzles/TileSwapPuzzle.h"

namespace quorrel {
namespace {

// Limits on what a document may ask for. kMostPieces bounds the length of lists as well as the
// number of buttons and lamps.
constexpr int kMostPieces = 100, kMostFaces = 100, kLargestMaze = 2000, kMostWalls = 200;

using NameList = std::vector<std::string>;

// Counts from 1, as the document does: "t" and 3 give t1, t2 and t3, so the name at index i ends
// in i + 1. A count of 0 gives no names.
NameList numberedNames(const std::string& prefix, std::size_t count) {
  NameList names;
  for (std::size_t i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

void append(NameList& names, const NameList& more) {
  names.insert(names.end(), more.begin(), more.end());
}

// The result holds 1 to 100 numbers. Callers rely on its not being empty: one takes the largest
// entry, another the first, without asking.
std::vector<int> readList(const Field& field, int least, int most) {
  std::vector<int> values = field.numbers(least, most);
  if (values.empty() || values.size() > kMostPieces) field.fail("a list of numbers is expected here");
  return values;
}

// The document counts from 1, the rules from 0.
std::vector<int> readIndices(const Field& field, std::size_t count) {
  // The bounds are 1 and count, so after the subtraction each index fits a vector of count
  // elements: with a count of 3, the list [1, 3] becomes 0 and 2.
  std::vector<int> indices = readList(field, 1, static_cast<int>(count));
  for (int& index : indices) --index;
  return indices;
}

CellLists readCellLists(const Field& field, std::size_t count) {
  CellLists lists;
  for (const Field& list : field.list()) lists.push_back(readIndices(list, count));
  // Unlike the lists inside it, the outer list may be empty here. Callers that need one entry for
  // each cell compare the sizes themselves.
  if (lists.size() > kMostPieces) field.fail("the list is too long");
  return lists;
}

// A puzzle of several answers names a flag for each of them, and none of its own.
PuzzleTerms readTerms(const ObjectSource& source, bool several = false) {
  const Field& field = source.field;
  if (several && field["solved"]) field["solved"].fail("each of the answers names its own flag");
  const std::string solved = several ? "" : source.names.one(field["solved"], &Names::flag);
  return {solved, readCondition(field["live"], source.names, true), readCondition(field["needs"], source.names, true),
          readSteps(field["then"], source.names), readSteps(field["waiting"], source.names)};
}

// Goes through the same list as readCodeLock() does for the faces, in the same order, so that
// answer i here is the one that the lock knows as i. Where the document gives a single "answer",
// the result is empty.
std::vector<PuzzleAnswer> readAnswers(const ObjectSource& source) {
  std::vector<PuzzleAnswer> answers;
  for (const Field& answer : source.field["answers"].list()) {
    answers.push_back({source.names.one(answer["solved"], &Names::flag),
                       readCondition(answer["needs"], source.names, true), readSteps(answer["then"], source.names)});
  }
  return answers;
}

MakeObject makePuzzle(const ObjectSource& source, PuzzleLayout layout, std::string display = {},
                      std::vector<PuzzleAnswer> answers = {}) {
  const Field& field = source.field;
  // A trial copy, made only to see whether the puzzle would be solved before the player has
  // touched it. Each answer is aimed at in turn; without a list of answers the loop still runs
  // once, for answer 0.
  const std::unique_ptr<Puzzle> start = layout.make();
  for (int answer = 0; answer < std::max<int>(1, std::ssize(answers)); ++answer) {
    start->aim(answer);
    if (start->solved())
      field.fail(answers.empty() ? "the answer is the start position" : "one of the answers is the start position");
  }
  // Looks up every name that the layout uses, controls and pieces alike. This has to be done
  // before the layout is moved into the spec below.
  for (const std::string& name : layout.controls) source.child(name);
  for (const std::string& name : layout.pieces) source.child(name);
  // A mark goes on the piece that was pressed, so only a puzzle whose controls are its pieces keeps them.
  const bool marks = field["marks"].boolOr(false);
  // True if the pieces begin with the controls, in the same order; further pieces such as lamps
  // may follow. Controls t1 to t4 with pieces t1 to t4 and l1 to l4 pass. The sizes are compared
  // first because std::equal, given only the start of the second range, would otherwise read past
  // its end.
  const bool controlsArePieces = layout.controls.size() <= layout.pieces.size() &&
                                 std::equal(layout.controls.begin(), layout.controls.end(), layout.pieces.begin());
  if (marks && !controlsArePieces) field["marks"].fail("only a puzzle whose controls are its pieces keeps marks");
  if (field["shows start"].boolOr(false) && field["again"].boolOr(false)) {
    field["shows start"].fail("a puzzle that is set again shows its start already");
  }
  Words click("sound numbtn", field);
  // The click is only a default. An entry with "moved" but no "pressed" does not get it either, so
  // that a puzzle can sound on a move alone.
  const Steps pressed = field["pressed"] || field["moved"] ? readSteps(field["pressed"], source.names)
                                                           : Steps{readStep(click, source.names)};
  // The braces fix the order of evaluation from left to right: readTerms() must ask whether there
  // are answers before they are moved from in the next argument. Keep that order if fields are
  // added, and do not turn the braces into a call, which would not promise it.
  const auto spec = std::make_shared<const PuzzleSpec>(
      PuzzleSpec{readTerms(source, !answers.empty()), std::move(answers), std::move(layout), pressed,
                 readSteps(field["moved"], source.names), readSteps(field["refused"], source.names),
                 readSteps(field["met"], source.names), std::move(display), field["glide"].numberOr(160, 1, 2000),
                 field["pause"].numberOr(0, 0, 2000), field["delay"].numberOr(0, 0, 2000), marks,
                 field["again"].boolOr(false), field["shows start"].boolOr(false), field["lets go"].boolOr(true)});
  // The factory holds the spec by shared pointer, so every object made from this entry uses the
  // same constant one.
  return [spec](const Placing& placing) { return std::make_unique<PuzzleObject>(placing, spec); };
}

struct BoardFaces {
  Faces start, answer;
  NameList cells;
};

BoardFaces readBoard(const ObjectSource& source, const char* prefix) {
  const Field& field = source.field;
  BoardFaces board{readList(field["start"], 1, kMostFaces), readList(field["answer"], 1, kMostFaces)};
  // Start and answer must hold the same faces, each as often: [2, 1, 1] fits [1, 2, 1] but not [1,
  // 2, 2]. This also makes them equally long, so the size of the start gives the number of cells
  // for both.
  if (!std::ranges::is_permutation(board.start, board.answer)) field.fail("the start and the answer hold other faces");
  board.cells = numberedNames(field["prefix"].textOr(prefix), board.start.size());
  return board;
}

// The cells are both the controls and the pieces.
PuzzleLayout onCells(PuzzleLayout layout, const NameList& cells) {
  // Pieces added by a caller afterwards, such as lamps, come behind the cells and do not become
  // controls.
  layout.controls = layout.pieces = cells;
  return layout;
}

Rect readRect(const Field& field) {
  const std::vector<int> n = field.numbers(-kLargestMaze, kLargestMaze);
  if (n.size() != 4) field.fail("[x, y, w, h] is expected here");
  // The smaller side is what counts, so a long but thin wall is refused as well. The position may
  // be negative; only the sides have this lower limit.
  if (std::min(n[2], n[3]) < Maze::kProbes) field.fail("a step could jump this");
  return {1.0 * n[0], 1.0 * n[1], 1.0 * n[2], 1.0 * n[3]};
}

Point readPoint(const Field& field) {
  // Starts at 1, unlike a rectangle's position: this reads the size of the field and the start of
  // the figure, both of which lie to the right of and below the origin.
  const std::vector<int> n = field.numbers(1, kLargestMaze);
  if (n.size() != 2) field.fail("[x, y] is expected here");
  return {1.0 * n[0], 1.0 * n[1]};
}

}  // namespace

// With `answers` in place of `answer`, each of them opens it.
MakeObject readCodeLock(const ObjectSource& source) {
  const Field& field = source.field;
  if (field["answers"] && field["answer"]) field["answer"].fail("the answers give it");
  std::vector<Faces> answers;
  for (const Field& each : field["answers"].list()) answers.push_back(readList(each["answer"], 1, kMostFaces));
  if (field["answers"] && answers.size() < 2) field["answers"].fail("more than one answer is expected here");
  // The list is still empty when the document has no "answers", and the single answer then takes
  // its place. From here on there is at least one, so front() is valid.
  if (answers.empty()) answers.push_back(readList(field["answer"], 1, kMostFaces));
  const Faces answer = answers.front();
  for (const Faces& other : answers) {
    if (other.size() != answer.size()) field["answers"].fail("the answers differ in length");
  }
  // Without a "start", every wheel begins on face 1. An answer made up of 1s alone then needs a
  // start of its own, or makePuzzle() refuses it.
  const Faces start = field["start"] ? readList(field["start"], 1, kMostFaces) : Faces(answer.size(), 1);
  if (start.size() != answer.size()) field.fail("the start and the answer differ in length");
  const NameList names = numberedNames(field["prefix"].textOr("N"), answer.size());

  std::vector<CodeLock::Wheel> wheels;
  CellLists turns;
  for (int i = 0; i < std::ssize(names); ++i) {
    // The drawing decides how many faces a wheel has: one for each state. The start and every
    // answer must lie within them, so a wheel of 6 states cannot have a 7 in any answer.
    wheels.push_back({start[i], source.child(names[i]).states, answer[i]});
    for (const Faces& each : answers) {
      if (std::max(start[i], each[i]) > wheels.back().faceCount) field.fail(names[i] + " has too few faces");
    }
    // By default each wheel is turned alone, by the control with its own number.
    turns.push_back({i});
  }
  if (field["untested"]) {
    for (const int wheel : readIndices(field["untested"], wheels.size())) wheels[wheel].tested = false;
  }
  // Replaces the default altogether. [[1, 2], [3]] gives two controls, the first turning wheels 0
  // and 1 together, the second wheel 2. The number of controls follows this list, not the number
  // of wheels.
  if (field["turns"]) turns = readCellLists(field["turns"], wheels.size());

  std::vector<CodeLock::Control> controls;
  NameList controlNames;
  // Adds controls and their names side by side, so that a name and its control keep the same
  // index. With three wheels and "updown", up1 to up3 are controls 0 to 2 and down1 to down3 are 3
  // to 5.
  const auto addControls = [&](const std::string& prefix, int step) {
    for (const std::vector<int>& turned : turns) controls.push_back({turned, step});
    append(controlNames, numberedNames(prefix, turns.size()));
  };
  const std::string buttons = field["buttons"].textOr("none");
  if (buttons == "updown") {
    addControls(field["upPrefix"].textOr("up"), 1);
    addControls(field["downPrefix"].textOr("down"), -1);
  } else {
    // Unless there are separate buttons, the controls take the names of the wheels themselves, so
    // a touch on a wheel turns it one step on.
    addControls(buttons == "step" ? field["buttonPrefix"].textOr("b") : field["prefix"].textOr("N"), 1);
  }

  // The wheels already carry the first answer, so only the others are passed on. With two answers
  // the lock gets one more, and the numbering still agrees with readAnswers().
  answers.erase(answers.begin());
  PuzzleLayout layout(CodeLock(wheels, controls, field["wraps"].boolOr(false), answers));
  layout.controls = controlNames;
  layout.pieces = names;
  return makePuzzle(source, std::move(layout), {}, readAnswers(source));
}

MakeObject readSequenceLock(const ObjectSource& source) {
  const Field& field = source.field;
  const std::vector<int> order = readIndices(field["answer"], kMostPieces);
  // The answer is read first because it sets the least number of buttons: [3, 1, 2] gives indices
  // 2, 0 and 1 and so at least 3 buttons, or 5 if five faces are listed. An index is at most 99,
  // so the lower bound of the clamp cannot pass the upper one.
  const int buttons =
      std::clamp(static_cast<int>(field["faces"].list().size()), std::ranges::max(order) + 1, kMostPieces);
  const int lamps = field["lights"].numberOr(0, 0, kMostPieces);
  const bool counts = field["counts"].boolOr(false);
  const std::string progress = field["progress"].textOr("");
  PuzzleLayout layout = onCells(PuzzleLayout(SequenceLock(order, buttons, lamps, counts, !progress.empty())),
                                numberedNames(field["prefix"].textOr("b"), buttons));
  for (int button = 0; counts && button < buttons; ++button) {
    const auto presses = std::ranges::count(order, button);
    // A button that counts its presses needs a state for none and one for each press: with the
    // answer [1, 1, 2], b1 needs 3 states and b2 needs 2. The pieces are still only the buttons
    // here, as lamps are added below.
    if (source.child(layout.pieces[button]).states <= presses)
      field.fail(layout.pieces[button] + " has too few states");
  }
  // The pieces end up as buttons, then lamps, then the progress display. The controls were set
  // before and stay the buttons alone.
  append(layout.pieces, numberedNames(field["lightPrefix"].textOr("p"), lamps));
  if (!progress.empty()) {
    // One state for no progress and one for each step of the answer: an answer of 4 presses needs
    // 5 states.
    if (source.child(progress).states <= std::ssize(order)) field["progress"].fail(progress + " has too few states");
    layout.pieces.push_back(progress);
  }
  return makePuzzle(source, std::move(layout));
}

MakeObject readDialLock(const ObjectSource& source) {
  const Field& field = source.field;
  const std::string dial = field["dial"].textOr("dial");
  const int faces = source.child(dial).states;
  const std::vector<int> targets = readList(field["answer"], 1, faces);
  const int start = field["start"].numberOr(1, 1, faces);
  // The trial in makePuzzle() asks only whether the whole lock is solved. This also refuses a
  // first target that the dial already stands on when more targets follow.
  if (targets.front() == start) field["answer"].fail("the first target is the start position");
  PuzzleLayout layout(DialLock(targets, faces, start));
  layout.controls = {dial};
  // The dial comes first, followed by one numbered piece for each target.
  layout.pieces = {dial};
  append(layout.pieces, numberedNames(field["prefix"].textOr("n"), targets.size()));
  return makePuzzle(source, std::move(layout));
}

MakeObject readKeypadLock(const ObjectSource& source) {
  const Field& field = source.field;
  const std::string prefix = field["prefix"].textOr("k"), display = field["display"].textOr("display");
  if (!source.child(display).text) field.fail("\"" + display + "\" is no text");
  KeypadKeys more{static_cast<bool>(field["clear"]), static_cast<bool>(field["enter"]), field["holds"].boolOr(false),
                  field["flash"].boolOr(false)};
  NameList keys;
  std::vector<int> code;
  if (field["characters"]) {
    // Keys named by the characters that they type, and a code written in those characters.
    more.characters = field["characters"].text();
    if (more.characters.empty() || more.characters.size() > kMostPieces)
      field["characters"].fail("a row of characters is expected here");
    // A key's index is the position of its character, and the code is a list of such indices: with
    // the characters ABC, the answer CAB becomes 2, 0, 1. If a character occurs twice, find()
    // gives the first.
    for (const char key : more.characters) keys.push_back(prefix + key);
    for (const char typed : field["answer"].text()) {
      const auto key = more.characters.find(typed);
      if (key == std::string::npos) field["answer"].fail(std::string("no key types \"") + typed + "\"");
      code.push_back(static_cast<int>(key));
    }
    if (code.empty()) field["answer"].fail("a code is expected here");
  } else {
    // The zero key goes first, so that a digit is also the index of its key: 0 is k0 and 9 is k9.
    // The code can then be used as it is read. "zero" changes only the name of that key, not its
    // place.
    keys.push_back(prefix + field["zero"].textOr("0"));
    append(keys, numberedNames(prefix, 9));
    code = readList(field["answer"], 0, 9);
  }
  if (field["fields"]) {
    more.fields = readList(field["fields"], 1, kMostPieces);
    // The fields divide the whole code between them: fields of 2 and 3 need a code of 5.
    if (std::accumulate(more.fields.begin(), more.fields.end(), 0) != std::ssize(code))
      field["fields"].fail("the fields hold more or less than the code");
    if (!more.enter) field["fields"].fail("fields need an OK key");
  }
  if (more.holds && !more.enter) field["holds"].fail("only an OK key can hold the code");
  PuzzleLayout layout = onCells(PuzzleLayout(KeypadLock(code, more)), keys);
  // These follow the keys that type, clear before enter, and are controls but not pieces. With
  // either of them there are more controls than pieces, so makePuzzle() refuses marks for such a
  // keypad.
  for (const char* key : {"clear", "enter"}) {
    if (field[key]) layout.controls.push_back(field[key].text());
  }
  return makePuzzle(source, std::move(layout), display);
}

MakeObject readTileSwapPuzzle(const ObjectSource& source) {
  const BoardFaces board = readBoard(source, "t");
  const bool lamps = source.field["lamps"].numberOr(0, 0, 1) > 0;
  PuzzleLayout layout = onCells(PuzzleLayout(TileSwapPuzzle(board.start, board.answer, lamps)), board.cells);
  // One lamp for each cell, added to the pieces only: lamps show something but cannot be pressed,
  // and the cells keep their places in front.
  if (lamps) append(layout.pieces, numberedNames(source.field["lampPrefix"].textOr("l"), board.cells.size()));
  layout.onPress = true;
  return makePuzzle(source, std::move(layout));
}

MakeObject readAdjacentSwapPuzzle(const ObjectSource& source) {
  const Field& field = source.field;
  const BoardFaces board = readBoard(source, "i");
  const CellLists neighbours = readCellLists(field["adj"], board.cells.size());
  // List i holds the neighbours of cell i, so there must be exactly as many lists as cells.
  if (neighbours.size() != board.cells.size()) field["adj"].fail("every cell needs its neighbours");
  // With "blank" the entry is a different puzzle, and "sums" and "values" are not read. The blank
  // is given as a face, within the limits for faces, and not as the number of a cell.
  if (field["blank"]) {
    const SlidePuzzle puzzle(board.start, board.answer, neighbours, field["blank"].number(1, kMostFaces),
                             field["carries"].boolOr(false));
    return makePuzzle(source, onCells(PuzzleLayout(puzzle), board.cells));
  }
  const AdjacentSwapPuzzle puzzle(board.start, board.answer, neighbours,
                                  {readCellLists(field["sums"], board.cells.size()), field["values"].numbers(0, 1000)});
  return makePuzzle(source, onCells(PuzzleLayout(puzzle), board.cells));
}

MakeObject readRingRotationPuzzle(const ObjectSource& source) {
  const BoardFaces board = readBoard(source, "i");
  const CellLists rings = readCellLists(source.field["rings"], board.cells.size());
  PuzzleLayout layout(RingRotationPuzzle(board.start, board.answer, rings));
  // One button for each ring, in the order of the rings; the cells only show the faces.
  layout.controls = numberedNames(source.field["buttonPrefix"].textOr("n"), rings.size());
  layout.pieces = board.cells;
  layout.onPress = true;
  return makePuzzle(source, std::move(layout));
}

MakeObject readMazePuzzle(const ObjectSource& source) {
  const Field& field = source.field;
  // Two arrows float the figure up and push it sideways; four move it only while held.
  const int arrows = field["arrows"].numberOr(2, 2, 4);
  if (arrows == 3) field["arrows"].fail("a maze has two arrows or four");
  for (const char* name : {"maze", "player", "end", "S1", "S2"}) source.child(name);
  if (arrows == 4) {
    for (const char* name : {"S3", "S4"}) source.child(name);
  }
  const Point size = readPoint(field["field"]);
  // The rim is twice the least thickness that readRect() accepts for a wall, so it keeps to the
  // same rule.
  constexpr double kRim = 2 * Maze::kProbes;
  // Three walls around the field: above, reaching over both corners, then left and right. They lie
  // wholly outside it, so for a field 300 wide the right wall begins at x = 300. Only the maze
  // with four arrows gets one below as well.
  std::vector<Rect> walls{{-kRim, -kRim, size.x + 2 * kRim, kRim}, {-kRim, 0, kRim, size.y}, {size.x, 0, kRim, size.y}};
  if (arrows == 4) walls.push_back({-kRim, size.y, size.x + 2 * kRim, kRim});
  for (const Field& wall : field["walls"].list()) walls.push_back(readRect(wall));
  // The rim counts too, which leaves room for 197 walls of the document's own with two arrows and
  // 196 with four.
  if (walls.size() > kMostWalls) field["walls"].fail("too many walls");
  const Maze maze(walls, readRect(field["goal"]), readPoint(field["start"]), field["figure"].number(2, 100),
                  arrows == 4);
  const auto spec = std::make_shared<const MazeSpec>(
      MazeSpec{readTerms(source), maze, size, readSteps(field["refused"], source.names)});
  return [spec](const Placing& placing) { return std::make_unique<MazeObject>(placing, spec); };
}

}  // namespace quorrel
