// What the runtime reads of a level: its document without the drawings, as JSON.
#pragma once

#include "pack/LevelArt.h"

namespace quorrel::pack {

struct LevelRules {
  Doc doc;
  std::vector<ClassDrawing> pictures;  // the classes whose names took the place of `picture` values
  std::map<std::string, Place> texts;

  LevelRules(const Doc& level, LevelArt& art);

  Json json() const;
  // Of the value that a JSON pointer into `json()` names, or of the nearest one above it.
  Place placeOf(const std::string& pointer) const;
};

}  // namespace quorrel::pack
