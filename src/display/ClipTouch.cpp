// A clip under the pointer: its handlers, and the geometry that decides whether it is hit.
#include "display/Clip.h"
#include "display/Motion.h"
#include "display/Picture.h"
#include "display/Stage.h"

namespace quorrel {

void Clip::on(Touch kind, Handler handler, std::string_view key) {
  bind({kind, std::string(key), true, std::make_shared<Handler>(std::move(handler)), false});
}

void Clip::keep(Touch kind, Handler handler, std::string_view key) {
  bind({kind, std::string(key), true, std::make_shared<Handler>(std::move(handler)), true});
}

// Unlike on() and keep(), this does not make the clip take touches: the handler only hears the
// events that reach handle().
void Clip::listen(Touch kind, Handler handler, std::string_view key) {
  bind({kind, std::string(key), false, std::make_shared<Handler>(std::move(handler)), false});
}

void Clip::onClick(std::function<void()> handler) {
  on(Touch::Click, [handler = std::move(handler)](const TouchEvent&) { handler(); });
}

void Clip::onPress(std::function<void()> handler) {
  on(Touch::Press, [handler = std::move(handler)](const TouchEvent&) { handler(); });
}

void Clip::off(Touch kind, std::string_view key) {
  std::erase_if(bindings_, [&](const Binding& binding) { return binding.kind == kind && binding.key == key; });
}

void Clip::bind(Binding binding) {
  // There is at most one binding for a kind and key: a new one replaces the old, and goes to the
  // end of the calling order.
  off(binding.kind, binding.key);
  bindings_.push_back(std::move(binding));
}

bool Clip::handle(const TouchEvent& event) {
  // A handler may detach itself or the next one, which is then not called; what it kept stays kept.
  std::vector<std::weak_ptr<Handler>> handlers;
  bool keeps = false;
  for (const Binding& binding : bindings_) {
    if (binding.kind != event.kind) continue;
    handlers.push_back(binding.handler);
    keeps = keeps || binding.keeps;
  }
  for (const auto& attached : handlers) {
    // The lock keeps a handler alive through its own call, even if it detaches itself. A handler
    // bound during these calls is not in the list, and waits for the next event.
    if (const auto handler = attached.lock()) (*handler)(event);
  }
  return keeps;
}

void Clip::setSolid(bool solid) {
  solid_ = solid;
}
bool Clip::takesTouches() const {
  return solid_ || std::ranges::any_of(bindings_, &Binding::takesTouches);
}
bool Clip::inputEnabled() const {
  return inputEnabled_;
}
void Clip::setInputEnabled(bool enabled) {
  inputEnabled_ = enabled;
}

void Clip::startDrag() {
  stage_.pointer_.startDrag(*this);
  noteChange();
}

void Clip::stopDrag() {
  // Asked before the drag is stopped, since stopping it may change the answer. A clip that is not
  // being dragged notes no change.
  if (stage_.pointer_.dragged() == this) noteChange();
  stage_.pointer_.stopDrag(*this);
}

Transform Clip::toParent() const {
  return transformOf(pose_);
}
Transform Clip::toStage() const {
  // The clip's own pose applies first and then those of its parents, going outwards, so the
  // parent's transform stands on the left.
  return parent_ ? parent_->toStage() * toParent() : toParent();
}
Rect Clip::bounds() const {
  return boundsUnder(toStage());
}

Rect Clip::boundsUnder(const Transform& toStage) const {
  if (area_) return toStage.apply(*area_);
  Rect box;
  if (definition_.picture) box = toStage.apply(definition_.picture->rect);
  if (definition_.text) box = box.united(toStage.apply(definition_.text->box));
  for (const ClipPtr& child : children_) {
    if (child->visible_ && child->present_) box = box.united(child->boundsUnder(toStage * child->toParent()));
  }
  // With nothing to enclose, the result is still placed at the clip's origin under `toStage`.
  return box.empty() ? Rect{toStage.tx, toStage.ty} : box;
}

bool Clip::hitTestShape(Point point) const {
  return shapeContains(toStage().inverted().apply(point));
}

// `local` is in this clip's own units. Neither text nor area is consulted: what counts is an
// opaque point of a picture, here or in a child that is visible and present.
bool Clip::shapeContains(Point local) const {
  if (pose_.scaleX == 0 || pose_.scaleY == 0 || (mask_ && !mask_->contains(local))) return false;
  if (picture_) {
    const Rect& rect = definition_.picture->rect;
    // The picture is asked in fractions of its rectangle: x = 30 in one that starts at 10 and is
    // 40 wide gives 0.5. A set picture_ is taken to mean that the definition has a picture.
    if (rect.contains(local) && picture_->opaqueAt({(local.x - rect.x) / rect.w, (local.y - rect.y) / rect.h}))
      return true;
  }
  return std::ranges::any_of(children_, [&](const ClipPtr& child) {
    return child->visible_ && child->present_ && child->shapeContains(child->toParent().inverted().apply(local));
  });
}

bool Clip::touchedAt(Point local) const {
  // The default transform leaves the box in the clip's own units, as `local` is.
  return definition_.exact ? shapeContains(local) : boundsUnder({}).contains(local);
}

}  // namespace quorrel
