/*
 * Moves a figure by probing points ahead of it on each axis, stopping short of walls and ending at
 * the goal. step applies advance to the real position; solution runs the same advance on trial
 * positions through a breadth-first search, so both obey identical rules.
 */
#include "runtime/puzzles/Maze.h"

#include <optional>
#include <tuple>

#include "runtime/puzzles/Search.h"

namespace quorrel {
namespace {

Point unit(Maze::Direction direction) {
  switch (direction) {
    case Maze::Up: return {0, -1};
    case Maze::Down: return {0, 1};
    case Maze::Left: return {-1, 0};
    case Maze::Right: break;
  }
  return {1, 0};
}

}  // namespace

double Maze::reach(Point from, Direction direction, bool& arrived) const {
  constexpr int kRise = 3;
  const Point way = unit(direction);
  for (int i = 0; i < kProbes; ++i) {
    const Point probe = from + Point{way.x * (radius_ + i), way.y * (radius_ + i)};
    // Stops one short of the wall: a hit at probe 3 allows 2. A hit at probe 0 gives -1, which
    // backs the figure off by one.
    if (std::ranges::any_of(walls_, [&](const Rect& wall) { return wall.contains(probe); })) return i - 1;
    if (goal_.contains(probe)) {
      arrived = true;
      return 0;
    }
  }
  return direction == Up && !still_ ? kRise : kProbes;
}

bool Maze::advance(Point& position, Held held) const {
  const auto holds = [held](Direction direction) { return (held & bit(direction)) != 0; };
  // Left wins over right, and down over up.
  std::optional<Direction> across;
  if (holds(Left))
    across = Left;
  else if (holds(Right))
    across = Right;
  std::optional<Direction> upright;
  if (holds(Down))
    upright = Down;
  else if (holds(Up) || (!still_ && !across))
    upright = Up;
  // A floating figure pushed sideways does not rise in the same step.
  if (!still_ && across) upright.reset();

  bool arrived = false;
  Point moved = position;
  for (const std::optional<Direction>& direction : {across, upright}) {
    if (!direction) continue;
    // Both axes are measured from the old position, so the sideways move does not alter what the
    // upright one meets.
    const double distance = reach(position, *direction, arrived);
    // Leaves position as it was; only the return value tells of the arrival.
    if (arrived) return true;
    const Point way = unit(*direction);
    moved = moved + Point{way.x * distance, way.y * distance};
  }
  position = moved;
  return false;
}

void Maze::step(Held held) {
  // Once solved, the short circuit skips advance and the figure stays put.
  solved_ = solved_ || advance(position_, held);
}

std::vector<int> Maze::solution() const {
  using Place = std::tuple<double, double, bool>;
  const auto move = [&](Place& place, int direction) {
    Point point{std::get<0>(place), std::get<1>(place)};
    const bool arrived = advance(point, heldFor(static_cast<Direction>(direction)));
    place = {point.x, point.y, arrived};
  };
  // Down is the last direction, so a count of 3 leaves it out for a floating maze.
  return shortestMoves(Place{position_.x, position_.y, false}, still_ ? 4 : 3, move,
                       [](const Place& place) { return std::get<2>(place); });
}

}  // namespace quorrel
