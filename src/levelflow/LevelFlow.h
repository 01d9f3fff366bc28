// The road of a level: from its cell in the catalogue, through loading and hosting, to its end and back.
#pragma once

#include <memory>

#include "levelflow/CatalogueScreen.h"
#include "levelflow/Completion.h"
#include "levelflow/EndPanels.h"
#include "levelflow/FlowContext.h"
#include "levelflow/LevelPage.h"
#include "levelflow/RunningLevel.h"
#include "levelflow/StoredLevels.h"

namespace quorrel {

class LevelFlow {
 public:
  LevelFlow(ShellContext& shell, Services& services, Economy& economy, FlowHooks hooks);

  // Null while none is hosted.
  LevelRoot* level() const { return running_ ? &running_->root() : nullptr; }

 private:
  void host(std::unique_ptr<LevelRoot> root, int number);
  void playAgain();
  void nextLevel();
  void MainMenu();
  void putLevelAway();

  FlowContext flow_;
  ShellContext& shell_;
  StoredLevels stored_;
  CatalogueScreen catalogue_;
  LevelPage page_;
  EndPanels endPanels_;
  Completion completion_;
  std::unique_ptr<RunningLevel> running_;
  std::unique_ptr<RunningLevel> left_;  // outlives the event in which it asked to be left
  Lifetime lifetime_;
};

}  // namespace quorrel
