// What the puzzles share whose faces travel between fixed cells, until each cell shows the face of the answer.
#pragma once

#include <algorithm>

#include "runtime/puzzles/Puzzle.h"

namespace quorrel {

using Faces = std::vector<int>;
using CellLists = std::vector<std::vector<int>>;

class Board : public Puzzle {
 public:
  bool press(int control) final {
    carried_.clear();
    refused_ = false;
    work(control);
    // A board that is done has nothing picked: a token carried home lets go.
    if (solved()) selected_.reset();
    return !carried_.empty();
  }
  bool solved() const override { return faces_ == answer_; }
  void solve() override { faces_ = answer_; }
  bool resume(const std::vector<int>& pieces) override {
    if (pieces.size() != faces_.size() || !std::ranges::is_permutation(pieces, faces_)) return false;
    faces_ = pieces;
    if (!solved()) faces_ = answer_;
    return faces_ == pieces;
  }
  std::vector<int> pieces() const override { return faces_; }
  std::optional<int> selected() const override { return selected_; }
  std::vector<std::pair<int, int>> carried() const override { return carried_; }
  bool refused() const override { return refused_; }

 protected:
  Board(Faces start, Faces answer) : faces_(std::move(start)), answer_(std::move(answer)) {}

  virtual void work(int control) = 0;

  void exchange(int a, int b) {
    std::swap(faces_[a], faces_[b]);
    carried_ = {{a, b}, {b, a}};
  }

  // The first press of a pair selects a cell. The second ends the selection, and gives the cell it held.
  std::optional<int> pairWith(int cell) {
    return std::exchange(selected_, selected_ ? std::nullopt : std::optional(cell));
  }

  Faces faces_, answer_;
  std::optional<int> selected_;
  std::vector<std::pair<int, int>> carried_;
  bool refused_ = false;
};

}  // namespace quorrel
