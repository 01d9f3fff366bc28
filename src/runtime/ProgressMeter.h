// How far the player has come: the milestones reached, times the level's factor. It changes only in rooms.
#pragma once

#include <vector>

namespace quorrel {

class LevelClip;

// The interface's bar, whose state is the meter's reading.
inline constexpr const char* kMeterBar = "lbar";

class ProgressMeter {
 public:
  explicit ProgressMeter(LevelClip& level) : level_(level) {}

  void startPlay();
  void update();
  void show(int value) const;
  // For tools that watch a game.
  const std::vector<bool>& reached() const { return reached_; }

 private:
  void reckon(double factor);

  LevelClip& level_;
  std::vector<bool> reached_;  // a milestone stays reached, even if its flag is cleared again
};

}  // namespace quorrel
