/*
 * Swaps pairs of picked tiles and, with lamps, locks those that land on their answer. An empty
 * locked_ means a board without lamps, so the lock steps are passed over.
 */
#include "runtime/puzzles/TileSwapPuzzle.h"

namespace quorrel {

void TileSwapPuzzle::work(int tile) {
  if (!locked_.empty() && locked_[tile]) return;
  const std::optional<int> first = pairWith(tile);
  if (!first || *first == tile) return;
  exchange(*first, tile);
  if (locked_.empty()) return;
  for (const int moved : {*first, tile}) locked_[moved] = faces_[moved] == answer_[moved];
}

void TileSwapPuzzle::solve() {
  Board::solve();
  // Reusing the size keeps a lampless board's list empty.
  locked_.assign(locked_.size(), true);
}

std::vector<int> TileSwapPuzzle::solution() const {
  std::vector<int> presses(selected_ ? 1 : 0, selected_.value_or(0));
  Faces faces = faces_;
  for (int tile = 0; tile < std::ssize(faces); ++tile) {
    for (int other = tile + 1; other < std::ssize(faces) && faces[tile] != answer_[tile]; ++other) {
      // Spares tiles already home, which matters when faces repeat. From 3 1 2 to 1 2 3 the
      // presses are 0, 1, 1, 2.
      if (faces[other] != answer_[tile] || faces[other] == answer_[other]) continue;
      std::swap(faces[tile], faces[other]);
      presses.insert(presses.end(), {tile, other});
    }
  }
  return presses;
}

std::vector<int> TileSwapPuzzle::pieces() const {
  std::vector<int> faces = faces_;
  for (const bool lit : locked_) faces.push_back(lit ? kLit : 1);
  return faces;
}

}  // namespace quorrel
