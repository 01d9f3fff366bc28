// Breadth-first search for the presses that lead a board from one position to a solved one.
#pragma once

#include <algorithm>
#include <set>
#include <vector>

namespace quorrel {

// `apply(position, move)` changes the position in place. Gives nothing if no solved position is within reach.
template <typename Position, typename Apply, typename Solved>
std::vector<int> shortestMoves(const Position& start, int moveCount, Apply apply, Solved solved) {
  constexpr std::size_t kMostPositions = 500'000;
  struct Visit {
    const Position* position;
    std::size_t parent;
    int move;
  };
  std::set<Position> seen{start};
  std::vector<Visit> visits{{&*seen.begin(), 0, 0}};
  for (std::size_t i = 0; i < visits.size() && visits.size() < kMostPositions; ++i) {
    for (int move = 0; move < moveCount; ++move) {
      Position next = *visits[i].position;
      apply(next, move);
      if (solved(next)) {
        std::vector<int> moves{move};
        for (std::size_t at = i; at != 0; at = visits[at].parent) moves.push_back(visits[at].move);
        std::ranges::reverse(moves);
        return moves;
      }
      const auto [position, added] = seen.insert(std::move(next));
      if (added) visits.push_back({&*position, i, move});
    }
  }
  return {};
}

}  // namespace quorrel
