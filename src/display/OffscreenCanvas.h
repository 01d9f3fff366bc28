// A canvas in memory, for screenshots and tests. It needs no window.
#pragma once

#include <string>

#include "platform/Canvas.h"
#include "platform/TextureCache.h"

namespace quorrel {

class OffscreenCanvas : public Canvas {
 public:
  explicit OffscreenCanvas(double pixelsPerUnit = kPixelsPerUnit);

  void prepare(const std::vector<ImagePtr>& images) override;
  void begin() override;
  void draw(const ImagePtr& image, const Placement& placement) override;
  void end() override;

  const Bitmap& bitmap() const { return bitmap_; }
  // The bytes of a PNG file.
  std::string png();

 private:
  Transform stageToPixels_;
  Bitmap bitmap_;
  TextureCache<Bitmap> textures_;
};

}  // namespace quorrel
