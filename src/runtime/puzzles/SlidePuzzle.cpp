#include "runtime/puzzles/SlidePuzzle.h"

#include <algorithm>

#include "runtime/puzzles/Search.h"

namespace quorrel {

std::optional<int> SlidePuzzle::blankBeside(const Faces& faces, int cell) const {
  for (const int neighbour : neighbours_[cell]) {
    if (faces[neighbour] == blank_) return neighbour;
  }
  return std::nullopt;
}

bool SlidePuzzle::movable(const Faces& faces, int from, int to) const {
  return faces[from] != blank_ && faces[to] == blank_ && std::ranges::count(neighbours_[from], to) > 0;
}

void SlidePuzzle::carry(int cell) {
  if (faces_[cell] != blank_) {
    selected_ = cell;
  } else if (selected_ && movable(faces_, *selected_, cell)) {
    exchange(*selected_, cell);
    carried_.pop_back();
    selected_ = cell;
  }
}

void SlidePuzzle::work(int cell) {
  if (carries_) return carry(cell);
  // The hole itself has nothing to slide: the board turns the touch down, so that it can say how a tile moves.
  refused_ = faces_[cell] == blank_;
  const std::optional<int> blank = blankBeside(faces_, cell);
  if (!blank) return;
  exchange(cell, *blank);
  carried_.pop_back();  // the hollow is not seen to travel
}

std::vector<int> SlidePuzzle::solution() const {
  if (carries_) {
    // A move is a token's cell and the cell it goes to, each a touch.
    const int cells = static_cast<int>(faces_.size());
    const auto move = [&](Faces& faces, int pair) {
      if (movable(faces, pair / cells, pair % cells)) std::swap(faces[pair / cells], faces[pair % cells]);
    };
    std::vector<int> presses;
    for (const int pair : shortestMoves(faces_, cells * cells, move, [&](const Faces& f) { return f == answer_; })) {
      presses.insert(presses.end(), {pair / cells, pair % cells});
    }
    return presses;
  }
  const auto slide = [&](Faces& faces, int cell) {
    if (const std::optional<int> blank = blankBeside(faces, cell)) std::swap(faces[cell], faces[*blank]);
  };
  return shortestMoves(faces_, static_cast<int>(faces_.size()), slide,
                       [&](const Faces& faces) { return faces == answer_; });
}

}  // namespace quorrel
