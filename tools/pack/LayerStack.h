// The contents of one clip, bottom to top. Still drawings sink as far as nothing overlaps them, into few pictures.
#pragma once

#include "pack/Bakery.h"

namespace quorrel::pack {

class LayerStack {
 public:
  void addStill(const std::string& markup, const Rect& extent, bool coarse);
  // `reach` is all that the clip may ever cover.
  void addClip(ClipDefinition clip, const Rect& reach);

  Rect extent() const;
  // `detail` bakes its pictures that much finer.
  void moveInto(ClipDefinition& parent, Bakery& bakery, double pixelsPerUnit, double detail = 1);

 private:
  struct Layer {
    std::optional<ClipDefinition> clip;
    std::string markup;
    bool coarse = false;
    std::vector<Rect> pieces;
    Rect extent;

    bool welcomes(const Rect& piece, bool pieceIsCoarse) const;
  };

  std::vector<Layer> layers_;
};

}  // namespace quorrel::pack
