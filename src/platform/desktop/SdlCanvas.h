// Draws on an SDL renderer, with the stage stretched over all of its output.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "platform/TextureCache.h"

namespace quorrel {

class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer& renderer);

  void prepare(const std::vector<ImagePtr>& images) override;
  void begin() override;
  void draw(const ImagePtr& image, const Placement& placement) override;
  void end() override;

  // For when the graphics device has lost them.
  void forgetTextures() { textures_.clear(); }

  // In pixels, which may be more than the window's size in points.
  std::pair<int, int> outputSize() const;
  std::string rendererName() const;

 private:
  using Size = std::pair<int, int>;
  // Hands a texture that the cache lets go of back to its canvas.
  struct Release {
    SdlCanvas* canvas;
    void operator()(SDL_Texture* texture) const { canvas->release(texture); }
  };
  struct Texture {
    std::unique_ptr<SDL_Texture, Release> handle;
    int width = 0, height = 0;
    bool opaque = false;
  };

  // In the order that the device keeps, which it takes fastest.
  SDL_Texture* newTexture(int width, int height);
  void release(SDL_Texture* texture);
  void keepSparesFor(const std::vector<ImagePtr>& coming);
  void letGoOfDestroyed();
  void giveBackIfReshuffled();
  Texture upload(Bitmap bitmap);

  SDL_Renderer& renderer_;
  bool premultiplied_;  // SDL's software renderer cannot blend such colours
  Transform stageToPixels_;
  // While a frame makes room for its new textures, those that the cache lets go of are kept here by their size
  // instead of destroyed, and those of a size that the frame is about to make are filled anew: a new texture takes
  // fresh memory, which costs a fault on each of its pages.
  bool keepingSpares_ = false;
  std::multimap<Size, SDL_Texture*> spares_;
  // Destroyed since the renderer was last made to let go of them.
  bool destroyed_ = false;
  // Bytes of textures made or destroyed since the heap's free pages were last given back, which is done after a
  // mebibyte of them: after a change of view, not for each new text of the clock. It is done once a frame is shown,
  // and also once a frame has let go of what it made room with, before it makes anything new: what the renderer had
  // taken from the heap would otherwise stay resident beside the new textures until the frame is shown.
  static constexpr std::size_t kGiveBackAfter = std::size_t{1} << 20;
  std::size_t reshuffled_ = 0;
  // A pixel drawn only to make the renderer let go of destroyed textures.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> blank_{nullptr, SDL_DestroyTexture};
  // In the order that the device keeps, which it takes fastest.
  TextureCache<Texture> textures_{kTextureBudget, true};
};

// Turns premultiplied colours into plain ones.
void unpremultiply(Bitmap& bitmap);

}  // namespace quorrel
