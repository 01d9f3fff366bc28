// A figure among walls. In a floating maze it rises by itself and is pushed sideways while a direction is held; in a
// still one it rests until an arrow is held, and may be held one way on each axis at once.
#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace quorrel {

class Maze {
 public:
  enum Direction { Up, Left, Right, Down };
  // The directions held, a bit for each.
  using Held = unsigned;
  static constexpr Held bit(Direction direction) { return 1U << direction; }

  // How many points ahead a step probes. A thinner wall could be jumped.
  static constexpr int kProbes = 5;

  Maze(std::vector<Rect> walls, Rect goal, Point start, int width, bool still = false)
      : walls_(std::move(walls)), goal_(goal), position_(start), radius_(width / 2.0), still_(still) {}

  void step(Held held);
  // What holding that one direction holds: in a floating maze, Up is holding none.
  Held heldFor(Direction direction) const { return direction == Up && !still_ ? 0 : bit(direction); }
  bool solved() const { return solved_; }
  bool still() const { return still_; }
  Point position() const { return position_; }
  // A direction for every step from here to the goal, held alone (Up, in a floating maze, for none); none if the
  // goal is out of reach.
  std::vector<int> solution() const;

 private:
  // Whether the step touches the goal.
  bool advance(Point& position, Held held) const;
  // How far the figure goes one way from `from`, probing only the line through its centre.
  double reach(Point from, Direction direction, bool& arrived) const;

  std::vector<Rect> walls_;
  Rect goal_;
  Point position_;
  double radius_;
  bool still_;
  bool solved_ = false;
};

}  // namespace quorrel
