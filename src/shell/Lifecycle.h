// Going to the background, or under a full-screen advert: everything is silenced, paused and stored.
// Play goes on only when the resume pop-up is answered or the advert closes, not when the app comes to the front.
#pragma once

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class Lifecycle {
 public:
  explicit Lifecycle(ShellContext& shell);

  void deActivate();
  void continueFun();

 private:
  ShellContext& shell_;
  Panel popup_;
};

}  // namespace quorrel
