// What the components of the level flow work with: the shell, its neighbours, and the calls that lead upward.
#pragma once

#include <functional>

#include "economy/Economy.h"
#include "services/Services.h"
#include "ui/ShellContext.h"

namespace quorrel {

struct FlowHooks {
  std::function<void()> openSettings;
  std::function<void()> main_langfun;        // opens the language chooser over the level
  std::function<void()> CheckNetBeforeSave;  // saves to the cloud, if that can be reached
  std::function<void()> submitScore;
};

struct FlowContext {
  ShellContext& shell;
  Services& services;
  Economy& economy;
  FlowHooks hooks;
};

}  // namespace quorrel
