#include "runtime/puzzles/SlidePuzzle.h"

#include "runtime/puzzles/Search.h"

namespace quorrel {

std::optional<int> SlidePuzzle::blankBeside(const Faces& faces, int cell) const {
  for (const int neighbour : neighbours_[cell]) {
    if (faces[neighbour] == blank_) return neighbour;
  }
  return std::nullopt;
}

void SlidePuzzle::work(int cell) {
  const std::optional<int> blank = blankBeside(faces_, cell);
  if (!blank) return;
  exchange(cell, *blank);
  carried_.pop_back();  // the hollow is not seen to travel
}

std::vector<int> SlidePuzzle::solution() const {
  const auto slide = [&](Faces& faces, int cell) {
    if (const std::optional<int> blank = blankBeside(faces, cell)) std::swap(faces[cell], faces[*blank]);
  };
  return shortestMoves(faces_, static_cast<int>(faces_.size()), slide,
                       [&](const Faces& faces) { return faces == answer_; });
}

}  // namespace quorrel
