// Runs a game in a window: it passes on what the player does, draws only what has changed, and otherwise sleeps.
#pragma once

#include "app/Game.h"
#include "platform/Window.h"

namespace quorrel {

class MainLoop {
 public:
  MainLoop(Game& game, Window& window) : game_(game), window_(window) {}

  // Returns, after the background handling, once the window is closed or the game asks to end.
  void run();

 private:
  int timeToSleep() const;
  void handle(const WindowEvent& event);

  Game& game_;
  Window& window_;
  bool exposed_ = true;
};

}  // namespace quorrel
