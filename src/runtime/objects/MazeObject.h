// Binds a maze to its clips: the field `maze`, the figure `player`, the goal `end` and the buttons `S1` and `S2`.
#pragma once

#include "runtime/objects/PuzzleObject.h"
#include "runtime/puzzles/Maze.h"

namespace quorrel {

struct MazeSpec {
  PuzzleTerms terms;
  Maze maze;
  Point size;  // of the field, in the maze's own units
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
  void hold(Maze::Direction direction);
  void step();
  void placeFigure() const;

  const std::shared_ptr<const MazeSpec> spec_;
  Maze maze_;
  Maze::Direction held_ = Maze::Up;
  bool running_ = false;
  int pushed_ = 0;    // steps taken since the button was pressed
  Lifetime nudging_;  // until a tap has pushed the figure a little
};

}  // namespace quorrel
