// Pixels: drawn from SVG markup by librsvg, and written as PNG or WebP.
#pragma once

#include <memory>
#include <string>

#include "pack/Sources.h"
#include "platform/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace quorrel::pack {

// A whole SVG document that shows `region` of the markup.
std::string svgDocument(const std::string& markup, const Rect& region, double pixelsPerUnit);

class Raster {
 public:
  // Throws PackError.
  explicit Raster(const std::string& svgDocument);
  Raster(int width, int height);

  // In pixels; empty if all is transparent.
  Rect paintedPixels() const;
  void paste(const Raster& other, Point at);
  std::string webp(const Rect& pixels) const;
  void writePng(const Path& file) const;

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace quorrel::pack
