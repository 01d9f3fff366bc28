// A vertical scroll bar over a clip with the children `track` and `thumb`.
// The thumb is dragged, or jumps to where the track is pressed.
#pragma once

#include <functional>
#include <optional>

#include "display/Clip.h"

namespace quorrel {

class ScrollBar {
 public:
  // `scrolled` hears of every change that the player makes. Throws std::out_of_range if a child is missing.
  ScrollBar(Clip& clip, std::function<void(double position)> scrolled);

  // From 0, at the top, to 1.
  double position() const { return position_; }
  // Moves the thumb without calling back.
  void setPosition(double position);

 private:
  void grab(Point pointer);
  void dragTo(Point pointer);
  double travel() const;

  ClipPtr clip_;
  Clip& track_;
  Clip& thumb_;
  std::function<void(double)> scrolled_;
  double position_ = 0;
  std::optional<double> grip_;  // how far below the thumb's top it is held
  Lifetime lifetime_;
};

}  // namespace quorrel
