// The catalogue's pages of level cells, with the controls that turn them. Only the page shown has cells.
#pragma once

#include <functional>

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class LevelGrid {
 public:
  // Opens on the page of the level that was entered last.
  LevelGrid(ShellContext& shell, Panel& catalogue, std::function<void(int level)> choose);
  LevelGrid(const LevelGrid&) = delete;
  LevelGrid& operator=(const LevelGrid&) = delete;

  void showPage(int page);

 private:
  void turn(int by);
  void addCell(int level, Point position);
  void showControls(int page);

  ShellContext& shell_;
  Panel& catalogue_;
  Clip& grid_;
  std::function<void(int level)> choose_;
  int openingPage_;
};

}  // namespace quorrel
