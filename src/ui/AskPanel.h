// Asks the player before a link takes them out of the game. Only yes opens it.
#pragma once

#include <string>

#include "ui/Panel.h"

namespace quorrel {

class AskPanel {
 public:
  explicit AskPanel(ShellContext& shell);

  // Replaces the link that was waiting for an answer.
  void askFun(std::string link);
  void hide() { panel_.hide(); }

 private:
  void dismiss();

  ShellContext& shell_;
  Panel panel_;
  std::string pendingLink_;
};

}  // namespace quorrel
