// A figure that floats upward among walls, and is pushed sideways while a direction is held.
#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace quorrel {

class Maze {
 public:
  enum Direction { Up, Left, Right };

  // How many points ahead a step probes. A thinner wall could be jumped.
  static constexpr int kProbes = 5;

  Maze(std::vector<Rect> walls, Rect goal, Point start, int width)
      : walls_(std::move(walls)), goal_(goal), position_(start), radius_(width / 2.0) {}

  void step(Direction direction);
  bool solved() const { return solved_; }
  Point position() const { return position_; }
  // A direction for every step from here to the goal; none if it is out of reach.
  std::vector<int> solution() const;

 private:
  // Whether the step touches the goal.
  bool advance(Point& position, Direction direction) const;

  std::vector<Rect> walls_;
  Rect goal_;
  Point position_;
  double radius_;
  bool solved_ = false;
};

}  // namespace quorrel
