// The soft light around a glowing clip: a shape, blurred and tinted.
#pragma once

#include "platform/Canvas.h"

namespace quorrel {

class Glow : public Image {
 public:
  // Around `shape` as it is drawn over `rect`; without a shape, along the edge of `rect`.
  Glow(ImagePtr shape, Rect rect, Colour colour);

  bool isFor(const Rect& rect, Colour colour) const { return rect == shapeRect_ && colour == colour_; }
  // Where the image belongs, in the units of the shape's rectangle.
  Rect rect() const;
  Bitmap render() const override;
  bool rendersOnAnyThread() const override { return !shape_ || shape_->rendersOnAnyThread(); }

 private:
  void drawShape(Bitmap& bitmap) const;

  ImagePtr shape_;
  Rect shapeRect_;
  Colour colour_;
};

}  // namespace quorrel
