// All that follows an escape: the record of it, the panels that it opens, and who is told of it.
#pragma once

#include <optional>
#include <string>

#include "levelflow/EndPanels.h"
#include "levelflow/FlowContext.h"
#include "levelflow/RatingPrompt.h"
#include "levelflow/StoredLevels.h"
#include "runtime/LevelRoot.h"

namespace quorrel {

class Completion {
 public:
  Completion(FlowContext& flow, StoredLevels& stored, EndPanels& endPanels);

  void shared_object(int level, LevelRoot& root);

 private:
  void openPanels(int level, const std::string& score);
  void count(int level);
  void report(int level);

  FlowContext& flow_;
  ProgressRecord& record_;
  StoredLevels& stored_;
  EndPanels& endPanels_;
  std::optional<RatingPrompt> rating_;
};

}  // namespace quorrel
