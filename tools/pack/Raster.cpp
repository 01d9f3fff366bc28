/*
 * Wraps markup into a complete SVG document, renders it with librsvg onto a cairo surface, and
 * encodes the result as PNG or WebP. The surface holds 32-bit pixels with premultiplied alpha,
 * which webp has to undo itself, while cairo's own PNG writer does so internally. Copies of a
 * Raster share one surface, so pasting into one changes them all.
 */
#include "pack/Raster.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <span>
#include <vector>

#include "pack/Opacity.h"
#include "pack/Paint.h"
#include "pack/Tiling.h"
#include "pack/Value.h"
#include "pack/Webp.h"

namespace quorrel::pack {

namespace {

// This is compared with the area, not with the sides, so a strip of 16 by 64 is also stored
// losslessly.
constexpr int kLargestLosslessPixels = 32 * 32;

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Rows are found by the stride, which may be larger than the width times four. The span borrows
// the surface's memory and must not outlive it.
std::span<const std::uint32_t> rowOf(cairo_surface_t* surface, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return {reinterpret_cast<const std::uint32_t*>(row),
          static_cast<std::size_t>(cairo_image_surface_get_width(surface))};
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // Zero alpha would divide by zero, and full alpha needs no change.
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The limit keeps a channel from spilling into the next one.
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

[[noreturn]] void failWith(GError* error) {
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string reason = error->message;
  g_error_free(error);
  throw PackError({}, "a picture cannot be drawn: " + reason);
}

}  // namespace

std::string svgDocument(const std::string& markup, const Rect& region, double pixelsPerUnit) {
  // The size is in whole pixels while the viewBox keeps exact units: at 2 pixels per unit, a width
  // of 10.3 becomes 21 pixels.
  const auto pixels = [&](double units) { return std::to_string(std::lround(units * pixelsPerUnit)); };
  return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" font-family="Noto Sans")"
         " width=\"" +
         pixels(region.w) + "\" height=\"" + pixels(region.h) + "\" viewBox=\"" + format(region.x) + " " +
         format(region.y) + " " + format(region.w) + " " + format(region.h) + "\"><defs>" + definitionsFor(markup) +
         "</defs>" + markup + "</svg>";
}

Raster::Raster(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

Raster::Raster(const std::string& svgDocument) {
  GError* error = nullptr;
  const std::string tiled = withShapeOpacity(withTiledPatterns(svgDocument));
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(tiled.data()), tiled.size(), &error), g_object_unref);
  if (!handle) failWith(error);
  RsvgRectangle viewport{};
  rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height);
  *this = Raster(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
  const Context context(cairo_create(surface_.get()), cairo_destroy);
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) failWith(error);
  // Cairo may hold back drawing, and rowOf reads the memory directly, so it must be flushed first.
  cairo_surface_flush(surface_.get());
}

Rect Raster::paintedPixels() const {
  const auto painted = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
  Rect all;
  for (int y = 0; y < cairo_image_surface_get_height(surface_.get()); ++y) {
    const auto row = rowOf(surface_.get(), y);
    const auto first = std::ranges::find_if(row, painted);
    if (first == row.end()) continue;
    // The base of the reverse iterator lies just past the last painted pixel. Pixels 3 to 7 thus
    // give x 3 and width 5.
    const auto end = std::find_if(row.rbegin(), row.rend(), painted).base();
    all = all.united({static_cast<double>(first - row.begin()), 1.0 * y, static_cast<double>(end - first), 1});
  }
  return all;
}

void Raster::paste(const Raster& other, Point at) {
  const Context context(cairo_create(surface_.get()), cairo_destroy);
  cairo_set_source_surface(context.get(), other.surface_.get(), at.x, at.y);
  // Painting blends over what is there, so transparent pixels of the other picture leave it
  // visible.
  cairo_paint(context.get());
}

// The rectangle must lie within the surface, as that of paintedPixels does. Fractions are cut off.
std::string Raster::webp(const Rect& pixels) const {
  const int width = static_cast<int>(pixels.w), height = static_cast<int>(pixels.h);
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto row = rowOf(surface_.get(), y + static_cast<int>(pixels.y)).subspan(static_cast<std::size_t>(pixels.x));
    std::uint32_t* out = argb.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) out[x] = unpremultiplied(row[x]);
  }
  solidify(argb);
  // Halved colour resolution shows on the smallest symbols, which are cheap to store exactly. Everything else is
  // drawn at twice the stage's resolution, which keeps it sharp when encoded lossily.
  return width * height <= kLargestLosslessPixels ? losslessWebp(argb, width, height, 60)
                                                  : lossyWebp(argb, width, height, 74);
}

void Raster::writePng(const Path& file) const {
  // A bare file name has no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw PackError({}, "cannot write " + file.string());
  }
}

}  // namespace quorrel::pack
