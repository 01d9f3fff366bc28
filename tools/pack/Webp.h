// WebP files, with a picture's colour and its transparency each compressed at an effort of its own.
//
// The library ties the effort spent on the transparency to that spent on the colour. The colour gains little from a
// thorough search, while the transparency, mostly edges against nothing, shrinks by a sixth with one; and each costs
// about as much time. So the colour is encoded quickly with its transparency stored plainly, which is then replaced by
// a separately and thoroughly compressed copy.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorrel::pack {

// `argb` holds `width` x `height` pixels, row by row, not premultiplied. Throws PackError.
// Shapes that meet along an edge that runs between pixels each cover only part of the pixels on it, which are then
// left a little transparent. A picture that is opaque but for a few such seams is made wholly opaque, so that it is
// stored without a transparency; any other is left as it is. The pixels are 0xAARRGGBB, not premultiplied.
void solidify(std::span<std::uint32_t> argb);
std::string lossyWebp(std::span<const std::uint32_t> argb, int width, int height, float quality);
std::string losslessWebp(std::span<const std::uint32_t> argb, int width, int height, float quality);

}  // namespace quorrel::pack
