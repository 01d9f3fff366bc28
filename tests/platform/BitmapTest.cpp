#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace quorrel {
namespace {

TEST(Bitmap, ThePixelsOfAFreedPictureServeTheNextOfItsSizeAndStartBlack) {
  const std::uint32_t* former = nullptr;
  {
    Bitmap backdrop(1600, 960);
    backdrop.at(10, 10) = 0xffffffff;
    former = backdrop.pixels.data();
  }
  const Bitmap next(1600, 960);
  if (kPixelMemoryKept) {
    EXPECT_EQ(next.pixels.data(), former);
  }
  EXPECT_EQ(next.at(10, 10), 0U);
  const Bitmap other(800, 960);
  EXPECT_NE(other.pixels.data(), next.pixels.data());
}

}  // namespace
}  // namespace quorrel
