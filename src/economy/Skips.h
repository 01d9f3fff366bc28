// Sells the skipping of a puzzle. That it has been paid for is the level's to remember.
#pragma once

#include "economy/SpendPanel.h"
#include "services/AnalyticsLog.h"

namespace quorrel {

class Skips {
 public:
  Skips(const Till& till, AnalyticsLog& analytics);

  void deductSkipPuzzleCoins(LevelHost::Paid paid);

  SpendPanel panel;

 private:
  Till till_;
  AnalyticsLog& analytics_;
};

}  // namespace quorrel
