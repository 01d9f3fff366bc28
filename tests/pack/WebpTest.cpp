#include "pack/Webp.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace quorrel::pack {

namespace {

struct Decoded {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

Decoded decoded(const std::string& file) {
  Decoded picture;
  std::uint8_t* pixels =
      WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &picture.width, &picture.height);
  EXPECT_NE(pixels, nullptr);
  if (!pixels) return picture;
  picture.rgba.assign(pixels, pixels + 4 * picture.width * picture.height);
  WebPFree(pixels);
  return picture;
}

enum class Edge { soft, hard, none };

// A disc on nothing, over colours that change across: fading out towards its rim, or with a hard rim, or the colours
// alone.
std::vector<std::uint32_t> picture(int width, int height, Edge edge) {
  std::vector<std::uint32_t> argb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = x - width / 4.0, dy = y - height / 2.0, reach = std::min(width, height) / 2.0;
      const double fade = std::max(0.0, 1 - (dx * dx + dy * dy) / (reach * reach));
      const std::uint32_t alpha = edge == Edge::none ? 255
                                  : edge == Edge::hard
                                      ? (fade > 0.5 ? 255 : 0)
                                      : static_cast<std::uint32_t>(std::lround(255 * std::min(1.0, 2 * fade)));
      argb.push_back(alpha << 24 | static_cast<std::uint32_t>(x * 255 / width) << 16 | 0x80 << 8 |
                     static_cast<std::uint32_t>(y * 255 / height));
    }
  }
  return argb;
}

}  // namespace

// The transparency is kept exactly, and what shows of the colour nearly so, with transparency chunks of either parity
// of length.
TEST(Webp, KeepsTheTransparencyExactlyAndTheColourClosely) {
  for (const auto& [width, height, edge] :
       {std::tuple{121, 67, Edge::soft}, {33, 120, Edge::soft}, {90, 71, Edge::hard}, {97, 50, Edge::none}}) {
    const std::vector<std::uint32_t> argb = picture(width, height, edge);
    const std::string file = lossyWebp(argb, width, height, 74);
    EXPECT_EQ(file.find("ALPH") != std::string::npos, edge != Edge::none);
    const Decoded back = decoded(file);
    ASSERT_EQ(back.width, width);
    ASSERT_EQ(back.height, height);
    double colourError = 0;
    for (std::size_t i = 0; i < argb.size(); ++i) {
      const std::uint32_t alpha = argb[i] >> 24;
      ASSERT_EQ(back.rgba[4 * i + 3], alpha) << "at " << i % width << ", " << i / width;
      for (int channel = 0; channel < 3; ++channel) {
        colourError += alpha / 255.0 * std::abs(back.rgba[4 * i + channel] - int(argb[i] >> (16 - 8 * channel) & 255));
      }
    }
    EXPECT_LT(colourError / (3 * argb.size()), 3) << width << " x " << height;
  }
}

}  // namespace quorrel::pack
