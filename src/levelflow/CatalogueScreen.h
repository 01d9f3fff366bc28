// The main menu: the grid of levels and the buttons around it. It is built anew at every entry.
#pragma once

#include <memory>

#include "levelflow/FlowContext.h"

namespace quorrel {

class CatalogueScreen {
 public:
  explicit CatalogueScreen(FlowContext& flow);
  ~CatalogueScreen();

  // The next entry goes straight on to the level after the one entered last.
  void skipToNextLevel() { nextFin_ = true; }

 private:
  struct Built;

  void enter();
  void leave();
  void wireButtons(Panel& panel);
  void choose(int level);
  void openLevel(int level);
  void showNewsBadge(bool shown);
  void glitterFun();

  FlowContext& flow_;
  ShellContext& shell_;
  std::unique_ptr<Built> built_;
  bool nextFin_ = false;
};

}  // namespace quorrel
