#include "display/Painter.h"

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
  canvas_ = &canvas;
  dragged_ = dragged;
  formerGlows_ = std::exchange(glows_, {});
  canvas.begin();
  paintClip(root, {});
  if (dragged && dragged->parent() && dragged->shown()) paintClip(*dragged, {.toStage = dragged->parent()->toStage()});
  formerGlows_.clear();
  canvas.end();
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
  if (!rect.empty() && placement.toStage.apply(rect).overlaps(placement.clip)) canvas_->draw(image, placement);
}

}  // namespace quorrel
