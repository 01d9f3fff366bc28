// The game: one component for each concern of the shell, wired together. The main loop needs nothing else.
#pragma once

#include <memory>

#include "display/Stage.h"
#include "platform/Platform.h"

namespace quorrel {

class LevelRoot;
class ProgressRecord;
struct ShellContext;

class ShellRoot {
 public:
  // Starts the launch. A packaged file that cannot be loaded throws LoadError, here or later out of the stage's timers.
  ShellRoot(Stage& stage, Platform& platform);
  ~ShellRoot();

  void activate();
  void deactivate();
  void backKey();

  // For tools that watch a game.
  int screen() const;
  int ssst() const;
  // Null while none is hosted.
  LevelRoot* level() const;
  int coins() const;
  const ProgressRecord& record() const;
  ShellContext& context() const;

 private:
  struct Components;
  std::unique_ptr<Components> components_;
};

}  // namespace quorrel
