#include "display/Painter.h"

#include <cmath>
#include <utility>

#include "display/Glow.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "display/TextField.h"

namespace quorrel {
namespace {

std::optional<Placement> placementOf(const Clip& clip, Placement placement) {
  if (!clip.visible() || !clip.present()) return std::nullopt;
  placement.toStage = placement.toStage * clip.toParent();
  placement.alpha *= std::min(clip.pose().alpha, 1.0);
  if (clip.mask()) placement.clip = placement.clip.intersected(placement.toStage.apply(*clip.mask()));
  if (placement.alpha <= 0 || placement.clip.empty()) return std::nullopt;
  return placement;
}

// Opaque pictures that cover less of the stage than this hide too little to be worth keeping track of.
constexpr double kSmallestCover = kStageWidth * kStageHeight / 16;
constexpr std::size_t kMostCovers = 6;

// How far the blended pixels at an image's edge, and the rounding of clips to whole pixels, may reach, on a canvas
// of at least half a pixel a unit.
constexpr double kEdge = 2;

// Where a placed image may leave a mark on the stage.
Rect reach(const Placement& placement) {
  const Rect box = placement.toStage.apply(placement.rect).intersected(placement.clip);
  if (box.empty()) return box;
  return box.grown(kEdge).intersected(kStageRect);
}

// What an opaque image paints over: its box within its clip and the stage.
std::optional<Rect> opaqueBox(const Image& image, const Placement& p) {
  const Transform& t = p.toStage;
  if (p.alpha < 1 || t.b != 0 || t.c != 0 || !image.opaque()) return std::nullopt;
  const Rect box = t.apply(p.rect).intersected(p.clip).intersected(kStageRect);
  if (box.empty()) return std::nullopt;
  return box;
}

// Two boxes that meet along the whole of an edge, as a room and the strip beside it do, cover their seam as well:
// each pixel on it is drawn by one or the other.
std::optional<Rect> joined(const Rect& a, const Rect& b) {
  const auto same = [](double u, double v) { return std::abs(u - v) < 1e-6; };
  const bool sideBySide = same(a.y, b.y) && same(a.h, b.h) && (same(a.right(), b.x) || same(b.right(), a.x));
  const bool stacked = same(a.x, b.x) && same(a.w, b.w) && (same(a.bottom(), b.y) || same(b.bottom(), a.y));
  if (sideBySide || stacked) return a.united(b);
  return std::nullopt;
}

// What a box of opaque pictures surely paints over: the box less its edges, but for those at the stage's own edges,
// where the canvas ends.
std::optional<Rect> cover(const Rect& box) {
  const auto inward = [](double edge, double stageEdge, double by) { return edge == stageEdge ? edge : edge + by; };
  const double left = inward(box.x, 0, kEdge), top = inward(box.y, 0, kEdge);
  const double right = inward(box.right(), kStageWidth, -kEdge), bottom = inward(box.bottom(), kStageHeight, -kEdge);
  if (right <= left || bottom <= top || (right - left) * (bottom - top) < kSmallestCover) return std::nullopt;
  return Rect{left, top, right - left, bottom - top};
}

// Whether the covers from `first` on leave nothing of `area`.
bool hidden(const Rect& area, const std::vector<Rect>& covers, std::size_t first = 0) {
  for (std::size_t i = first; i < covers.size(); ++i) {
    const Rect& c = covers[i];
    if (!area.overlaps(c)) continue;
    if (c.x <= area.x && c.y <= area.y && c.right() >= area.right() && c.bottom() >= area.bottom()) return true;
    // The parts of the area beside the cover, each of which the other covers must hide.
    const double top = std::max(area.y, c.y), bottom = std::min(area.bottom(), c.bottom());
    const Rect rest[] = {{area.x, area.y, area.w, top - area.y},
                         {area.x, bottom, area.w, area.bottom() - bottom},
                         {area.x, top, c.x - area.x, bottom - top},
                         {c.right(), top, area.right() - c.right(), bottom - top}};
    return std::ranges::all_of(
        rest, [&](const Rect& part) { return part.w <= 0 || part.h <= 0 || hidden(part, covers, i + 1); });
  }
  return false;
}

// Calls `visit` with the clip's own picture and text. A text that is out of sight is not even laid out.
template <typename Visit>
void forOwnImages(const Clip& clip, const Placement& placement, Visit visit) {
  const ClipDefinition& definition = clip.definition();
  if (clip.picture()) visit(clip.picture(), definition.picture->rect);
  if (clip.textField() && placement.toStage.apply(definition.text->box).overlaps(placement.clip)) {
    const auto& text = clip.textField()->image(clip.stage().language());
    if (!text->rect().empty()) visit(text, text->rect());
  }
}

}  // namespace

void Painter::paint(Canvas& canvas, const Clip& root, const Clip* dragged) {
  dragged_ = dragged;
  formerGlows_ = std::exchange(glows_, {});
  paintClip(root, {});
  if (dragged && dragged->parent() && dragged->shown()) paintClip(*dragged, {.toStage = dragged->parent()->toStage()});
  formerGlows_.clear();
  leaveOutCovered();
  std::vector<ImagePtr> images;
  for (const Draw& draw : draws_) {
    if (draw.image) images.push_back(draw.image);
  }
  canvas.prepare(images);
  canvas.begin();
  for (const Draw& draw : draws_) {
    if (draw.image) canvas.draw(draw.image, draw.placement);
  }
  draws_.clear();
  canvas.end();
}

void Painter::leaveOutCovered() {
  std::vector<Rect> boxes, covers;
  for (auto draw = draws_.rbegin(); draw != draws_.rend(); ++draw) {
    if (!covers.empty() && hidden(reach(draw->placement), covers)) {
      draw->image = nullptr;
      continue;
    }
    auto box = opaqueBox(*draw->image, draw->placement);
    if (!box) continue;
    for (auto other = boxes.begin(); other != boxes.end();) {
      if (const auto both = joined(*other, *box)) {
        box = both;
        boxes.erase(other);
        other = boxes.begin();
      } else {
        ++other;
      }
    }
    if (boxes.size() == kMostCovers) continue;
    boxes.push_back(*box);
    covers.clear();
    for (const Rect& each : boxes) {
      if (const auto area = cover(each)) covers.push_back(*area);
    }
  }
}

void Painter::paintClip(const Clip& clip, const Placement& parent) {
  const auto placement = placementOf(clip, parent);
  if (!placement) return;
  if (clip.glow()) paintGlow(clip, *placement, *clip.glow());
  forOwnImages(clip, *placement, [&](const ImagePtr& image, const Rect& rect) { place(image, rect, *placement); });
  for (const ClipPtr& child : clip.children()) {
    if (child.get() != dragged_) paintClip(*child, *placement);
  }
}

void Painter::paintGlow(const Clip& clip, const Placement& placement, Colour colour) {
  if (paintGlowOfShapes(clip, placement, colour)) return;
  // A mere touch area, whose looks are part of the backdrop.
  const auto edge = glowOf(nullptr, clip.bounds(), colour);
  place(edge, edge->rect(), {.alpha = placement.alpha, .clip = placement.clip});
}

bool Painter::paintGlowOfShapes(const Clip& clip, const Placement& placement, Colour colour) {
  bool found = false;
  forOwnImages(clip, placement, [&](const ImagePtr& shape, const Rect& rect) {
    const auto glow = glowOf(shape, rect, colour);
    place(glow, glow->rect(), placement);
    found = true;
  });
  for (const ClipPtr& child : clip.children()) {
    const auto inner = child.get() == dragged_ ? std::nullopt : placementOf(*child, placement);
    if (inner && paintGlowOfShapes(*child, *inner, colour)) found = true;
  }
  return found;
}

std::shared_ptr<const Glow> Painter::glowOf(const ImagePtr& shape, const Rect& rect, Colour colour) {
  auto [former, end] = formerGlows_.equal_range(shape);
  former = std::find_if(former, end, [&](const auto& entry) { return entry.second->isFor(rect, colour); });
  return glows_.emplace(shape, former != end ? former->second : std::make_shared<Glow>(shape, rect, colour))->second;
}

void Painter::place(const ImagePtr& image, const Rect& rect, Placement placement) {
  placement.rect = rect;
  if (!rect.empty() && placement.toStage.apply(rect).overlaps(placement.clip)) draws_.push_back({image, placement});
}

}  // namespace quorrel
