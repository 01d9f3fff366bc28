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
  for (std::size_t i = 0; i < waypoints_.size(); ++i) {
    if (waypoints_[i] == faces_) return {route_.begin() + static_cast<std::ptrdiff_t>(i), route_.end()};
  }
  // A ring comes back to where it was after as many turns as it has cells, so one turn fewer takes a turn back.
  route_ = meetingMoves(
      faces_, answer_, static_cast<int>(rings_.size()), [&](Faces& faces, int ring) { turn(faces, ring); },
      [&](Faces& faces, int ring) {
        for (std::size_t i = 1; i < rings_[ring].size(); ++i) turn(faces, ring);
      });
  waypoints_.clear();
  for (Faces faces = faces_; const int ring : route_) {
    waypoints_.push_back(faces);
    turn(faces, ring);
  }
  return route_;
}

}  // namespace quorrel
