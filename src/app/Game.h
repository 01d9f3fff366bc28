// One launch of the game on a platform: its stage, its shell, and the passing of time for both.
// The main loop and the driver run the same one.
#pragma once

#include <cstdint>
#include <optional>

#include "display/Stage.h"
#include "platform/Platform.h"
#include "shell/ShellRoot.h"
#include "ui/StandInCards.h"

namespace quorrel {

class Game {
 public:
  // A packaged file that cannot be loaded throws LoadError, here or out of catchUp().
  explicit Game(Platform& platform);

  Platform& platform() { return platform_; }
  Stage& stage() { return stage_; }
  ShellRoot& shell() { return shell_; }

  // Lets everything happen that is due by the platform's clock.
  void catchUp();
  // When catchUp() next has something to do, transfers apart.
  std::optional<std::int64_t> nextDue() const;

  bool inForeground() const { return inForeground_; }
  void setForeground(bool foreground);

 private:
  Platform& platform_;
  Stage stage_;
  StandInCards cards_;
  ShellRoot shell_;
  bool inForeground_ = true;
};

}  // namespace quorrel
