// The pictures that a clip and those within it draw, bottom to top, each with where it lies on the stage: what a check
// of what covers what walks over, pixel by pixel.
#pragma once

#include <functional>
#include <vector>

#include "display/Clip.h"

namespace quorrel {

struct DrawnPicture {
  const Clip* clip;
  Transform fromStage;
  Rect sight;  // the part of the stage in which it shows, inside the masks around it
};

// Gathers, bottom to top, each picture that `shown` lets by (the clip and all around it), inside `sight` and the masks
// on the way, leaving out soft light and shade baked at `coarseDensity` pixels a unit or fewer, which covers nothing.
void collectPictures(const Clip& clip, const Transform& toStage, Rect sight, double coarseDensity,
                     const std::function<bool(const Clip&)>& shown, std::vector<DrawnPicture>& into);

// Whether the picture is opaque at that point of the stage.
bool opaqueAt(const DrawnPicture& picture, Point point);

}  // namespace quorrel
