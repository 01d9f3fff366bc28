/*
 * Checks that a new bitmap has zeroed pixels and memory of its own, even where blocks of one size
 * are freed and asked for again.
 */
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quorrel {
namespace {

TEST(Bitmap, PicturesStartBlackWhateverWasFreedBefore) {
  for (const auto& [width, height] : {std::pair{1600, 960}, {300, 300}, {10, 10}}) {
    {
      // The inner scope frees the white bitmap before one of the same size is made, so a block
      // used again without clearing would show white.
      Bitmap former(width, height);
      std::ranges::fill(former.pixels, 0xffffffff);
    }
    const Bitmap next(width, height);
    EXPECT_TRUE(std::ranges::all_of(next.pixels, [](std::uint32_t pixel) { return pixel == 0; })) << width;
  }
}

TEST(Bitmap, BlocksOfOneSizeDoNotOverlap) {
  std::vector<Bitmap> backdrops;
  for (int i = 0; i < 3; ++i) {
    backdrops.emplace_back(1600, 960);
    std::ranges::fill(backdrops.back().pixels, static_cast<std::uint32_t>(i));
  }
  // Read only after all three are filled, so that an overlap would show a later number in an
  // earlier bitmap.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(backdrops[i].at(0, 0), static_cast<std::uint32_t>(i));
    EXPECT_EQ(backdrops[i].at(1599, 959), static_cast<std::uint32_t>(i));
  }
}

}  // namespace
}  // namespace quorrel
