#include "runtime/ItemUse.h"

#include <algorithm>

#include "runtime/LevelClip.h"

namespace quorrel {

void ItemUse::press(int item) {
  if (!level_.playing()) return;
  cancel();
  level_.run(Hook::SlotPress);
  Clip* slot = level_.inventory.slotOf(item);
  // Over another item's inner view, which the player is looking at, an item that would open its own stays in its
  // slot unless that view has a use for it: letting go then finds nothing to refuse.
  if (!slot) return;
  if (viewKeptShut(item) && !waitsIn(item, level_.views.label()) && !level_.document.dragOverInnerViews) {
    kept_ = item;
    return;
  }
  item_ = item;
  // The slot may still be gliding into a gap; from here on it follows the finger.
  level_.stage.stopTween(*slot);
  slot->startDrag();
}

void ItemUse::cancel() {
  kept_ = 0;
  Clip* slot = level_.inventory.slotOf(std::exchange(item_, 0));
  if (!slot) return;
  slot->stopDrag();
  level_.inventory.sendHome(*slot);
}

const Clip* ItemUse::openTarget(const ItemUseRule& rule, int item) const {
  if (rule.item != item || !level_.views.is(rule.view) || level_.state.get(rule.flag)) return nullptr;
  const Clip* target = level_.find(rule.target);
  return target && target->shown() && rule.allowed(level_) ? target : nullptr;
}

const Clip* ItemUse::targetFor(int item) const {
  for (const ItemUseRule& rule : level_.document.uses) {
    if (const Clip* target = openTarget(rule, item)) return target;
  }
  return nullptr;
}

void ItemUse::use(const ItemUseRule& rule, int item) {
  level_.hints.cancel();
  // A line said before, of what was missing or did not fit, would stand against what the player now sees.
  level_.controls.hideSay();
  level_.state.set(rule.flag, 1);
  if (!rule.keep(level_)) level_.inventory.remove(item);
  level_.run(rule.then);
}

bool ItemUse::waitsIn(int item, const std::string& view) const {
  return std::ranges::any_of(level_.document.uses, [&](const ItemUseRule& rule) {
    return rule.item == item && rule.view == view && !level_.state.get(rule.flag);
  });
}

// Let go in a room over the way into a close-up that wants the item, or over what a view shows of another
// close-up's target, it is carried in as if the player had gone there first. Whether it is taken is asked there, since
// a rule's condition may name what only that view holds; the player then sees why it was not.
const ViewSpec* ItemUse::viewWanting(int item, Point at) const {
  for (const ViewSpec* view : level_.views.linksAt(at)) {
    if (waitsIn(item, view->name)) return view;
  }
  for (const std::string& tag : level_.views.copiesAt(at)) {
    const std::string view = tag.substr(0, tag.find('/')), object = tag.substr(tag.find('/') + 1);
    const auto found = level_.document.views.find(view);
    if (found == level_.document.views.end() || found->second.back.empty() || found->second.item ||
        found->second.hidden(level_) || level_.views.is(view)) {
      continue;
    }
    const bool wanted = std::ranges::any_of(level_.document.uses, [&](const ItemUseRule& rule) {
      return rule.item == item && rule.view == view && rule.target.substr(0, rule.target.find('.')) == object &&
             !level_.state.get(rule.flag);
    });
    if (wanted) return &found->second;
  }
  return nullptr;
}

// Once carried into the view that waits for it, the item is used there if a rule takes it, and refused there if not.
void ItemUse::useHere(int item) {
  for (const ItemUseRule& rule : level_.document.uses) {
    if (openTarget(rule, item)) return use(rule, item);
  }
  refuse(item);
}

bool ItemUse::useElsewhere(int item, Point at) {
  const ViewSpec* view = level_.document.carryIn ? viewWanting(item, at) : nullptr;
  if (!view) return false;
  level_.views.follow(*view);
  useHere(item);
  return true;
}

// Let go on another item in the strip, the two join where the inner view of either has a use for the other, whichever
// of them was dragged: that view opens and the other is asked there, as if the player had let it go in the close look.
bool ItemUse::joinIn(int item, Point at) {
  const int other = level_.document.joinInStrip ? level_.inventory.itemAt(at, item) : 0;
  if (!other) return false;
  for (const auto& [host, guest] : {std::pair{other, item}, std::pair{item, other}}) {
    const std::string& view = level_.document.items.at(host).view;
    if (view.empty() || !waitsIn(guest, view)) continue;
    level_.views.examine(host);
    if (!level_.views.is(view)) return false;
    useHere(guest);
    return true;
  }
  return false;
}

// Another item's inner view is shown, also one that the two share.
bool ItemUse::viewKeptShut(int item) const {
  const std::string& view = level_.document.items.at(item).view;
  const int examined = level_.views.examined();
  return !view.empty() && examined && examined != item && !level_.document.examineAnywhere;
}

void ItemUse::refuse(int item) {
  const ItemSpec& spec = level_.document.items.at(item);
  spec.refused.empty() ? level_.run(Hook::NoUse) : level_.run(spec.refused);
}

// A target may reach on behind the strip, and putting the item back there is no use of it.
bool ItemUse::onScene(Point at) const {
  return at.x < level_.interface["mcContent.window"].bounds().x;
}

void ItemUse::drop(Point released) {
  // Kept in its slot over another item's inner view, it is let go on what that view shows as on nothing that takes it.
  if (const int kept = std::exchange(kept_, 0); kept && !dragging()) {
    if (onScene(released)) refuse(kept);
    return;
  }
  const int item = item_;
  if (!dragging()) return;
  const Rect dropped = level_.inventory.slotOf(item)->bounds();
  const bool onScene = this->onScene(dropped.centre());
  cancel();
  const ItemSpec& spec = level_.document.items.at(item);
  if (!onScene && joinIn(item, dropped.centre())) return level_.run(Hook::Drop);
  // On another item that takes nothing from it in the strip: the way to use one thing on another is told.
  if (const int other = onScene ? 0 : level_.inventory.itemAt(dropped.centre(), item)) {
    level_.run(level_.document.items.at(other).view.empty() ? Hook::NoJoin : Hook::JoinInView);
    return level_.run(Hook::Drop);
  }
  // Let go elsewhere over the strip, an item with an inner view was only touched, and opens it when it may.
  if (!onScene && !spec.view.empty()) {
    if (!viewKeptShut(item)) level_.views.examine(item);
    return;
  }
  bool used = false;
  for (const ItemUseRule& rule : level_.document.uses) {
    const Clip* target = openTarget(rule, item);
    if (!onScene || !target || !target->bounds().overlaps(dropped)) continue;
    use(rule, item);
    used = true;
    break;
  }
  if (onScene && !used && !useElsewhere(item, dropped.centre())) refuse(item);
  level_.run(Hook::Drop);
}

}  // namespace quorrel
