/*
 * Draws images with cairo into a bitmap of the whole stage. A frame runs from prepare() through
 * begin() and the draws to end(); png() then encodes whatever the bitmap holds. Decoded images
 * stay in a texture cache between draws, within its budget.
 */
#include "display/OffscreenCanvas.h"

#include "display/CairoSurface.h"

namespace quorrel {

OffscreenCanvas::OffscreenCanvas(double pixelsPerUnit)
    : stageToPixels_{pixelsPerUnit, 0, 0, pixelsPerUnit},
      bitmap_(static_cast<int>(kStageWidth * pixelsPerUnit), static_cast<int>(kStageHeight * pixelsPerUnit)),
      textures_(kTextureBudget) {
  bitmap_.opaque = true;
}

void OffscreenCanvas::prepare(const std::vector<ImagePtr>& images) {
  textures_.prepare(images, std::identity());
}

void OffscreenCanvas::begin() {
  // Opaque black, so nothing of the former frame shows through.
  std::ranges::fill(bitmap_.pixels, 0xff000000);
}

void OffscreenCanvas::draw(const ImagePtr& image, const Placement& placement) {
  Bitmap& source = textures_.get(image, std::identity());
  if (source.empty()) return;
  // A new context for each draw, so that no clip or matrix carries over to the next.
  const CairoContext context = contextOn(surfaceOn(bitmap_));
  cairo_t* cairo = context.get();

  // This clip is in pixels and must be set before the matrix, which would otherwise transform it.
  const Rect clip = placement.clipInPixels(stageToPixels_);
  cairo_rectangle(cairo, clip.x, clip.y, clip.w, clip.h);
  cairo_clip(cairo);

  const Transform t = placement.toPixels(source.width, source.height, stageToPixels_);
  const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
  cairo_set_matrix(cairo, &matrix);
  cairo_rectangle(cairo, 0, 0, source.width, source.height);
  cairo_clip(cairo);
  cairo_set_source_surface(cairo, surfaceOn(source).get(), 0, 0);
  // Repeats the edge pixels outwards, so that a scaled image does not fade into transparency at
  // its border.
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cairo, placement.alpha);
}

void OffscreenCanvas::end() {
  textures_.endFrame();
}

std::string OffscreenCanvas::png() {
  std::string bytes;
  const auto append = [](void* to, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(to)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surfaceOn(bitmap_).get(), append, &bytes);
  return bytes;
}

}  // namespace quorrel
