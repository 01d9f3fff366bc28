// The gift buttons of the catalogue and the earn panel. They tell the next gift's amount, and that none is ready.
#pragma once

#include "services/FilePanel.h"

namespace quorrel {

class Gift {
 public:
  explicit Gift(ShellContext& shell);

  void InitDailyBonus(Clip& catalogue);
  void DailyGift();

 private:
  bool ready() const { return shell_.record.flag("isGiftBoxAvaiable"); }

  ShellContext& shell_;
  FilePanel notFound_;
};

}  // namespace quorrel
