// Binds the rules of a puzzle to the clips that work it and show it, and to the flag that it sets.
// A half-done puzzle is never kept: every visit starts from the start position.
#pragma once

#include "runtime/document/Condition.h"
#include "runtime/objects/SceneObject.h"
#include "runtime/puzzles/Puzzle.h"

namespace quorrel {

// What any puzzle asks of the level, and does to it.
struct PuzzleTerms {
  std::string solved;
  Condition live;   // without it, the controls are dead
  Condition needs;  // without it, the answer is not accepted
  Steps then;
  Steps waiting;  // a touch while it waits; without them, the level's `waiting` hook

  // A puzzle that would turn its answer down waits as a dead one does: were its controls to work, what it says on
  // meeting the answer would tell the player that they had found it.
  bool ready(LevelClip& level) const { return live(level) && needs(level); }
};

// One of several answers that a puzzle takes, with the flag that it sets and what follows it. Such a puzzle has no
// flag of its own: it is solved once each of its answers has been found, and its `then` runs then.
struct PuzzleAnswer {
  std::string solved;
  Condition needs;
  Steps then;
};

struct PuzzleSpec {
  PuzzleTerms terms;
  std::vector<PuzzleAnswer> answers;  // none where it takes one
  PuzzleLayout layout;
  Steps pressed, moved, refused;  // refused: a press that the rules turn down
  Steps met;                      // a press that comes one step nearer the answer
  std::string display;            // the text that shows what has been typed
  int glide;                      // how long a face takes to its new cell
  int pause;                      // how long presses are ignored after a move
  int delay;                      // how long a move waits before it is shown; presses meanwhile only sound
  // During that wait the selection stays, and a piece pressed meanwhile is marked until it is part of a later move.
  bool marks;
  // Once solved, it still starts from its start at every visit and can be solved again, which runs `then` again.
  bool again;
  // Once solved, it shows its start rather than its answer as its view is entered, and still takes no presses.
  bool showsStart;
  bool letsGo;  // a press on the selected piece lets it go; otherwise it is ignored
};

class PuzzleObject : public SceneObject {
 public:
  PuzzleObject(const Placing& placing, std::shared_ptr<const PuzzleSpec> spec);

  void enter() override;
  void refresh() override;
  void reset() override;
  bool busy() const override { return lighting_ > 0; }
  std::vector<Move> solution() const override;

 private:
  bool solved() const;
  // Solved, and showing it: a puzzle that is worked again shows it only once its answer is met in this visit.
  bool closed() const;
  const std::string& flagOf(int answer) const;
  // The first answer still to be found that the pieces show, if any, aiming the rules at it.
  std::optional<int> found();
  void press(int control);
  void settle(bool moved);
  void meetStops(int control);
  void showMarks();
  void waited();
  void finish(int answer);
  void show(bool animated);
  void showPiece(Clip& piece, int face, bool animated);
  void glide(const Clip& from, Clip& to) const;

  const std::shared_ptr<const PuzzleSpec> spec_;
  std::unique_ptr<Puzzle> puzzle_;
  std::vector<Clip*> controls_, pieces_;
  std::vector<int> faces_;     // as shown
  std::vector<bool> marked_;   // by pieces: pressed while a move waited, or taking part in the move that waits
  std::vector<bool> stopped_;  // by pieces: pressed at the end of their travel since the puzzle last started
  bool working_ = false;
  bool dormant_ = false;
  bool metHere_ = false;
  int lighting_ = 0;
  std::int64_t pausedUntil_ = 0, delayedUntil_ = 0;
  Lifetime relaxing_, delaying_;  // until the puzzle lets go of a pose that lasts a moment
};

}  // namespace quorrel
