#include "pack/Tiling.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <memory>

namespace quorrel::pack {

namespace {

constexpr int kWidth = 240, kHeight = 160;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Straight through the renderer, unchanged.
Surface drawn(const std::string& svg) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), cairo_surface_destroy);
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  EXPECT_NE(handle, nullptr);
  if (!handle) return surface;
  cairo_t* context = cairo_create(surface.get());
  const RsvgRectangle viewport{0, 0, kWidth, kHeight};
  EXPECT_TRUE(rsvg_handle_render_document(handle, context, &viewport, nullptr));
  cairo_destroy(context);
  g_object_unref(handle);
  cairo_surface_flush(surface.get());
  return surface;
}

std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Between the mean colours of blocks of 8 x 8 pixels, so that a shift by less than a pixel counts for little.
double blockDifference(cairo_surface_t* a, cairo_surface_t* b) {
  constexpr int kBlock = 8;
  double sum = 0;
  for (int top = 0; top < kHeight; top += kBlock) {
    for (int left = 0; left < kWidth; left += kBlock) {
      for (int shift = 0; shift < 32; shift += 8) {
        int difference = 0;
        for (int y = top; y < top + kBlock; ++y) {
          for (int x = left; x < left + kBlock; ++x) {
            difference +=
                static_cast<int>(pixel(a, x, y) >> shift & 255) - static_cast<int>(pixel(b, x, y) >> shift & 255);
          }
        }
        sum += std::abs(difference) / double(kBlock * kBlock);
      }
    }
  }
  return sum / (kWidth * kHeight * 4 / (kBlock * kBlock));
}

// Whether the picture repeats itself exactly every `period` pixels, across and down.
bool repeatsEvery(cairo_surface_t* surface, int across, int down) {
  for (int y = 0; y + down < kHeight; ++y) {
    for (int x = 0; x + across < kWidth; ++x) {
      if (pixel(surface, x, y) != pixel(surface, x + across, y) || pixel(surface, x, y) != pixel(surface, x, y + down))
        return false;
    }
  }
  return true;
}

// A tile of 40 x 24 units, which the document shows at 2 pixels a unit, over a rectangle that covers the picture.
std::string document(const std::string& group, const std::string& patternAttributes) {
  return R"x(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="240" height="160" )x"
         R"x(viewBox="0 0 120 80"><defs><pattern id="p" width="40" height="24" )x" +
         patternAttributes +
         R"x(><circle cx="12" cy="12" r="9" fill="#c04020"/><path d="M20 0L40 24" stroke="#2040c0" stroke-width="3"/>)x"
         R"x(</pattern></defs><g transform=")x" +
         group + R"x("><rect x="-5000" y="-5000" width="10000" height="10000" fill="url(#p)"/></g></svg>)x";
}

}  // namespace

// A tile strays from where it was by less than a pixel: less than by a shift of one and a half.
TEST(Tiling, PatternsRepeatOnWholePixelsAndLookAsBefore) {
  struct Case {
    const char *group, *pattern;
    int across, down;  // the tile's size in pixels
  };
  const Case cases[] = {
      // 94.8 x 56.88 pixels, far from the origin of its units
      {"translate(-1500.3 812.45) scale(1.185)", R"x(patternUnits="userSpaceOnUse" x="0.3" y="-0.7")x", 95, 57},
      // mirrored, at 86.4 x 51.84
      {"translate(100 0) scale(-1.08 1.08)", R"x(patternUnits="userSpaceOnUse")x", 86, 52},
      // turned by a quarter, at 1.9 pixels a unit: 45.6 x 76
      {"translate(7.1 3.3) scale(0.95)", R"x(patternUnits="userSpaceOnUse" patternTransform="rotate(90)")x", 46, 76},
  };
  for (const auto& [group, pattern, across, down] : cases) {
    const std::string original = document(group, pattern), tiled = withTiledPatterns(original);
    // Three quarters of a unit are a pixel and a half.
    const Surface before = drawn(original), after = drawn(tiled),
                  moved = drawn(document("translate(0.75 0.75) " + std::string(group), pattern));
    EXPECT_TRUE(repeatsEvery(after.get(), across, down)) << group;
    EXPECT_FALSE(repeatsEvery(before.get(), across, down)) << group;
    EXPECT_LT(blockDifference(before.get(), after.get()), blockDifference(before.get(), moved.get())) << group;
  }
}

TEST(Tiling, LeavesAsTheyArePatternsThatCannotLieOnTheGrid) {
  for (const char* pattern :
       {R"x(patternUnits="userSpaceOnUse" patternTransform="rotate(30)")x", R"x(patternUnits="objectBoundingBox")x",
        R"x(patternUnits="userSpaceOnUse" viewBox="0 0 20 12")x"}) {
    const std::string original = document("scale(1.3)", pattern);
    EXPECT_EQ(withTiledPatterns(original), original) << pattern;
  }
  EXPECT_EQ(withTiledPatterns("<svg"), "<svg");
}

}  // namespace quorrel::pack
