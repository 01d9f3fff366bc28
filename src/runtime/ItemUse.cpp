#include "runtime/ItemUse.h"

#include <algorithm>

#include "runtime/LevelClip.h"

namespace quorrel {

void ItemUse::press(int item) {
  if (!level_.playing()) return;
  cancel();
  level_.run(Hook::SlotPress);
  Clip* slot = level_.inventory.slotOf(item);
  if (!slot) return;
  item_ = item;
  // The slot may still be gliding into a gap; from here on it follows the finger.
  level_.stage.stopTween(*slot);
  slot->startDrag();
}

void ItemUse::cancel() {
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

// Let go over the way into a close-up where the item is wanted, it is carried in and used there, as if the player had
// gone in first.
bool ItemUse::useThroughLink(int item, Point at) {
  for (const ViewSpec* view : level_.views.linksAt(at)) {
    const auto wanted = [&](const ItemUseRule& rule) {
      return rule.item == item && rule.view == view->name && !level_.state.get(rule.flag) && rule.allowed(level_);
    };
    if (std::ranges::none_of(level_.document.uses, wanted)) continue;
    level_.views.follow(*view);
    for (const ItemUseRule& rule : level_.document.uses) {
      if (openTarget(rule, item)) {
        use(rule, item);
        break;
      }
    }
    return true;
  }
  return false;
}

void ItemUse::drop() {
  const int item = item_;
  if (!dragging()) return;
  const Rect dropped = level_.inventory.slotOf(item)->bounds();
  // A target may reach on behind the strip, and putting the item back there is no use of it.
  const bool onScene = dropped.centre().x < level_.interface["mcContent.window"].bounds().x;
  cancel();
  const ItemSpec& spec = level_.document.items.at(item);
  // Let go over the strip, an item with an inner view was only touched, and opens it.
  if (!onScene && !spec.view.empty()) return level_.views.examine(item);
  bool used = false;
  for (const ItemUseRule& rule : level_.document.uses) {
    const Clip* target = openTarget(rule, item);
    if (!onScene || !target || !target->bounds().overlaps(dropped)) continue;
    use(rule, item);
    used = true;
    break;
  }
  if (onScene && !used && !useThroughLink(item, dropped.centre())) {
    spec.refused.empty() ? level_.run(Hook::NoUse) : level_.run(spec.refused);
  }
  level_.run(Hook::Drop);
}

}  // namespace quorrel
