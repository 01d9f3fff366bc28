// Tiles on overlapping rings. Each control moves the faces of its ring one place on, the last to the first.
#pragma once

#include "runtime/puzzles/Board.h"

namespace quorrel {

class RingRotationPuzzle : public Board {
 public:
  RingRotationPuzzle(Faces start, Faces answer, CellLists rings)
      : Board(std::move(start), std::move(answer)), rings_(std::move(rings)) {}

  std::vector<int> solution() const override;

 private:
  void work(int ring) override;
  void turn(Faces& faces, int ring) const;

  CellLists rings_;
  // The last way home that was searched for, with the position before each of its turns: asked again anywhere along
  // it, the rest of it is the answer, and the search is not run again.
  mutable std::vector<int> route_;
  mutable std::vector<Faces> waypoints_;
};

}  // namespace quorrel
