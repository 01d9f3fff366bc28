/*
 * Checks that withShapeOpacity moves a shape's opacity into its paint where the picture stays the
 * same, and otherwise returns the text untouched. Small SVG bodies are wrapped in one common
 * document. For the shapes that may change, both versions are rendered through librsvg onto cairo
 * surfaces and compared byte by byte; for the others, comparing the text is enough.
 */
#include "pack/Opacity.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <cstdlib>
#include <memory>

namespace quorrel::pack {

namespace {

// The document's view box is 32 units wide, so a unit covers two pixels.
constexpr int kSide = 64;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface drawn(const std::string& svg) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide), cairo_surface_destroy);
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value. On
  // failure the blank surface goes back and the test carries on, already marked as failed.
  EXPECT_NE(handle, nullptr);
  if (!handle) return surface;
  cairo_t* context = cairo_create(surface.get());
  const RsvgRectangle viewport{0, 0, kSide, kSide};
  EXPECT_TRUE(rsvg_handle_render_document(handle, context, &viewport, nullptr));
  cairo_destroy(context);
  g_object_unref(handle);
  // Cairo asks for a flush before the pixels are read directly.
  cairo_surface_flush(surface.get());
  return surface;
}

// The largest gap in any one colour or alpha byte, so that a single wrong pixel counts in full
// instead of vanishing in a mean. Rows are found by the stride, which cairo may make longer than
// the pixels need.
int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
  int largest = 0;
  for (int y = 0; y < kSide; ++y) {
    const unsigned char* rowA = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
    const unsigned char* rowB = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
    for (int x = 0; x < kSide * 4; ++x) largest = std::max(largest, std::abs(rowA[x] - rowB[x]));
  }
  return largest;
}

// Over a backdrop, so that the shapes' colours and coverage both count.
std::string document(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 32 32"><defs>)"
         R"(<linearGradient id="g"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff" )"
         R"(stop-opacity="0.5"/></linearGradient><pattern id="p" width="4" height="4" patternUnits="userSpaceOnUse">)"
         R"(<rect width="2" height="2" fill="#00ff00"/></pattern></defs><rect x="0" y="0" width="16" height="32" )"
         R"(fill="#204060"/>)" +
         body + "</svg>";
}

}  // namespace

// The third case shows the product: a fill opacity of 0.5 from the group and an opacity of 0.5 on
// the shape must look like 0.25.
TEST(Opacity, MovesIntoTheOnlyPaintAndLooksAsBefore) {
  const char* const cases[] = {
      // filled black by default, and self-overlapping
      R"x(<path d="M2 2L30 30V2L2 30Z" opacity="0.5"/>)x",
      // stroked only, with the stroke inherited and the fill taken away above
      R"x(<g fill="none" stroke="#c08020" stroke-width="3"><circle cx="16" cy="16" r="10" opacity="0.6"/></g>)x",
      // with an opacity of the fill's own, from above, to be multiplied
      R"x(<g fill-opacity="0.5"><rect x="4" y="4" width="24" height="24" fill="#ff8000" opacity="0.5"/></g>)x",
      // a gradient
      R"x(<ellipse cx="16" cy="16" rx="14" ry="8" fill="url(#g)" opacity="0.7"/>)x",
  };
  for (const char* body : cases) {
    const std::string original = document(body), folded = withShapeOpacity(original);
    // The leading blank matters: without it the search would also hit fill-opacity and the
    // stop-opacity in the gradient that all these documents contain.
    EXPECT_EQ(folded.find(" opacity="), std::string::npos) << body;
    // Two steps of 255 leave room for rounding when the opacity is applied at another stage of the
    // drawing.
    EXPECT_LE(largestDifference(drawn(original).get(), drawn(folded).get()), 2) << body;
  }
}

// Equality of the whole text is asked for, so even a harmless rewriting of the document fails
// here. In the group case the overlap of the two squares would turn darker if each had the opacity
// for itself.
TEST(Opacity, LeavesShapesThatWouldLookDifferent) {
  const char* const cases[] = {
      // the stroke would show through the fill
      R"x(<rect x="4" y="4" width="24" height="24" fill="#ff8000" stroke="#000" stroke-width="4" opacity="0.5"/>)x",
      R"x(<g stroke="#000"><rect x="4" y="4" width="24" height="24" opacity="0.5"/></g>)x",
      R"x(<rect x="4" y="4" width="24" height="24" fill="url(#p)" opacity="0.5"/>)x",
      R"x(<g opacity="0.5"><rect x="4" y="4" width="12" height="12"/><rect x="8" y="8" width="12" height="12"/></g>)x",
      R"x(<rect x="4" y="4" width="24" height="24" style="fill:none;stroke:#000" opacity="0.5"/>)x",
      R"x(<rect x="4" y="4" width="24" height="24" opacity="50%"/>)x",
  };
  for (const char* body : cases) {
    const std::string original = document(body);
    EXPECT_EQ(withShapeOpacity(original), original) << body;
  }
  // Text that does not parse comes back as it was, without an exception.
  EXPECT_EQ(withShapeOpacity("<svg opacity="), "<svg opacity=");
}

}  // namespace quorrel::pack
