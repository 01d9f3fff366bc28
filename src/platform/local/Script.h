// How the settings tell a stand-in to behave in one operation: work, fail, answer late or never, or be unsupported.
// It is read at each call, so a test can change it while the game runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace quorrel {

class Script {
 public:
  // `operation` is a setting's key without "script.". Where that is empty, its service's line holds.
  Script(Platform& platform, const std::string& operation);

  bool says(std::string_view words) const { return line_.find(words) != std::string::npos; }
  bool supported() const { return !says("unsupported"); }
  bool works() const { return supported() && !says("fail"); }
  // Posts the operation's answer, with whether it is to succeed.
  void answer(std::function<void(bool ok)> event) const;

 private:
  EventQueue& events_;
  std::string line_;
};

}  // namespace quorrel
