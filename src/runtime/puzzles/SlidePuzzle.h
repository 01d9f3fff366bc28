// Tiles that slide into a blank cell, if it is their neighbour. A board that carries its tokens takes two touches for a
// move, the token and then the empty cell beside it, and keeps the moved token picked so that it can move on.
#pragma once

#include "runtime/puzzles/Board.h"

namespace quorrel {

class SlidePuzzle : public Board {
 public:
  SlidePuzzle(Faces start, Faces answer, CellLists neighbours, int blank, bool carries = false)
      : Board(std::move(start), std::move(answer)),
        neighbours_(std::move(neighbours)),
        blank_(blank),
        carries_(carries) {}

  std::vector<int> solution() const override;

 private:
  void work(int cell) override;
  void carry(int cell);
  bool movable(const Faces& faces, int from, int to) const;
  std::optional<int> blankBeside(const Faces& faces, int cell) const;

  CellLists neighbours_;
  int blank_;
  bool carries_;
};

}  // namespace quorrel
