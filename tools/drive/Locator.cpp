/*
 * Searches by path flatten the clip tree from bottom to top and read that list from its end, so
 * the uppermost match wins. Points come from one shared table of probes, scaled to the part of a
 * clip left in sight and tested against what the stage itself would touch there. requireVisible
 * and requirePointReaching run the plain search first and work out a reason only when it finds
 * nothing.
 */
#include "drive/Locator.h"

#include <cmath>
#include <ranges>

#include "drive/DriveError.h"

namespace quorrel {
namespace {

bool inPaths(const Clip& clip) {
  return !clip.name().empty() && clip.name().front() != '~';
}

// A parent goes in before its children. With `visibleOnly` a hidden clip cuts off its whole
// branch, whereas a clip that has no place in paths is left out alone and its children are still
// visited.
void collect(Clip& clip, bool visibleOnly, std::vector<Clip*>& objects) {
  if (visibleOnly && !(clip.visible() && clip.present())) return;
  if (inPaths(clip)) objects.push_back(&clip);
  for (const ClipPtr& child : clip.children()) collect(*child, visibleOnly, objects);
}

// The last name is the clip's own, and each before it that of an ancestor further up, at any depth, as in documents.
bool matches(const Clip& clip, std::string_view path) {
  const Clip* at = &clip;
  // For "dragger.nextBtn", `end` is 15 and the dot at 7 gives "nextBtn", which the clip itself
  // must bear; then `end` is 7 and "dragger" is sought upwards. Taking the nearest ancestor that
  // fits leaves the most ancestors for names still to come.
  for (std::size_t end = path.size(); at;) {
    const std::size_t dot = path.rfind('.', end - 1);
    const std::string_view name = path.substr(dot == path.npos ? 0 : dot + 1, end - (dot == path.npos ? 0 : dot + 1));
    if (at == &clip && at->name() != name) return false;
    while (at && at->name() != name) at = at->parent();
    if (!at) return false;
    if (dot == path.npos) return true;
    end = dot;
    at = at->parent();
  }
  return false;
}

// Says what keeps a clip from showing: the outermost of it and the clips around it that is hidden, or that its
// timeline leaves out in the state that it stands at.
std::string whyHidden(const Clip& clip) {
  const Clip* outermost = &clip;
  for (const Clip* at = &clip; at; at = at->parent()) {
    if (!at->visible() || !at->present()) outermost = at;
  }
  const std::string hidden = "'" + clip.path() + "' is hidden";
  // Being hidden takes precedence: a clip that is both hidden and left out is reported as hidden.
  const bool leftOut = outermost->visible();
  if (outermost == &clip)
    return leftOut ? hidden + ": its timeline leaves it out in the state that it stands at" : hidden;
  const std::string which = inPaths(*outermost) ? "'" + outermost->path() + "'" : "a part around it";
  return hidden + ": " + which + (leftOut ? " is left out in the state that its timeline stands at" : " is hidden");
}

Clip* topmostMatch(Stage& stage, std::string_view path, bool visibleOnly) {
  std::vector<Clip*> objects;
  collect(stage.root(), visibleOnly, objects);
  const auto match =
      std::ranges::find_if(objects.rbegin(), objects.rend(), [&](Clip* clip) { return matches(*clip, path); });
  return match == objects.rend() ? nullptr : *match;
}

// The centre, then ever finer grids over the unit square, each from the middle outwards.
const std::vector<Point>& probes() {
  static const std::vector<Point> all = [] {
    std::vector<Point> points;
    // Odd counts put a probe at the exact centre of each grid. Sorting only from `first` on keeps
    // coarse grids ahead of fine ones, 1 + 9 + 49 + 361 = 420 points in all.
    for (const int cells : {1, 3, 7, 19}) {
      const auto first = std::ssize(points);
      for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) points.push_back({(column + 0.5) / cells, (row + 0.5) / cells});
      }
      std::stable_sort(points.begin() + first, points.end(), [](Point a, Point b) {
        return std::hypot(a.x - 0.5, a.y - 0.5) < std::hypot(b.x - 0.5, b.y - 0.5);
      });
    }
    return points;
  }();
  return all;
}

Point within(const Rect& box, Point probe) {
  return {box.x + probe.x * box.w, box.y + probe.y * box.h};
}

bool gatesOpen(const Clip& clip) {
  return clip.inputEnabled() && (!clip.parent() || gatesOpen(*clip.parent()));
}

bool anyInsideTakesTouches(const Clip& clip) {
  return clip.takesTouches() || std::ranges::any_of(clip.children(), [](const ClipPtr& child) {
           return child->visible() && child->present() && child->inputEnabled() && anyInsideTakesTouches(*child);
         });
}

bool onShape(const Clip& clip, Point point) {
  return !clip.definition().exact || clip.hitTestShape(point);
}

Rect requireInSight(const Clip& clip) {
  const Rect box = boundsInSight(clip);
  // Asked before the box, which is empty for such a clip too and would give the wrong reason.
  if (clip.bounds().empty()) throw DriveError("'" + clip.path() + "' is hidden: it shows nothing");
  if (box.empty()) throw DriveError("'" + clip.path() + "' is off the stage");
  return box;
}

void collectTouchables(Clip& clip, std::vector<Clip*>& found) {
  if (!clip.visible() || !clip.present() || !clip.inputEnabled()) return;
  // The search for a point stands last because it may take 420 touch tests.
  if (clip.takesTouches() && !clip.definition().solid && pointReaching(clip)) found.push_back(&clip);
  for (const ClipPtr& child : clip.children()) collectTouchables(*child, found);
}

}  // namespace

std::vector<Clip*> touchablesIn(Clip& root) {
  std::vector<Clip*> found;
  collectTouchables(root, found);
  return found;
}

std::vector<Clip*> visibleObjects(Stage& stage) {
  std::vector<Clip*> objects;
  collect(stage.root(), true, objects);
  return objects;
}

Clip* findVisible(Stage& stage, std::string_view path) {
  return topmostMatch(stage, path, true);
}

Clip& requireVisible(Stage& stage, std::string_view path) {
  if (Clip* clip = findVisible(stage, path)) return *clip;
  if (const Clip* hidden = topmostMatch(stage, path, false)) throw DriveError(whyHidden(*hidden));
  throw DriveError("there is no '" + std::string(path) + "'");
}

// Climbs from `clip` until the parent also holds `other`, then looks which of the two branches
// comes first among the children; if it is `clip`'s own, that one is the lower. When either
// contains the other, the answer is false both ways round.
bool liesOver(const Clip& clip, const Clip& other) {
  const Clip* parent = clip.parent();
  if (!parent || clip.contains(other) || other.contains(clip)) return false;
  if (!parent->contains(other)) return liesOver(*parent, other);
  const auto lower = std::ranges::find_if(
      parent->children(), [&](const ClipPtr& child) { return child.get() == &clip || child->contains(other); });
  return lower->get() != &clip;
}

Rect boundsInSight(const Clip& clip) {
  Rect box = clip.bounds().intersected(kStageRect);
  for (const Clip* above = &clip; above; above = above->parent()) {
    // A mask is given in the coordinates of its own clip, so it is brought to the stage before it
    // can cut the box.
    if (above->mask()) box = box.intersected(above->toStage().apply(*above->mask()));
  }
  return box;
}

std::optional<Point> pointReaching(Clip& clip) {
  const Rect box = boundsInSight(clip);
  if (box.empty() || !clip.shown() || !gatesOpen(clip)) return std::nullopt;
  const bool takesTouches = clip.takesTouches(), holdsTaker = anyInsideTakesTouches(clip);
  std::optional<Point> secondBest;
  for (const Point probe : probes()) {
    const Point point = within(box, probe);
    const Clip* target = clip.stage().touchTarget(point);
    if (!target) continue;
    const bool inside = clip.contains(*target);
    const bool throughAncestor = !takesTouches && target->contains(clip) && onShape(clip, point);
    // A clip that takes touches wants a point where it is the target itself. If a child covers its
    // centre, that point is only kept as second best, and a later probe at the free edge wins. A
    // clip that merely holds a taker wants one inside it, and any other is reached through an
    // ancestor.
    if (takesTouches ? target == &clip : holdsTaker ? inside : throughAncestor) return point;
    if (!secondBest && (inside || throughAncestor)) secondBest = point;
  }
  return secondBest;
}

Point requirePointReaching(Clip& clip) {
  if (const auto point = pointReaching(clip)) return *point;
  const std::string object = "'" + clip.path() + "'";
  if (!clip.shown()) throw DriveError(object + " is hidden");
  // Being off the stage is reported ahead of being switched off, since requireInSight throws
  // before the gates are looked at.
  const Clip* cover = clip.stage().touchTarget(requireInSight(clip).centre());
  if (!gatesOpen(clip)) throw DriveError(object + " is switched off");
  if (!cover) throw DriveError(object + " is switched off: it takes no touches");
  throw DriveError(object + " is covered by '" + cover->path() + "'");
}

Point requirePointOn(const Clip& clip) {
  const Rect box = requireInSight(clip);
  const auto found = std::ranges::find_if(probes(), [&](Point probe) { return onShape(clip, within(box, probe)); });
  return found == probes().end() ? box.centre() : within(box, *found);
}

}  // namespace quorrel
