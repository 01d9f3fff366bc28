#include "runtime/ClueSight.h"

#include <algorithm>
#include <functional>

#include "display/Picture.h"
#include "runtime/LevelClip.h"
#include "runtime/document/Clues.h"

namespace quorrel {
namespace {

constexpr Rect kSight{0, 48, 720, 432};  // the scene, below the top bar and beside the item strip
constexpr double kMostHidden = 0.1;      // of a clue, under something else or out of sight
constexpr double kLeastAlpha = 0.5;      // what is fainter shows nothing and covers nothing
constexpr double kCoarseDensity = 1;     // pixels a unit of soft light and shade, which covers nothing
constexpr int kGrid = 7;                 // points a side, where what covers a clue is sampled

double area(const Rect& box) {
  return box.empty() ? 0 : box.w * box.h;
}

bool drawn(const Clip& clip) {
  return clip.visible() && clip.present() && clip.pose().alpha >= kLeastAlpha;
}

bool within(const Clip* clip, const Clip& root) {
  return clip && (clip == &root || root.contains(*clip));
}

// The box of what a clip draws on the stage, pictures and texts, and that of its clue's symbols where it marks them,
// with each symbol's own where it marks those.
void drawnBoxes(const Clip& clip, Rect& all, Rect& marked, std::vector<Rect>& each) {
  if (!drawn(clip)) return;
  if (clip.definition().tag == kSymbolsTag) {
    marked = marked.united(clip.bounds());
    return;
  }
  if (clip.definition().tag == kSymbolTag) {
    each.push_back(clip.bounds());
    return;
  }
  Rect own;
  if (clip.picture() && clip.definition().picture) {
    own = clip.toStage().apply(clip.definition().picture->rect);
  } else if (clip.textField()) {
    own = clip.bounds();
  }
  all = all.united(own);
  for (const ClipPtr& child : clip.children()) drawnBoxes(*child, all, marked, each);
}

// Of the box, what the masks of the clip and of all above it leave in sight.
Rect unmasked(const Clip& clip, Rect box) {
  for (const Clip* above = &clip; above; above = above->parent()) {
    if (above->mask()) box = box.intersected(above->toStage().apply(*above->mask()));
  }
  return box;
}

}  // namespace

bool ClueSight::look() {
  bool set = false;
  for (const auto& [lock, flags] : inSight(true)) {
    for (const std::string& flag : flags) level_.state.set(flag, 1);
    set = set || !flags.empty();
  }
  return set;
}

std::vector<std::string> ClueSight::readable() {
  std::vector<std::string> locks;
  for (const auto& [lock, flags] : inSight(false)) locks.push_back(lock);
  return locks;
}

std::vector<std::pair<std::string, std::vector<std::string>>> ClueSight::inSight(bool pendingOnly) {
  std::vector<std::pair<std::string, std::vector<std::string>>> found;
  const std::vector<Scene*> scenes = level_.views.scenes();
  if (scenes.empty() || scenes.front()->view.over) return found;
  const Scene& scene = *scenes.front();
  // A close-up shows the scene of its room, and counts as the room does.
  const ViewSpec* family = &scene.view;
  for (std::size_t steps = 0; steps < level_.document.views.size() && !family->back.empty(); ++steps) {
    const auto back = level_.document.views.find(family->back);
    if (back == level_.document.views.end()) break;
    family = &back->second;
  }
  drawn_.clear();
  bool collected = false;
  // `owner`: the close-up whose object the clip is, or lies in, or else the scene.
  const std::function<void(const Clip&, const std::string&)> visit = [&](const Clip& clip, std::string owner) {
    if (!drawn(clip)) return;
    const std::string& tag = clip.definition().tag;
    const auto clue = level_.document.clues.find(lockShownBy(tag));
    const std::set<std::string>* flags = nullptr;
    if (clue != level_.document.clues.end()) {
      const auto seen = clue->second.seen.find(owner);
      if (seen != clue->second.seen.end()) flags = &seen->second;
    } else if (const std::string object = objectViewOf(tag); level_.document.views.contains(object)) {
      owner = object;
    }
    if (flags) {
      std::vector<std::string> pending;
      std::ranges::copy_if(*flags, std::back_inserter(pending),
                           [&](const std::string& flag) { return !pendingOnly || level_.state.get(flag) == 0; });
      if (!pending.empty()) {
        if (!std::exchange(collected, true)) collectDrawn(*scene.clip);
        if (readableAt(clip, clue->second.symbols, kSight, false) && !covered(clip))
          found.emplace_back(clue->first, std::move(pending));
      }
    }
    // A clue may hold another, as a book holds the marks that a lens brings out on its last page.
    for (const ClipPtr& child : clip.children()) visit(*child, owner);
  };
  visit(*scene.clip, family->name);
  // An item's picture shows the part of a clue that its inner view draws, on offer in the view or held in the strip,
  // where it draws the symbols in a box of their own: a plain paper in the strip shows nothing of its writing.
  const auto itemShows = [&](int item, const Clip& picture, bool inView) {
    for (const auto& [lock, clue] : level_.document.clues) {
      const auto view = clue.items.find(item);
      if (view == clue.items.end()) continue;
      std::vector<std::string> pending;
      std::ranges::copy_if(clue.seen.at(view->second), std::back_inserter(pending),
                           [&](const std::string& flag) { return !pendingOnly || level_.state.get(flag) == 0; });
      if (pending.empty()) continue;
      if (inView && !std::exchange(collected, true)) collectDrawn(*scene.clip);
      if (readableAt(picture, clue.symbols, inView ? kSight : kStageRect, true) && (!inView || !covered(picture)))
        found.emplace_back(lock, std::move(pending));
    }
  };
  for (const auto& object : scene.objects.objects()) {
    for (const auto& [item, picture] : object->offeredItems()) {
      if (picture->shown()) itemShows(item, *picture, true);
    }
  }
  for (const int item : level_.items()) {
    if (const Clip* slot = level_.slotOf(item); slot && slot->shown()) itemShows(item, *slot, false);
  }
  drawn_.clear();
  return found;
}

// Whole in sight, and its symbols large enough to read there; `marked`: only where it marks the box of its symbols.
bool ClueSight::readableAt(const Clip& clue, std::size_t symbols, const Rect& sight, bool marking) {
  Rect all, marked;
  std::vector<Rect> each;
  drawnBoxes(clue, all, marked, each);
  if (marking && marked.empty() && each.empty()) return false;
  const Rect seen = unmasked(clue, all.intersected(sight));
  if (seen.empty() || area(seen) < (1 - kMostHidden) * area(all)) return false;
  LockClue measure;
  measure.symbols = symbols;
  for (Rect& symbol : each) symbol = unmasked(clue, symbol.intersected(sight));
  return measure.readable(marked.empty() ? seen : unmasked(clue, marked.intersected(sight)), each);
}

// Whether more than a tenth of what it draws lies under something else: what is drawn above it, or what an object lays
// over it though it is drawn within the clue, as a cloth tied over a calendar.
bool ClueSight::covered(const Clip& clue) {
  Rect all, marked;
  std::vector<Rect> each;
  drawnBoxes(clue, all, marked, each);
  const Rect box = unmasked(clue, all.intersected(kSight));
  const auto opaque = [](const Drawn& picture, Point point) {
    return picture.sight.contains(point) && opaqueAt(picture, point);
  };
  const auto laidOver = [&](const Clip* above) {
    if (!within(above, clue)) return true;
    for (const Clip* at = above; at && at != &clue; at = at->parent()) {
      if (!at->definition().tag.empty() && level_.document.objectTagged(at->definition().tag)) return true;
    }
    return false;
  };
  // Where it draws only texts, it is sampled all over.
  const bool pictured = std::ranges::any_of(drawn_, [&](const Drawn& picture) { return within(picture.clip, clue); });
  int points = 0, hidden = 0;
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const Point point{box.x + (column + 0.5) * box.w / kGrid, box.y + (row + 0.5) * box.h / kGrid};
      const bool own = !pictured || std::ranges::any_of(drawn_, [&](const Drawn& picture) {
        return within(picture.clip, clue) && opaque(picture, point);
      });
      if (!own) continue;
      ++points;
      const auto top = std::ranges::find_if(drawn_.rbegin(), drawn_.rend(),
                                            [&](const Drawn& picture) { return opaque(picture, point); });
      if (top != drawn_.rend() && laidOver(top->clip)) ++hidden;
    }
  }
  return points == 0 || hidden > kMostHidden * points;
}

// Every picture of the view that may cover something, bottom to top, with where it is in sight.
void ClueSight::collectDrawn(const Clip& scene) {
  collectPictures(scene, scene.toStage(), kStageRect, kCoarseDensity, drawn, drawn_);
}

}  // namespace quorrel
