// Pixels in memory, row by row: 0xAARRGGBB in the machine's byte order, the colours premultiplied by alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace quorrel {

struct Bitmap {
  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

  bool empty() const { return pixels.empty(); }
  int pitch() const { return width * 4; }
  std::size_t bytes() const { return pixels.size() * 4; }
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0, height = 0;
  bool opaque = false;  // known to need no blending
  std::vector<std::uint32_t> pixels;
};

}  // namespace quorrel
