/*
 * Checks the WebP encoding by round trips: pictures computed here go through lossyWebp, are
 * decoded with libwebp and compared pixel by pixel. It also runs solidify on flat pictures with
 * see-through rows, to see which ones it makes opaque. Source pixels are 32-bit words with alpha
 * in the top byte, then red, green and blue, while the decoder gives four separate bytes in the
 * order red, green, blue, alpha.
 */
#include "pack/Webp.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace quorrel::pack {

namespace {

struct Decoded {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// libwebp allocates the pixels, so they are copied and then given back with WebPFree. A failed
// decoding is recorded with EXPECT, since ASSERT needs a function that returns void, and the
// picture comes back without pixels.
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
      // Falls from 1 at the disc's centre, a quarter of the way across, to 0 at its rim. Both rims
      // are fully opaque where it is above 0.5; below that the hard one is clear at once and the
      // soft one fades. At 0.25 the soft alpha is 255 * 0.5, rounded to 128, and the hard one 0.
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
  // RIFF pads a chunk of odd length with one byte, which a decoder counts on to find the next
  // chunk.
  for (const auto& [width, height, edge] :
       {std::tuple{121, 67, Edge::soft}, {33, 120, Edge::soft}, {90, 71, Edge::hard}, {97, 50, Edge::none}}) {
    const std::vector<std::uint32_t> argb = picture(width, height, edge);
    const std::string file = lossyWebp(argb, width, height, 74);
    // ALPH is the name of WebP's transparency chunk, which an opaque picture must do without.
    EXPECT_EQ(file.find("ALPH") != std::string::npos, edge != Edge::none);
    const Decoded back = decoded(file);
    ASSERT_EQ(back.width, width);
    ASSERT_EQ(back.height, height);
    double colourError = 0;
    for (std::size_t i = 0; i < argb.size(); ++i) {
      const std::uint32_t alpha = argb[i] >> 24;
      ASSERT_EQ(back.rgba[4 * i + 3], alpha) << "at " << i % width << ", " << i / width;
      for (int channel = 0; channel < 3; ++channel) {
        // The error is weighted by alpha, so the colour of a clear pixel may change freely: a
        // difference of 10 at alpha 51 adds 2. The shift of 16, 8 or 0 picks red, green or blue to
        // match the decoder's byte order.
        colourError += alpha / 255.0 * std::abs(back.rgba[4 * i + channel] - int(argb[i] >> (16 - 8 * channel) & 255));
      }
    }
    EXPECT_LT(colourError / (3 * argb.size()), 3) << width << " x " << height;
  }
}

// A backdrop whose shapes leave a seam a little see-through is made opaque; a veil, a cut-out or many soft pixels are
// left as they are.
TEST(Webp, OnlyPicturesOpaqueButForSeamsAreMadeOpaque) {
  constexpr int kWidth = 200, kHeight = 100;
  const auto with = [](int row, std::uint32_t alpha, int rows = 1) {
    std::vector<std::uint32_t> argb(kWidth * kHeight, 0xff336699);
    for (int y = row; y < row + rows; ++y) {
      for (int x = 0; x < kWidth; ++x) argb[y * kWidth + x] = alpha << 24 | 0x336699;
    }
    return argb;
  };
  struct Case {
    std::vector<std::uint32_t> argb;
    bool opaque;
  };
  // One row is 200 of 20000 pixels, or 1%. At alpha 240 one such row is filled in, but three rows
  // are not, nor is a single row at 150 or 0. New cases near these limits need care, as the exact
  // thresholds lie somewhere between.
  std::vector<Case> cases{{with(47, 240), true},
                          {with(47, 0), false},
                          {with(47, 150), false},
                          {with(40, 240, 3), false},
                          {with(0, 230, kHeight), false}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::vector<std::uint32_t> argb = cases[i].argb;
    solidify(argb);
    if (cases[i].opaque) {
      EXPECT_TRUE(std::ranges::all_of(argb, [](std::uint32_t pixel) { return pixel >> 24 == 255; })) << i;
      // The first pixel of the seam's row: only its alpha may change, not its colour.
      EXPECT_EQ(argb[47 * kWidth] & 0xffffff, 0x336699U) << i;
      EXPECT_EQ(lossyWebp(argb, kWidth, kHeight, 74).find("ALPH"), std::string::npos) << i;
    } else {
      // A picture that is refused must stay the same in every pixel, not be partly filled in.
      EXPECT_EQ(argb, cases[i].argb) << i;
    }
  }
}

}  // namespace quorrel::pack
