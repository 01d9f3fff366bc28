#include "runtime/puzzles/Maze.h"

#include <tuple>

#include "runtime/puzzles/Search.h"

namespace quorrel {

bool Maze::advance(Point& position, Direction direction) const {
  constexpr int kRise = 3;
  const Point way = direction == Up ? Point{0, -1} : Point{direction == Left ? -1.0 : 1.0, 0};
  const auto ahead = [&](double by) { return position + Point{way.x * by, way.y * by}; };

  int distance = direction == Up ? kRise : kProbes;
  for (int i = 0; i < kProbes; ++i) {
    const Point probe = ahead(radius_ + i);
    if (std::ranges::any_of(walls_, [&](const Rect& wall) { return wall.contains(probe); })) {
      distance = i - 1;
      break;
    }
    if (goal_.contains(probe)) return true;
  }
  position = ahead(distance);
  return false;
}

void Maze::step(Direction direction) {
  solved_ = solved_ || advance(position_, direction);
}

std::vector<int> Maze::solution() const {
  using Place = std::tuple<double, double, bool>;
  const auto move = [&](Place& place, int direction) {
    Point point{std::get<0>(place), std::get<1>(place)};
    const bool arrived = advance(point, static_cast<Direction>(direction));
    place = {point.x, point.y, arrived};
  };
  return shortestMoves(Place{position_.x, position_.y, false}, 3, move,
                       [](const Place& place) { return std::get<2>(place); });
}

}  // namespace quorrel
