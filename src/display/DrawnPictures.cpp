/*
 * Walks a clip tree to list the pictures that show on the stage, and tests single stage points
 * against a listed picture by mapping them back into its clip.
 */
#include "display/DrawnPictures.h"

#include <algorithm>

#include "display/Picture.h"

namespace quorrel {

void collectPictures(const Clip& clip, const Transform& toStage, Rect sight, double coarseDensity,
                     const std::function<bool(const Clip&)>& shown, std::vector<DrawnPicture>& into) {
  if (!shown(clip)) return;
  // `sight` is a copy, so the mask narrows it for this clip and its children but not for its
  // siblings.
  if (clip.mask()) sight = sight.intersected(toStage.apply(*clip.mask()));
  if (sight.empty()) return;
  if (const auto& picture = clip.picture(); picture && clip.definition().picture) {
    const Rect& rect = clip.definition().picture->rect;
    // Pixels per unit of width: 100 pixels over 50 units is 2. The floor of 1 avoids division by
    // zero.
    const bool coarse = picture->pixelSize().first / std::max(1.0, rect.w) <= coarseDensity;
    const Rect box = toStage.apply(rect).intersected(sight);
    if (!coarse && !box.empty()) into.push_back({&clip, toStage.inverted(), box});
  }
  for (const ClipPtr& child : clip.children())
    collectPictures(*child, toStage * child->toParent(), sight, coarseDensity, shown, into);
}

bool opaqueAt(const DrawnPicture& picture, Point point) {
  const Point local = picture.fromStage.apply(point);
  const Rect& rect = picture.clip->definition().picture->rect;
  return rect.contains(local) &&
         picture.clip->picture()->opaqueAt({(local.x - rect.x) / rect.w, (local.y - rect.y) / rect.h});
}

}  // namespace quorrel
