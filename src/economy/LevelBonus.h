// The coins for escaping a level, taken plain or doubled by a video. It is offered at each escape until it is taken.
#pragma once

#include "economy/Till.h"
#include "services/AnalyticsLog.h"

namespace quorrel {

class LevelBonus {
 public:
  LevelBonus(const Till& till, AnalyticsLog& analytics);

  // Does nothing if that level has no bonus left.
  void offer(int level);
  bool visible() const { return panel_.visible(); }
  // On show and not yet taken, so that a video's reward is its own.
  bool open() const { return visible() && !claimed_; }
  void payForVideo();

 private:
  void wire(Panel& panel);
  void ClaimBonus();
  void pay(int coins);

  Till till_;
  AnalyticsLog& analytics_;
  FilePanel panel_;
  int level_ = 0;  // the claim's coins can arrive after the level has been left
  bool claimed_ = false;
  Lifetime closing_;
};

}  // namespace quorrel
