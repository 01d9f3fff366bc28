// Moves playing clips and tweens on. All that runs at one rate steps at the same instants, so they share their frames.
// Stage is its public face.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "display/Clip.h"

namespace quorrel {

// The properties that a tween moves; the others are left alone.
struct TweenTarget {
  std::optional<double> x, y, scale, rotation, alpha;
};

class Animator {
 public:
  struct Tween {
    std::weak_ptr<Clip> clip;
    Pose from;
    TweenTarget target;
    std::int64_t start, end;
    Easing easing;
    std::function<void()> done;
  };

  void addPlayer(Clip& clip);
  void addTween(Tween tween);
  void stopTween(const Clip& clip);

  // The first instant after `now` at which something moves.
  std::optional<std::int64_t> nextDue(std::int64_t now) const;
  void step(std::int64_t now);
  bool busy() const;

 private:
  static bool merelyLoops(const Clip& clip);
  static bool needsSteps(const Clip& clip);
  void stepPlayers(std::int64_t now);
  void stepTweens(std::int64_t now);

  std::vector<std::weak_ptr<Clip>> players_;
  std::vector<Tween> tweens_;
};

}  // namespace quorrel
