/*
 * Moves the stage's time on before the platform's events are delivered, and tells the shell of the
 * foreground only when it changes.
 */
#include "app/Game.h"

#include <utility>

namespace quorrel {

Game::Game(Platform& platform) : platform_(platform), cards_(stage_, platform), shell_(stage_, platform) {}

void Game::catchUp() {
  stage_.advanceTo(platform_.events.now());
  platform_.events.deliver();
}

std::optional<std::int64_t> Game::nextDue() const {
  const auto display = stage_.nextDue(), services = platform_.events.nextDue();
  // Both must hold a value here, as an empty optional compares smaller than any time and would
  // win.
  if (display && services) return std::min(display, services);
  return display ? display : services;
}

void Game::setForeground(bool foreground) {
  if (std::exchange(inForeground_, foreground) == foreground) return;
  if (foreground) {
    shell_.activate();
  } else {
    shell_.deactivate();
  }
}

}  // namespace quorrel
