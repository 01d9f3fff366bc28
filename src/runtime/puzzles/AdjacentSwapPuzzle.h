// Tiles that are exchanged only with their neighbours. It is solved when every cell shows its face of the answer or,
// if it has rows, when the values in each row add up as they do in the answer.
#pragma once

#include "runtime/puzzles/Board.h"

namespace quorrel {

class AdjacentSwapPuzzle : public Board {
 public:
  struct Sums {
    CellLists rows;
    std::vector<int> values;  // of face 1, face 2, ...
  };

  AdjacentSwapPuzzle(Faces start, Faces answer, CellLists neighbours, Sums sums = {})
      : Board(std::move(start), std::move(answer)), neighbours_(std::move(neighbours)), sums_(std::move(sums)) {}

  bool solved() const override;
  std::vector<int> solution() const override;

 private:
  void work(int cell) override;
  int sum(const Faces& faces, const std::vector<int>& row) const;
  // The cells that can be reached from `origin` without entering a settled one, nearest first, each with the cell
  // from which it is reached.
  std::vector<std::pair<int, int>> spread(int origin, const std::vector<bool>& settled) const;

  CellLists neighbours_;
  Sums sums_;
};

}  // namespace quorrel
