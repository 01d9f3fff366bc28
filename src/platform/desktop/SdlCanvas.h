// Draws on an SDL renderer, with the stage stretched over all of its output.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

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
  struct Texture {
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle{nullptr, SDL_DestroyTexture};
    int width = 0, height = 0;
    bool opaque = false;
  };

  Texture create(int width, int height);
  void letGoOfDropped();
  Texture upload(Bitmap bitmap);

  SDL_Renderer& renderer_;
  bool premultiplied_;  // SDL's software renderer cannot blend such colours
  Transform stageToPixels_;
  // In the order that the device keeps, which it takes fastest.
  TextureCache<Texture> textures_{kTextureBudget, true};
  // Made for the pictures of a frame while they are being decoded, by their width and height.
  std::multimap<std::pair<int, int>, Texture> ahead_;
  // A pixel drawn only to make the renderer let go of the textures dropped since the last one was.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> blank_{nullptr, SDL_DestroyTexture};
  long lastLetGo_ = 0;
};

// Turns premultiplied colours into plain ones.
void unpremultiply(Bitmap& bitmap);

}  // namespace quorrel
