/*
 * Renders a glow by drawing a shape, or the outline of its rectangle, into a bitmap with a margin,
 * then blurring its opacity and colouring the result. Only the alpha of the drawn shape is used,
 * so its own colours do not matter.
 */
#include "display/Glow.h"

#include "display/CairoSurface.h"

namespace quorrel {
namespace {

// A glow has no fine detail, so it is made at one pixel a unit.
constexpr int kBlurRadius = 3;
constexpr int kBlurPasses = 3;
// Three passes spread the light by 9 pixels and the edge line sticks out by 2, so a margin of 12
// holds both.
constexpr int kReach = kBlurRadius * kBlurPasses + 3;
constexpr float kStrength = 2.2F;
constexpr double kEdgeWidth = 4;
constexpr double kMaxSide = 1024;

// Blurs the rows and returns them as columns, so that two calls blur both ways.
std::vector<float> blurAndTurn(const std::vector<float>& values, int width, int height) {
  std::vector<float> turned(values.size());
  for (int y = 0; y < height; ++y) {
    const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0.0F; };
    float sum = 0;
    for (int x = -kBlurRadius; x < width; ++x) {
      // A running sum over the 7 values from x - 3 to x + 3. Starting at -3 fills it before the
      // first output, and values outside the row count as 0.
      sum += at(x + kBlurRadius) - at(x - kBlurRadius - 1);
      if (x >= 0) turned[x * height + y] = sum / (2 * kBlurRadius + 1);
    }
  }
  return turned;
}

std::uint32_t tinted(Colour colour, float cover) {
  const auto alpha =
      static_cast<std::uint32_t>(std::clamp(cover * kStrength, 0.0F, 1.0F) * static_cast<float>(colour.a));
  // The colour is premultiplied by alpha, as Cairo's ARGB format has it: cover 0.25 with an opaque
  // colour gives alpha 140, and red 255 becomes 140.
  return alpha << 24 | colour.r * alpha / 255 << 16 | colour.g * alpha / 255 << 8 | colour.b * alpha / 255;
}

}  // namespace

Glow::Glow(ImagePtr shape, Rect rect, Colour colour) : shape_(std::move(shape)), shapeRect_(rect), colour_(colour) {}

Rect Glow::rect() const {
  return shapeRect_.grown(kReach);
}

Bitmap Glow::render() const {
  if (shapeRect_.empty()) return {};
  Bitmap bitmap(static_cast<int>(std::min(rect().w, kMaxSide)), static_cast<int>(std::min(rect().h, kMaxSide)));
  drawShape(bitmap);
  std::vector<float> cover;
  for (const std::uint32_t pixel : bitmap.pixels) cover.push_back(static_cast<float>(pixel >> 24) / 255);
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    // The inner call returns the image turned, so the outer one takes height and width swapped and
    // turns it back.
    cover = blurAndTurn(blurAndTurn(cover, bitmap.width, bitmap.height), bitmap.height, bitmap.width);
  }
  std::ranges::transform(cover, bitmap.pixels.begin(), [&](float value) { return tinted(colour_, value); });
  return bitmap;
}

void Glow::drawShape(Bitmap& bitmap) const {
  const CairoContext context = contextOn(surfaceOn(bitmap));
  cairo_t* cairo = context.get();
  // Makes up for the capped size: a margined width of 2048 units on 1024 pixels is drawn at 0.5.
  cairo_scale(cairo, bitmap.width / rect().w, bitmap.height / rect().h);
  cairo_translate(cairo, kReach, kReach);
  if (!shape_) {
    cairo_rectangle(cairo, 0, 0, shapeRect_.w, shapeRect_.h);
    cairo_set_line_width(cairo, kEdgeWidth);
    cairo_stroke(cairo);
  } else if (Bitmap shape = shape_->render(); !shape.empty()) {
    cairo_scale(cairo, shapeRect_.w / shape.width, shapeRect_.h / shape.height);
    cairo_set_source_surface(cairo, surfaceOn(shape).get(), 0, 0);
    cairo_paint(cairo);
  }
}

}  // namespace quorrel
