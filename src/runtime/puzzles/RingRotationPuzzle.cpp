#include "runtime/puzzles/RingRotationPuzzle.h"

#include "runtime/puzzles/Search.h"

namespace quorrel {

void RingRotationPuzzle::turn(Faces& faces, int ring) const {
  const std::vector<int>& cells = rings_[ring];
  for (std::size_t i = cells.size() - 1; i > 0; --i) std::swap(faces[cells[i]], faces[cells[i - 1]]);
}

void RingRotationPuzzle::work(int ring) {
  turn(faces_, ring);
  const std::vector<int>& cells = rings_[ring];
  for (std::size_t i = 0; i < cells.size(); ++i) carried_.emplace_back(cells[i], cells[(i + 1) % cells.size()]);
}

std::vector<int> RingRotationPuzzle::solution() const {
  return shortestMoves(
      faces_, static_cast<int>(rings_.size()), [&](Faces& faces, int ring) { turn(faces, ring); },
      [&](const Faces& faces) { return faces == answer_; });
}

}  // namespace quorrel
