// Tiles of which any two can be exchanged. With lamps, a tile that a swap brings home locks, and its lamp lights.
// The pieces are the tiles, then the lamps.
#pragma once

#include "runtime/puzzles/Board.h"

namespace quorrel {

class TileSwapPuzzle : public Board {
 public:
  TileSwapPuzzle(Faces start, Faces answer, bool lamps)
      : Board(std::move(start), std::move(answer)), locked_(lamps ? faces_.size() : 0) {}

  void solve() override;
  std::vector<int> solution() const override;
  std::vector<int> pieces() const override;

 private:
  void work(int tile) override;

  std::vector<bool> locked_;
};

}  // namespace quorrel
