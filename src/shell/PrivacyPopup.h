// The privacy statement: two pages side by side on a strip that slides behind a window.
#pragma once

#include <functional>

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class PrivacyPopup {
 public:
  PrivacyPopup(ShellContext& shell, std::function<void()> writeToSupport);

  // Always on its first page.
  void open();

 private:
  void wireTurn(const char* button, double stripX, const char* buttonBack);

  Stage& stage_;
  Panel panel_;
};

}  // namespace quorrel
