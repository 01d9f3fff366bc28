// Breadth-first search for the presses that lead a board from one position to a solved one.
#pragma once

#include <algorithm>
#include <map>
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

// The same for a board with one solved position and moves that can be undone, searched from both ends at once, so
// that an answer twice as far away is found among as many positions. `undo(position, move)` takes `move` back.
template <typename Position, typename Apply, typename Undo>
std::vector<int> meetingMoves(const Position& start, const Position& goal, int moveCount, Apply apply, Undo undo) {
  constexpr std::size_t kMostPositions = 600'000;
  if (start == goal) return {};
  // Each side's positions, with the move that reached them and the position it was made from.
  struct Step {
    const Position* from;
    int move;
  };
  std::map<Position, Step> sides[2];
  std::vector<const Position*> fronts[2];
  for (const int side : {0, 1}) {
    const auto [at, added] = sides[side].emplace(side == 0 ? start : goal, Step{nullptr, 0});
    fronts[side] = {&at->first};
  }
  const auto path = [&](const Position& meeting) {
    std::vector<int> moves;
    for (const Step* step = &sides[0].at(meeting); step->from; step = &sides[0].at(*step->from))
      moves.push_back(step->move);
    std::ranges::reverse(moves);
    for (const Step* step = &sides[1].at(meeting); step->from; step = &sides[1].at(*step->from))
      moves.push_back(step->move);
    return moves;
  };
  while (!fronts[0].empty() && !fronts[1].empty() && sides[0].size() + sides[1].size() < kMostPositions) {
    const int side = fronts[0].size() <= fronts[1].size() ? 0 : 1;
    std::vector<const Position*> next;
    for (const Position* position : fronts[side]) {
      for (int move = 0; move < moveCount; ++move) {
        Position moved = *position;
        side == 0 ? apply(moved, move) : undo(moved, move);
        const auto [at, added] = sides[side].emplace(std::move(moved), Step{position, move});
        if (!added) continue;
        if (sides[1 - side].contains(at->first)) return path(at->first);
        next.push_back(&at->first);
      }
    }
    fronts[side] = std::move(next);
  }
  return {};
}

}  // namespace quorrel
