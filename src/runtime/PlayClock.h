// Counts and shows the seconds of play, and reckons the score from them.
#pragma once

#include "display/Lifetime.h"

namespace quorrel {

class LevelClip;

// 1000, and a million divided by the time. No time at all counts as one second.
int scoreFor(int seconds);

class PlayClock {
 public:
  explicit PlayClock(LevelClip& level) : level_(level) {}

  void startPlay();
  // There is never a second timer: running it again replaces the first.
  void run();
  void stop() { running_.renew(); }
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

 private:
  void tick();
  void show() const;

  LevelClip& level_;
  Lifetime running_;
  bool paused_ = false;
};

}  // namespace quorrel
