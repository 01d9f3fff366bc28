// The back key, and the panel that it opens: over a level it offers to leave that, elsewhere to quit the app.
#pragma once

#include <functional>

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class ExitPanel {
 public:
  ExitPanel(ShellContext& shell, std::function<void()> levelLeft);

  void backKey();

 private:
  void exit();
  void dismiss();

  ShellContext& shell_;
  std::function<void()> levelLeft_;
  Panel panel_;
};

}  // namespace quorrel
