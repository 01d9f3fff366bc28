// What the stage is drawn on. A canvas can do one thing, place an image; pictures, texts and glows are all images.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace quorrel {

// A recipe for pixels that never change. A canvas asks for them when it first needs them, and may forget them again.
class Image {
 public:
  virtual ~Image() = default;
  // Empty if it cannot be made.
  virtual Bitmap render() const = 0;
  // The same with red and blue in each other's places: 0xAABBGGRR, the order in which graphics devices mostly keep
  // pixels, so that they take them without turning each one round.
  virtual Bitmap renderSwapped() const {
    Bitmap bitmap = render();
    for (std::uint32_t& pixel : bitmap.pixels)
      pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
    return bitmap;
  }
  // Whether every pixel that it renders is known to be opaque, without rendering it.
  virtual bool opaque() const { return false; }
  // Whether render() may run on any thread, even while others render: it touches nothing that they share.
  virtual bool rendersOnAnyThread() const { return false; }
  // The width and height of what it renders, where they are known beforehand; otherwise 0 by 0.
  virtual std::pair<int, int> pixelSize() const { return {0, 0}; }
  // About how much memory rendering it takes at most, its pixels included.
  virtual std::size_t bytesWhileRendering() const {
    const auto [width, height] = pixelSize();
    return static_cast<std::size_t>(width) * height * 4;
  }
};

using ImagePtr = std::shared_ptr<const Image>;

struct Placement {
  Rect rect;  // what the image is stretched over, before `toStage`
  Transform toStage;
  double alpha = 1;
  Rect clip = kStageRect;  // on the stage

  // From the pixels of an image to those of a canvas. One that lands at its own size is put on whole pixels, as
  // filtering would only blur it.
  Transform toPixels(int width, int height, const Transform& stageToPixels) const {
    const Transform t = stageToPixels * toStage * Transform{rect.w / width, 0, 0, rect.h / height, rect.x, rect.y};
    const bool ownSize = t.b == 0 && t.c == 0 && std::abs(t.a - 1) * width < 0.5 && std::abs(t.d - 1) * height < 0.5;
    return ownSize ? Transform{1, 0, 0, 1, std::round(t.tx), std::round(t.ty)} : t;
  }

  Rect clipInPixels(const Transform& stageToPixels) const {
    const Rect r = stageToPixels.apply(clip);
    const double left = std::round(r.x), top = std::round(r.y);
    return {left, top, std::round(r.right()) - left, std::round(r.bottom()) - top};
  }
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Before a frame begins: all the images that it is going to draw, so that those not yet at hand can be made at once.
  virtual void prepare(const std::vector<ImagePtr>& /*images*/) {}
  // Starts a frame, all black.
  virtual void begin() = 0;
  virtual void draw(const ImagePtr& image, const Placement& placement) = 0;
  virtual void end() = 0;
};

}  // namespace quorrel
