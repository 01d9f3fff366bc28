// A WebP picture of an .lvx file. It stays compressed: only a canvas that draws it ever holds its pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace quorrel {

class Picture : public Image {
 public:
  static constexpr int kMaxSide = 4096;

  // Throws LoadError unless it begins like a WebP picture of an acceptable size.
  Picture(const std::string& name, std::string webp);

  Bitmap render() const override;
  Bitmap renderSwapped() const override;
  bool opaque() const override { return !hasAlpha_; }
  bool rendersOnAnyThread() const override { return true; }
  std::pair<int, int> pixelSize() const override { return {width_, height_}; }
  std::size_t bytesWhileRendering() const override;
  // x and y run from 0 to 1 over the picture.
  bool opaqueAt(Point fraction) const;

 private:
  // In one of the decoder's colour spaces.
  Bitmap decode(int colourspace) const;

  std::string webp_;
  int width_ = 0, height_ = 0;
  bool hasAlpha_ = false;
  mutable std::vector<bool> shape_;
};

}  // namespace quorrel
