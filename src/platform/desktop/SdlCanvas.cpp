/*
 * Draws pictures as textured quads while holding down the memory their textures take. begin must
 * come before draw, because it measures the output and sets the scale that draw uses; end shows
 * the result and lets the cache close its frame. Textures belong to the cache and come back
 * through release, which either keeps them as spares for upload to fill again or destroys them.
 * The constructor settles once whether colours stay premultiplied, and upload and draw both follow
 * that answer.
 */
#include "platform/desktop/SdlCanvas.h"

#include <array>

#include "platform/Memory.h"

namespace quorrel {
namespace {

// The source factor is one because the colours already carry their alpha: the result is source +
// destination * (1 - source alpha), for colour and alpha alike.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

// Divides each channel by alpha, rounding down: at alpha 128 a channel of 64 becomes 64 * 255 /
// 128 = 127. Alpha 0 would divide by zero and 255 changes nothing, so both are skipped. The cap at
// 255 keeps a channel larger than its alpha from spilling into its neighbour's bits.
void unpremultiply(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255U) << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

// Setting the blend mode doubles as the test: a renderer that refuses it gets plain colours from
// upload and the ordinary blend in draw.
SdlCanvas::SdlCanvas(SDL_Renderer& renderer)
    : renderer_(renderer), premultiplied_(SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0) {}

std::pair<int, int> SdlCanvas::outputSize() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  return {width, height};
}

std::string SdlCanvas::rendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer_, &info) == 0 && info.name ? info.name : "unknown";
}

void SdlCanvas::begin() {
  const auto [width, height] = outputSize();
  stageToPixels_ = {width / kStageWidth, 0, 0, height / kStageHeight};
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
}

void SdlCanvas::prepare(const std::vector<ImagePtr>& images) {
  // Whatever happens, no spare outlives the frame's preparation.
  struct Done {
    SdlCanvas& canvas;
    ~Done() {
      // This must be cleared first, or release would put each texture back among the spares
      // instead of destroying it.
      canvas.keepingSpares_ = false;
      for (const auto& [size, texture] : std::exchange(canvas.spares_, {})) canvas.release(texture);
    }
  } done{*this};
  keepingSpares_ = true;
  textures_.prepare(
      images, [this](Bitmap bitmap) { return upload(std::move(bitmap)); },
      [this](const std::vector<ImagePtr>& coming) {
        // The order matters: unwanted textures are destroyed, then the renderer is made to drop
        // them, and only then is there free memory to give back.
        keepSparesFor(coming);
        letGoOfDestroyed();
        giveBackIfReshuffled();
      });
}

void SdlCanvas::draw(const ImagePtr& image, const Placement& placement) {
  const Rect clip = placement.clipInPixels(stageToPixels_);
  if (clip.empty()) return;
  const Texture& texture = textures_.get(image, [this](Bitmap bitmap) { return upload(std::move(bitmap)); });
  if (!texture.handle) return;

  const auto alpha = static_cast<Uint8>(std::lround(placement.alpha * 255));
  // Premultiplied colours must fade together with their alpha, so the vertex colour is scaled too.
  // A placement alpha of 0.5 gives 128 for both; with plain colours the shade stays 255 and only
  // alpha falls.
  const Uint8 shade = premultiplied_ ? alpha : 255;
  const Transform toPixels = placement.toPixels(texture.width, texture.height, stageToPixels_);
  const auto corner = [&](float u, float v) {
    const Point p =
        toPixels.apply(Point{u * static_cast<double>(texture.width), v * static_cast<double>(texture.height)});
    return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, {shade, shade, shade, alpha}, {u, v}};
  };
  // The corners run round the picture from its origin, and the two triangles share the diagonal
  // from corner 0 to corner 2.
  const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};

  const SDL_Rect scissors{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.w),
                          static_cast<int>(clip.h)};
  const SDL_BlendMode blend = premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
  SDL_RenderSetClipRect(&renderer_, &scissors);
  // An opaque picture at full alpha covers what lies beneath, so it is copied without blending.
  SDL_SetTextureBlendMode(texture.handle.get(), texture.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : blend);
  // At its own size on whole pixels each pixel lands on one of the canvas, and filtering would only cost time.
  const bool ownSize = toPixels.a == 1 && toPixels.d == 1 && toPixels.b == 0 && toPixels.c == 0;
  SDL_SetTextureScaleMode(texture.handle.get(), ownSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderGeometry(&renderer_, texture.handle.get(), corners.data(), corners.size(), kTriangles.data(),
                     kTriangles.size());
}

void SdlCanvas::end() {
  SDL_RenderPresent(&renderer_);
  textures_.endFrame();
  giveBackIfReshuffled();
}

void SdlCanvas::giveBackIfReshuffled() {
  // One texture of 512 by 512 is enough to get past this: 512 * 512 * 4 is exactly the limit of
  // 1,048,576 bytes.
  if (reshuffled_ < kGiveBackAfter) return;
  reshuffled_ = 0;
  giveBackFreeMemory();
}

SDL_Texture* SdlCanvas::newTexture(int width, int height) {
  return SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
}

void SdlCanvas::release(SDL_Texture* texture) {
  // The deleter receives only the pointer, so the size is asked of the texture itself, and before
  // it is destroyed.
  Size size;
  SDL_QueryTexture(texture, nullptr, nullptr, &size.first, &size.second);
  if (keepingSpares_) {
    spares_.emplace(size, texture);
    return;
  }
  SDL_DestroyTexture(texture);
  destroyed_ = true;
  reshuffled_ += static_cast<std::size_t>(size.first) * size.second * 4;
}

// Of the textures let go of while room was made, those that the coming pictures can be filled into stay; the rest
// are destroyed before anything new is made.
void SdlCanvas::keepSparesFor(const std::vector<ImagePtr>& coming) {
  std::multimap<Size, SDL_Texture*> kept;
  for (const ImagePtr& image : coming) {
    // Each coming picture takes one spare out of the map, so two pictures of the same size keep
    // two spares, if there are as many.
    if (const auto spare = spares_.find(image->pixelSize()); spare != spares_.end()) {
      kept.insert(spares_.extract(spare));
    }
  }
  keepingSpares_ = false;
  for (const auto& [size, texture] : std::exchange(spares_, std::move(kept))) release(texture);
}

// The renderer keeps a texture that was drawn until it draws again without it, even once the texture is destroyed.
// So when a frame makes room for new textures, their memory would be taken while the old still is, unless the
// renderer first draws a pixel without them, which the frame then draws over.
void SdlCanvas::letGoOfDestroyed() {
  if (!std::exchange(destroyed_, false)) return;
  if (!blank_) blank_.reset(newTexture(1, 1));
  const SDL_Rect pixel{0, 0, 1, 1};
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderCopy(&renderer_, blank_.get(), nullptr, &pixel);
  SDL_RenderFlush(&renderer_);
}

SdlCanvas::Texture SdlCanvas::upload(Bitmap bitmap) {
  Texture texture{.handle{nullptr, {this}}, .width = bitmap.width, .height = bitmap.height, .opaque = bitmap.opaque};
  if (bitmap.empty()) return texture;
  // A spare has exactly the size asked for, so the update below overwrites all of its old pixels.
  // It leaves the map as the handle takes it over, which keeps a single owner. Only new textures
  // count towards the bytes reshuffled.
  if (const auto spare = spares_.find({bitmap.width, bitmap.height}); spare != spares_.end()) {
    texture.handle.reset(spare->second);
    spares_.erase(spare);
  } else {
    texture.handle.reset(newTexture(bitmap.width, bitmap.height));
    reshuffled_ += bitmap.bytes();
  }
  if (!texture.handle) return texture;
  if (!premultiplied_) unpremultiply(bitmap);
  SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
  return texture;
}

}  // namespace quorrel
