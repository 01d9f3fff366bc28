// The rules of a puzzle that is worked by presses: a small value that knows nothing of pictures.
// Controls and pieces are numbered from 0; faces, like the states that show them, from 1.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorrel {

class Puzzle {
 public:
  // In place of a face: a light that is on, which is its clip's last state.
  static constexpr int kLit = -1;

  virtual ~Puzzle() = default;

  // Whether anything moved.
  virtual bool press(int control) = 0;
  virtual bool solved() const = 0;
  // Goes straight to the solved position.
  virtual void solve() = 0;
  // Where several answers open it, which of them `solved`, `solve` and `solution` mean from now on (0, the first, by
  // default).
  virtual void aim(int /*answer*/) {}
  // Lets go of a pose that lasts only a moment, such as a wrong button held down; whether anything changed.
  virtual bool relax() { return false; }
  // Takes up a solved position that was reached before, where several are; false if these pieces show none.
  virtual bool resume(const std::vector<int>& /*pieces*/) { return false; }
  // Presses that solve it from here; none if that has become impossible.
  virtual std::vector<int> solution() const = 0;

  // The face of every piece.
  virtual std::vector<int> pieces() const = 0;
  virtual std::optional<int> selected() const { return std::nullopt; }
  virtual std::string entry() const { return {}; }
  // The faces that the last press carried from one piece to another.
  virtual std::vector<std::pair<int, int>> carried() const { return {}; }
  // Whether that control has come to its end, so that only starting again brings it back.
  virtual bool jammed(int /*control*/) const { return false; }
  // The pieces that a control turns, where that is fixed; a jammed control's stand at their end.
  virtual std::vector<int> turns(int /*control*/) const { return {}; }
  // Whether the rules turned the last press down: a wrong button, which loses the progress made, or a second tile
  // that is no neighbour of the first.
  virtual bool refused() const { return false; }
  // Whether the last press came one step nearer the answer where the rules count steps, as a dial's target met.
  virtual bool advanced() const { return false; }
};

// A puzzle in its start position, with the names of the clips that work it and show it.
struct PuzzleLayout {
  std::function<std::unique_ptr<Puzzle>()> make;
  std::vector<std::string> controls, pieces;
  bool onPress = false;  // rather than on a completed click

  template <typename Rules>
  explicit PuzzleLayout(Rules start) : make([start] { return std::make_unique<Rules>(start); }) {}
};

}  // namespace quorrel
