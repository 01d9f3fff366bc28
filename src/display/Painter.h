// Draws a tree of clips on a canvas, bottom to top. It remembers only the glows of the last frame, to reuse them.
// What opaque pictures above would wholly cover is neither drawn nor decoded.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "display/Clip.h"
#include "platform/Canvas.h"

namespace quorrel {

class Glow;

class Painter {
 public:
  // `dragged`, if any, is drawn last and unmasked.
  void paint(Canvas& canvas, const Clip& root, const Clip* dragged);

 private:
  using Glows = std::multimap<ImagePtr, std::shared_ptr<const Glow>>;

  struct Draw {
    ImagePtr image;
    Placement placement;
  };

  void paintClip(const Clip& clip, const Placement& parent);
  void paintGlow(const Clip& clip, const Placement& placement, Colour colour);
  bool paintGlowOfShapes(const Clip& clip, const Placement& placement, Colour colour);
  std::shared_ptr<const Glow> glowOf(const ImagePtr& shape, const Rect& rect, Colour colour);
  void place(const ImagePtr& image, const Rect& rect, Placement placement);
  void leaveOutCovered();

  std::vector<Draw> draws_;
  const Clip* dragged_ = nullptr;
  Glows glows_, formerGlows_;
};

}  // namespace quorrel
