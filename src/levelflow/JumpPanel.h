// Takes the catalogue straight to one of its even pages.
#pragma once

#include <functional>

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class JumpPanel {
 public:
  JumpPanel(ShellContext& shell, const std::function<void(int page)>& jump);

  void open();
  void hide() { panel_.hide(); }

 private:
  void turnTo(int state);

  Sounds& sounds_;
  Panel panel_;
};

}  // namespace quorrel
