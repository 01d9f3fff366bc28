/*
 * Checks a WebP picture's header when it is made, and decodes the pixels anew whenever they are
 * asked for. Damage beyond the header therefore shows only in decode(), which then gives an empty
 * bitmap. For touches, opaqueAt() keeps one bit a pixel, worked out at its first use.
 */
#include "display/Picture.h"

#include <webp/decode.h>

#include <bit>

#include "display/LvxFile.h"

namespace quorrel {
namespace {

// High enough that a soft shadow is no part of the shape.
constexpr std::uint32_t kOpaqueAlpha = 128;

const std::uint8_t* dataOf(const std::string& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

}  // namespace

Picture::Picture(const std::string& name, std::string webp) : webp_(std::move(webp)) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(dataOf(webp_), webp_.size(), &features) != VP8_STATUS_OK || features.has_animation) {
    throw LoadError("'" + name + "' is not a WebP picture");
  }
  width_ = features.width;
  height_ = features.height;
  hasAlpha_ = features.has_alpha != 0;
  if (width_ > kMaxSide || height_ > kMaxSide) {
    throw LoadError("'" + name + "' has more than " + std::to_string(kMaxSide) + " pixels a side");
  }
}

// The decoder unpacks a picture's transparency into working memory of its own, about six bytes a pixel, besides the
// four of each pixel that it gives.
std::size_t Picture::bytesWhileRendering() const {
  // The largest picture with transparency, 4096 by 4096, comes to 167,772,160 bytes.
  return static_cast<std::size_t>(width_) * height_ * (hasAlpha_ ? 10 : 4);
}

Bitmap Picture::render() const {
  // Either way alpha ends up in the top byte of each 32-bit pixel, which opaqueAt() relies on,
  // with the colours premultiplied.
  return decode(std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb);
}

Bitmap Picture::renderSwapped() const {
  if constexpr (std::endian::native != std::endian::little) return Image::renderSwapped();
  return decode(MODE_rgbA);
}

Bitmap Picture::decode(int colourspace) const {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return {};
  Bitmap bitmap(width_, height_);
  bitmap.opaque = !hasAlpha_;
  config.output.colorspace = static_cast<WEBP_CSP_MODE>(colourspace);
  // The decoder writes straight into the bitmap's own pixels, so these must stay where they are
  // until it is done.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.pitch(), bitmap.bytes()};
  if (WebPDecode(dataOf(webp_), webp_.size(), &config) != VP8_STATUS_OK) return {};
  return bitmap;
}

bool Picture::opaqueAt(Point fraction) const {
  if (!Rect{0, 0, 1, 1}.contains(fraction)) return false;
  if (!hasAlpha_) return true;
  if (shape_.empty()) {
    for (const std::uint32_t pixel : render().pixels) shape_.push_back(pixel >> 24 >= kOpaqueAlpha);
    // If decoding failed, this fills the shape with false: the picture takes no touches, and is
    // not decoded again at each question.
    shape_.resize(static_cast<std::size_t>(width_) * height_);
  }
  // A fraction of exactly 1 would fall one pixel past the end.
  const int x = std::min(static_cast<int>(fraction.x * width_), width_ - 1);
  const int y = std::min(static_cast<int>(fraction.y * height_), height_ - 1);
  return shape_[static_cast<std::size_t>(y) * width_ + x];
}

}  // namespace quorrel
