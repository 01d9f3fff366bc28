// Tiles that slide into the one blank cell, if it is their neighbour.
#pragma once

#include "runtime/puzzles/Board.h"

namespace quorrel {

class SlidePuzzle : public Board {
 public:
  SlidePuzzle(Faces start, Faces answer, CellLists neighbours, int blank)
      : Board(std::move(start), std::move(answer)), neighbours_(std::move(neighbours)), blank_(blank) {}

  std::vector<int> solution() const override;

 private:
  void work(int cell) override;
  std::optional<int> blankBeside(const Faces& faces, int cell) const;

  CellLists neighbours_;
  int blank_;
};

}  // namespace quorrel
