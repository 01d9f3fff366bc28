/*
 * Turns pointer positions into touch events for clips. Each down, move or up first goes through
 * moveTo(), which moves a dragged clip, finds the clip under the pointer and reports changes of
 * hover; then the event itself is sent from its target up through the parents. The hovered,
 * pressed and dragged clips are held weakly between events, so a clip that has gone simply drops
 * out.
 */
#include "display/PointerRouter.h"

#include <ranges>
#include <utility>

namespace quorrel {
namespace {

Point inParentOf(const Clip& clip, Point onStage) {
  return clip.parent() ? clip.parent()->toStage().inverted().apply(onStage) : onStage;
}

// An ancestor with input disabled blocks the clip as well.
bool reachable(const Clip& clip) {
  for (const Clip* above = &clip; above; above = above->parent()) {
    if (!above->inputEnabled()) return false;
  }
  return clip.shown();
}

// Handlers may remove a clip from the tree; the shared pointer keeps it alive until the event is
// done.
ClipPtr hold(Clip* clip) {
  return clip ? clip->shared_from_this() : nullptr;
}

void collect(Clip& clip, std::vector<ClipPtr>& all) {
  all.push_back(clip.shared_from_this());
  for (const ClipPtr& child : clip.children()) collect(*child, all);
}

}  // namespace

void PointerRouter::down(Clip& root, Point position) {
  const ClipPtr target = moveTo(root, position);
  pressed_ = target;
  send(Touch::Press, target ? *target : root);
}

void PointerRouter::move(Clip& root, Point position) {
  moveTo(root, position);
  const ClipPtr pressed = pressed_.lock();
  // The pressed clip goes on getting moves after the pointer has left it.
  send(Touch::Move, pressed ? *pressed : root);
}

void PointerRouter::up(Clip& root, Point position) {
  const ClipPtr target = moveTo(root, position);
  const ClipPtr pressed = std::exchange(pressed_, {}).lock();
  send(Touch::Release, target ? *target : root);
  send(Touch::End, pressed ? *pressed : root);
  // Pressed on one clip and released on another, the second gets Release, the first End, and
  // neither Click. Reachability is asked last, since those handlers may have hidden or disabled
  // the clip.
  if (target && target == pressed && reachable(*target)) send(Touch::Click, *target);
}

void PointerRouter::leave(Clip& root) {
  hover(nullptr);
  std::vector<ClipPtr> all;
  // The clips are gathered first, as a handler may change the tree while they are being told.
  collect(root, all);
  for (const ClipPtr& clip : all) clip->handle({Touch::Leave, position_, nullptr});
}

Clip* PointerRouter::targetAt(Clip& root, Point position) const {
  // The dragged clip comes first and may be hit outside the stage or its parents' masks.
  if (Clip* clip = dragged(); clip && reachable(*clip)) {
    if (Clip* target = targetIn(*clip, inParentOf(*clip, position))) return target;
  }
  return kStageRect.contains(position) ? targetIn(root, position) : nullptr;
}

Clip* PointerRouter::targetIn(Clip& clip, Point inParent) const {
  if (!clip.visible() || !clip.present() || !clip.inputEnabled()) return nullptr;
  // A clip scaled to nothing has no inverse transform.
  if (clip.pose().scaleX == 0 || clip.pose().scaleY == 0) return nullptr;
  const Point local = clip.toParent().inverted().apply(inParent);
  if (clip.mask() && !clip.mask()->contains(local)) return nullptr;
  // From the topmost child down, and before the clip itself, which lies beneath them.
  for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
    if (Clip* target = targetIn(**child, local)) return target;
  }
  return clip.takesTouches() && clip.touchedAt(local) ? &clip : nullptr;
}

void PointerRouter::startDrag(Clip& clip) {
  dragged_ = clip.weak_from_this();
  // A clip at (100, 50) grabbed at (110, 55) gets the offset (-10, -5), so with the pointer at
  // (210, 155) it stands at (200, 150) and does not jump to the pointer.
  dragOffset_ = clip.position() - inParentOf(clip, position_);
}

void PointerRouter::stopDrag(const Clip& clip) {
  if (dragged() == &clip) dragged_.reset();
}

ClipPtr PointerRouter::moveTo(Clip& root, Point position) {
  const bool moved = std::exchange(position_, position) != position;
  if (Clip* clip = dragged(); clip && moved) clip->setPosition(inParentOf(*clip, position) + dragOffset_);
  ClipPtr target = hold(targetAt(root, position));
  if (target == hovered_.lock()) return target;
  hover(target);
  // The handlers of Out and Over may have changed the tree, so the target is looked up again.
  return hold(targetAt(root, position));
}

void PointerRouter::hover(const ClipPtr& target) {
  // The new target is stored before anything is sent, so handlers already find it in place.
  if (const ClipPtr former = std::exchange(hovered_, target).lock()) send(Touch::Out, *former);
  if (target) send(Touch::Over, *target);
}

void PointerRouter::send(Touch kind, Clip& target) const {
  // The way up is fixed beforehand, since a handler may rearrange the tree.
  std::vector<ClipPtr> way;
  for (Clip* clip = &target; clip; clip = clip->parent()) way.push_back(clip->shared_from_this());
  for (const ClipPtr& clip : way) {
    // A handler that returns true keeps the event from the clips above.
    if (clip->handle({kind, position_, &target})) return;
  }
}

}  // namespace quorrel
