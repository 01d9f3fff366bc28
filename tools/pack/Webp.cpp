#include "pack/Webp.h"

#include <webp/encode.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "pack/Sources.h"

namespace quorrel::pack {

namespace {

// The colour's effort: twice as fast as a thorough one, for a few percent more bytes.
constexpr int kColourMethod = 2;
// The transparency's: as thorough as the library's own at its default effort. Small pictures are lossless throughout.
constexpr int kAlphaMethod = 4;
constexpr float kAlphaEffort = 32;
constexpr int kLosslessMethod = 4;
// The first byte of a transparency chunk: compressed losslessly, not reduced, and perhaps filtered from the left.
constexpr char kAlphaLossless = 1, kFilteredFromTheLeft = 1 << 2;
// Soft transparency, such as shadows and glows, has many pixels that are partly transparent. Stored as the difference
// from the pixel on its left it takes the lossless encoder much less time, for a few percent more bytes; hard edges
// are best left as they are.
constexpr double kSoftShare = 0.1;
// A lossless stream starts with a signature byte and four bytes of size and flags, which a transparency chunk omits.
constexpr std::size_t kLosslessHeader = 5;
constexpr std::size_t kFileHeader = 12, kChunkHeader = 8;

std::uint32_t little(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void appendLittle(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> 8 * i & 255);
}

struct Chunk {
  std::string_view tag, payload;
};

std::vector<Chunk> chunksOf(std::string_view file) {
  std::vector<Chunk> chunks;
  for (std::size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
    const std::size_t size = little(file, at + 4);
    if (at + kChunkHeader + size > file.size()) throw PackError({}, "a picture was encoded badly");
    chunks.push_back({file.substr(at, 4), file.substr(at + kChunkHeader, size)});
    at += kChunkHeader + size + size % 2;
  }
  return chunks;
}

std::string fileOf(const std::vector<Chunk>& chunks) {
  std::string body = "WEBP";
  for (const auto& [tag, payload] : chunks) {
    body += tag;
    appendLittle(body, static_cast<std::uint32_t>(payload.size()));
    body += payload;
    if (payload.size() % 2) body += '\0';
  }
  std::string file = "RIFF";
  appendLittle(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

std::string encoded(const WebPConfig& config, std::span<const std::uint32_t> argb, int width, int height) {
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw PackError({}, "libwebp is of another version");
  picture.use_argb = 1;
  picture.width = picture.argb_stride = width;
  picture.height = height;
  // Only read: the picture owns no memory while it is in ARGB and is not cleaned up.
  picture.argb = const_cast<std::uint32_t*>(argb.data());
  std::string bytes;
  picture.custom_ptr = &bytes;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
    static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  const bool ok = WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  if (!ok) throw PackError({}, "a picture cannot be encoded");
  return bytes;
}

WebPConfig configured(bool lossless, int method, float quality) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) throw PackError({}, "libwebp is of another version");
  config.lossless = lossless;
  config.method = method;
  config.quality = quality;
  return config;
}

bool isSoft(std::span<const std::uint32_t> argb) {
  const auto partly = std::ranges::count_if(argb, [](std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    return alpha != 0 && alpha != 255;
  });
  return static_cast<double>(partly) > kSoftShare * static_cast<double>(argb.size());
}

// The contents of a transparency chunk: its first byte, and a lossless stream without its header that holds each
// pixel's alpha, or its difference from the pixel on its left (above, in the first column), in its green.
std::string alphaChunk(std::span<const std::uint32_t> argb, int width, int height) {
  const bool filtered = isSoft(argb);
  const auto columns = static_cast<std::size_t>(width);
  std::vector<std::uint32_t> green(argb.size());
  for (std::size_t i = 0; i < argb.size(); ++i) {
    const std::uint32_t predicted = filtered && i > 0 ? argb[i % columns > 0 ? i - 1 : i - columns] >> 24 : 0;
    green[i] = 0xff000000u | (((argb[i] >> 24) - predicted) & 255) << 8;
  }
  const std::string file = encoded(configured(true, kAlphaMethod, kAlphaEffort), green, width, height);
  const std::vector<Chunk> chunks = chunksOf(file);
  if (chunks.size() != 1 || chunks[0].tag != "VP8L" || chunks[0].payload.size() < kLosslessHeader) {
    throw PackError({}, "a picture's transparency was encoded badly");
  }
  return static_cast<char>(kAlphaLossless | (filtered ? kFilteredFromTheLeft : 0)) +
         std::string(chunks[0].payload.substr(kLosslessHeader));
}

// What lies under an opaque picture need not be drawn, nothing shows through its seams, and it decodes without a
// transparency. A seam's pixels are nearly opaque, and few.
constexpr double kMostSeamShare = 0.01;
constexpr std::uint32_t kLeastSeamAlpha = 200;

}  // namespace

void solidify(std::span<std::uint32_t> argb) {
  std::size_t seams = 0;
  for (const std::uint32_t pixel : argb) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha < kLeastSeamAlpha) return;
    seams += alpha < 255 ? 1 : 0;
  }
  if (static_cast<double>(seams) > kMostSeamShare * static_cast<double>(argb.size())) return;
  for (std::uint32_t& pixel : argb) pixel |= 0xff000000u;
}

std::string lossyWebp(std::span<const std::uint32_t> argb, int width, int height, float quality) {
  WebPConfig config = configured(false, kColourMethod, quality);
  config.alpha_compression = 0;
  const std::string file = encoded(config, argb, width, height);
  std::vector<Chunk> chunks = chunksOf(file);
  const auto alpha = std::ranges::find(chunks, std::string_view("ALPH"), &Chunk::tag);
  // Without one the picture is opaque.
  if (alpha == chunks.end()) return file;
  const std::string stream = alphaChunk(argb, width, height);
  alpha->payload = stream;
  return fileOf(chunks);
}

std::string losslessWebp(std::span<const std::uint32_t> argb, int width, int height, float quality) {
  return encoded(configured(true, kLosslessMethod, quality), argb, width, height);
}

}  // namespace quorrel::pack
