// The small frame that points to a new title during the launch, and over the end panel of two late levels.
#pragma once

#include "services/AnalyticsLog.h"
#include "ui/ShellContext.h"

namespace quorrel {

class NewRelease {
 public:
  NewRelease(ShellContext& shell, AnalyticsLog& analytics);

  void outertrue() { group_.show(); }
  void outerfalse() { group_.hide(); }

 private:
  Panel group_;
};

}  // namespace quorrel
