// Binds a maze to its clips: the field `maze`, the figure `player`, the goal `end` and the arrows: `S1` left and `S2`
// right in a floating maze, `S1` up, `S2` right, `S3` left and `S4` down in a still one.
#pragma once

#include "runtime/objects/PuzzleObject.h"
#include "runtime/puzzles/Maze.h"

namespace quorrel {

struct MazeSpec {
  PuzzleTerms terms;
  Maze maze;
  Point size;     // of the field, in the maze's own units
  Steps refused;  // a press of a floating maze's arrow that moved the figure not at all
};

class MazeObject : public SceneObject {
 public:
  MazeObject(const Placing& placing, std::shared_ptr<const MazeSpec> spec);

  void enter() override;
  void refresh() override;
  std::vector<Move> solution() const override;

 private:
  void start();
  void press(Maze::Direction direction);
  void letGo();
  void ended();
  void hold(Maze::Held held);
  void step();
  void placeFigure() const;
  std::vector<Maze::Direction> arrows() const;
  Clip* button(Maze::Direction direction) const;

  const std::shared_ptr<const MazeSpec> spec_;
  Maze maze_;
  Maze::Held held_ = 0;
  bool running_ = false;
  bool started_ = false;
  bool waiting_ = false;
  Lifetime stepping_;  // the steps of a still maze, counted from the last press
  int pushed_ = 0;     // steps taken since a floating maze's button was pressed
  Point pressedAt_;    // where the figure stood then
  Lifetime nudging_;   // until a tap has pushed a floating figure a little
};

}  // namespace quorrel
