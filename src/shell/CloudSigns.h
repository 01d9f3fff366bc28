// The two signs of cloud work that slide in and go by themselves: the save indicator and the account notice.
#pragma once

#include "ui/Panel.h"

namespace quorrel {

class CloudSigns {
 public:
  explicit CloudSigns(ShellContext& shell);

  void startIndicator();
  void endIndicator();
  void ShowNotiPop();

 private:
  void removeIndicator();

  ShellContext& shell_;
  Panel indicator_;
  Panel notice_;
  Lifetime indicatorLimit_;
  Lifetime noticePause_;
};

}  // namespace quorrel
