// Lets Cairo draw on, or from, the pixels of a Bitmap, which must outlive the surface.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/Bitmap.h"

namespace quorrel {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

inline CairoSurface surfaceOn(Bitmap& bitmap) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                              bitmap.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, bitmap.width,
                                              bitmap.height, bitmap.pitch()),
          cairo_surface_destroy};
}

inline CairoContext contextOn(const CairoSurface& surface) {
  return {cairo_create(surface.get()), cairo_destroy};
}

}  // namespace quorrel
