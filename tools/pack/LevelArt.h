// The drawings of a level: each view as it sees its world, the items, and the pictures of hints.
#pragma once

#include "pack/Slicer.h"
#include "pack/Worlds.h"

namespace quorrel::pack {

inline constexpr Rect kThumbnail{-75, -50, 150, 100};

// The keys of a view that only its drawing reads.
inline constexpr std::string_view kDrawingKeys[] = {"scene", "camera",   "hotspot", "overlay", "palette",
                                                    "of",    "vignette", "wide",    "scenery"};

class LevelArt {
 public:
  // All of these throw PackError.
  explicit LevelArt(Document& document);

  static bool draws(const Doc& view);
  // Safe from several threads.
  ClassDrawing view(const Doc& view) const;
  ClassDrawing itemFlyer();
  ClassDrawing picture(const std::string& name, const Doc& scene);
  ClassDrawing thumbnail() const;

  const Worlds& worlds() const { return worlds_; }
  const Doc& nouns() const { return document_.nouns; }

 private:
  Document& document_;
  Worlds worlds_;
  Node vignette_, waiting_;
};

}  // namespace quorrel::pack
