/*
 * Turns the pointer's height into a fraction of the thumb's travel, and that fraction back into a
 * place for the thumb. A press sets the grip and drags at once, moves drag while the grip is set,
 * and the end clears it.
 */
#include "display/ScrollBar.h"

namespace quorrel {

ScrollBar::ScrollBar(Clip& clip, std::function<void(double)> scrolled)
    : clip_(clip.shared_from_this()), track_(clip["track"]), thumb_(clip["thumb"]), scrolled_(std::move(scrolled)) {
  clip.on(Touch::Press, lifetime_.guard([this](const TouchEvent& event) { grab(event.position); }), "scroll");
  clip.on(Touch::Move, lifetime_.guard([this](const TouchEvent& event) { dragTo(event.position); }), "scroll");
  clip.on(Touch::End, lifetime_.guard([this](const TouchEvent&) { grip_.reset(); }), "scroll");
  setPosition(0);
}

void ScrollBar::setPosition(double position) {
  position_ = position > 0 ? std::min(position, 1.0) : 0;
  const double down = track_.bounds().y + position_ * travel() - thumb_.bounds().y;
  // Subtracting the mapped origin leaves out the parent's offset, so only its scale and rotation
  // act on the distance.
  const Transform toParent = thumb_.parent()->toStage().inverted();
  thumb_.setPosition(thumb_.position() + toParent.apply(Point{0, down}) - toParent.apply(Point{}));
}

void ScrollBar::grab(Point pointer) {
  const Rect thumb = thumb_.bounds();
  grip_ = pointer.y >= thumb.y && pointer.y < thumb.bottom() ? pointer.y - thumb.y : thumb.h / 2;
  dragTo(pointer);
}

void ScrollBar::dragTo(Point pointer) {
  if (!grip_ || travel() <= 0) return;
  const double before = position_;
  // With the track's top at 100, a travel of 160 and a grip of 10, a pointer at 190 gives 0.5.
  setPosition((pointer.y - *grip_ - track_.bounds().y) / travel());
  if (position_ != before && scrolled_) scrolled_(position_);
}

double ScrollBar::travel() const {
  return std::max(track_.bounds().h - thumb_.bounds().h, 0.0);
}

}  // namespace quorrel
