#include "runtime/Inventory.h"

#include <algorithm>
#include <cmath>

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr double kPitch = 70, kWindowHeight = 280, kFlyerScale = 2;
constexpr Rect kSlotArea{-30, -30, 60, 60};
constexpr int kFlightTime = 500, kGrowTime = 200, kScrollTime = 500;

Point homeOf(std::size_t index) {
  return {0, (static_cast<double>(index) + 0.5) * kPitch};
}

}  // namespace

Inventory::Inventory(LevelClip& level)
    : level_(level),
      strip_(level.interface["mcContent.mcContainer"]),
      window_(level.interface["mcContent.window"]),
      scrollBar_(level.interface["mcScrollbar"],
                 [this](double position) { scrollTo(std::round(range() * position)); }) {
  for (int i = 0; i < level.document.slots; ++i) strip_.add(level.make("SlotFrame")).setPosition(homeOf(i));
  for (int i = 0; i < level.document.slots; ++i) makeSlot(i);

  const auto scrollOnPress = [&](const char* name, double by) {
    level.interface[name].onPress(level.event([this, by] {
      level_.run(Hook::StripPress);
      scrollTo(offset_ + by);
    }));
  };
  scrollOnPress("mcUpLeft", -2 * kPitch);
  scrollOnPress("mcDownRight", 2 * kPitch);
  window_.onPress(level.event([this] { level_.run(Hook::StripPress); }));
}

void Inventory::makeSlot(int index) {
  const ClipPtr slot = level_.make("ItemFlyer", "i" + std::to_string(index + 1));
  slot->setArea(kSlotArea);
  slot->setPosition(homeOf(index));
  slot->onPress(level_.event([this, index] {
    if (index < std::ssize(items_)) level_.itemUse.press(items_[index]);
  }));
  level_.on(*slot, Touch::Over, [this, index] {
    if (index < std::ssize(items_)) showName(items_[index], slots_[index].get());
  });
  level_.on(*slot, Touch::Out, [this] { showName(0, nullptr); });
  level_.onTouch(*slot, Touch::End, [this](const TouchEvent& touch) { level_.itemUse.drop(touch.position); });
  level_.on(*slot, Touch::Leave, [this] { level_.itemUse.cancel(); });
  // Files packed before the badge was drawn have no class for it, and show none.
  badges_.push_back(level_.file->findClass("ItemBadge") ? level_.make("ItemBadge", "badge") : nullptr);
  if (badges_.back()) slot->add(badges_.back());
  strip_.add(slot);
  slots_.push_back(slot);
}

void Inventory::startPlay() {
  items_ = level_.state.recordedItems();
  hidden_.clear();
  vanished_.clear();
  flying_ = 0;
  busy_ = false;
  scrollTo(0, false);
  layOut();
  removeSpent(true);
}

bool Inventory::holds(int item) const {
  return std::ranges::count(items_, item) > 0;
}

Clip* Inventory::slotOf(int item) const {
  const auto found = std::ranges::find(items_, item);
  return found == items_.end() ? nullptr : slots_[found - items_.begin()].get();
}

int Inventory::itemAt(Point at, int except) const {
  if (!window_.bounds().contains(at)) return 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] != except && slots_[i]->shown() && slots_[i]->inputEnabled() && slots_[i]->bounds().contains(at)) {
      return items_[i];
    }
  }
  return 0;
}

int Inventory::sideOf(const Clip& slot) const {
  const double y = slot.bounds().centre().y;
  return y < window_.bounds().y ? -1 : y > window_.bounds().bottom() ? 1 : 0;
}

void Inventory::sendHome(Clip& slot) const {
  level_.stage.stopTween(slot);
  slot.setPosition(placeOf(static_cast<std::size_t>(std::ranges::find(slots_, &slot, &ClipPtr::get) - slots_.begin())));
}

// The item that an inner view shows is out of the strip: its slot keeps its place, empty, and the others stay where
// they are, until the view closes and the item comes back there. Once spent in the view, by what the view made of
// it, it is no longer held in any sense that the player could use: it stays in the list until the view closes, but
// its slot gives up its place, so that the items below rise at once and no empty slot stands between them.
Point Inventory::placeOf(std::size_t index) const {
  const std::size_t held = std::min(index, items_.size());
  const auto spent = std::count_if(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(held),
                                   [this](int item) { return spentWhileOut(item); });
  return homeOf(index - static_cast<std::size_t>(spent));
}

// Once, as the item is spent: the slots below it glide up into its place. Not while an item is dragged, which its
// slot follows, nor while one lands, whose slot's growing would be cut short: the next event after either does it.
void Inventory::closeSpentGaps() {
  if (busy_ || level_.itemUse.dragging()) return;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!spentWhileOut(items_[i]) || !vanished_.insert(items_[i]).second) continue;
    for (std::size_t j = i + 1; j < items_.size(); ++j) {
      level_.stage.tween(*slots_[j], {.y = placeOf(j).y}, kScrollTime, {}, Easing::ExpoOut);
    }
  }
}

void Inventory::layOut() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const bool out = i < items_.size() && hidden_.contains(items_[i]);
    if (i < items_.size()) slots_[i]->goTo(pictureOf(items_[i]));
    slots_[i]->setVisible(i < items_.size() && !out);
    if (badges_[i]) badges_[i]->setVisible(i < items_.size() && opens(items_[i]));
    slots_[i]->setInputEnabled(!out);
  }
  showName(0, nullptr);
  scrollTo(offset_);
  level_.state.recordItems(items_);
}

void Inventory::give(int item) {
  pickUp(item, kStageRect.centre());
}

// With every slot taken the item stays where it is, to be taken later.
void Inventory::pickUp(int item, Point from) {
  if (busy_ || holds(item) || items_.size() == slots_.size()) return;
  level_.hints.clear();
  level_.run(Hook::PickUp);
  flying_ = item;
  busy_ = true;
  // The strip brings the slot into sight, from above or below: it may have been scrolled over the empty ones.
  const Point home = placeOf(items_.size());
  scrollTo(std::clamp(offset_, home.y + kPitch / 2 - kWindowHeight, home.y - kPitch / 2));

  Clip& flyer = level_.interface.add(level_.make("ItemFlyer"));
  flyer.goTo(pictureOf(item));
  flyer.setPosition(from);
  flyer.setScale(kFlyerScale);
  const Point end =
      strip_.parent()->toStage().apply(Point{strip_.position().x, strip_.definition().pose.y - offset_} + home);
  level_.stage.tween(flyer, {.x = end.x, .y = end.y, .scale = 1}, kFlightTime, level_.event([this, item, &flyer] {
    flyer.remove();
    if (flying_ == item && level_.started()) land(item);
  }));
}

void Inventory::land(int item) {
  flying_ = 0;
  items_.push_back(item);
  level_.state.set(level_.document.items.at(item).flag, 1);
  level_.state.markSaved();
  layOut();
  Clip& slot = *slotOf(item);
  sendHome(slot);
  slot.setScale(0);
  level_.stage.tween(slot, {.scale = 1}, kGrowTime, level_.event([this] {
    busy_ = false;
    level_.run(Hook::Landed);
  }));
}

void Inventory::remove(int item) {
  if (!holds(item)) return;
  level_.itemUse.cancel();
  level_.hints.cancel();
  const auto gap = static_cast<std::size_t>(std::ranges::find(items_, item) - items_.begin());
  std::erase(items_, item);
  vanished_.erase(item);
  closeGap(gap);
  layOut();
  // A strip scrolled down glides back as items are used up, until the last item left sits at its window's foot (or
  // the strip is at its top), so that it never shows empty slots while items are held above them.
  const double furthest = std::max(0.0, static_cast<double>(items_.size()) * kPitch - kWindowHeight);
  if (!items_.empty() && offset_ > furthest) scrollTo(furthest);
}

// Each slot from the gap on takes over the picture of the one below it, so it starts where that one was shown and
// glides home: no item jumps, they rise into the gap. A slot that grows into place is left to it.
void Inventory::closeGap(std::size_t gap) {
  if (busy_) return;
  for (std::size_t i = gap; i < items_.size(); ++i) {
    slots_[i]->setPosition(slots_[i + 1]->position());
    level_.stage.tween(*slots_[i], {.y = placeOf(i).y}, kScrollTime, {}, Easing::ExpoOut);
  }
  sendHome(*slots_[items_.size()]);
}

void Inventory::removeSpent(bool starting) {
  for (const int item : std::vector(items_)) {
    const ItemSpec& spec = level_.document.items.at(item);
    if ((spec.spentAtStart || !starting) && spec.spent(level_)) remove(item);
  }
}

void Inventory::hide(int item) {
  if (holds(item) && hidden_.insert(item).second) layOut();
}

void Inventory::show(int item) {
  if (hidden_.erase(item)) layOut();
}

void Inventory::showAll() {
  if (!std::exchange(hidden_, {}).empty()) layOut();
}

void Inventory::refreshPictures() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const int picture = pictureOf(items_[i]);
    if (slots_[i]->state() != picture) slots_[i]->goTo(picture);
    if (badges_[i]) badges_[i]->setVisible(opens(items_[i]));
  }
  closeSpentGaps();
}

bool Inventory::spentWhileOut(int item) const {
  return hidden_.contains(item) && level_.document.items.at(item).spent(level_);
}

int Inventory::pictureOf(int item) const {
  const ItemSpec& spec = level_.document.items.at(item);
  for (const ItemLook& look : spec.becomes) {
    if (look.holds(level_)) return look.picture;
  }
  return item;
}

// A press on the item opens its inner view, and it has more to show there: once it is spent, it leaves the strip when
// that view closes.
bool Inventory::opens(int item) const {
  const ItemSpec& spec = level_.document.items.at(item);
  return !spec.view.empty() && !spec.spent(level_);
}

// The bar spans the whole strip, its empty slots too, so that each place of the bar is one place of the strip.
double Inventory::range() const {
  return std::max(0.0, static_cast<double>(slots_.size()) * kPitch - kWindowHeight);
}

void Inventory::scrollTo(double offset, bool gliding) {
  offset = std::clamp(offset, 0.0, range());
  const bool moves = std::exchange(offset_, offset) != offset;
  scrollBar_.setPosition(range() > 0 ? offset / range() : 0);
  constexpr double kIdleAlpha = 0.3;
  level_.interface["mcUpLeft"].setAlpha(offset > 0 ? 1 : kIdleAlpha);
  level_.interface["mcDownRight"].setAlpha(offset < range() ? 1 : kIdleAlpha);

  const double y = strip_.definition().pose.y - offset;
  if (!gliding) {
    level_.stage.stopTween(strip_);
    strip_.setPosition({strip_.position().x, y});
  } else if (moves) {
    showName(0, nullptr);
    level_.stage.tween(strip_, {.y = y}, kScrollTime, level_.event([this] { level_.hints.stripScrolled(); }),
                       Easing::ExpoOut);
  }
}

void Inventory::showName(int item, const Clip* slot) {
  Clip& tag = level_.interface["itemName"];
  tag.setVisible(item != 0);
  if (item == 0) return tag["txtObject"].setText("");
  tag["txtObject"].setLocalisedText(level_.document.items.at(item).name);
  tag.setPosition({tag.position().x, slot->bounds().centre().y});
}

void Inventory::showText(const std::string& text) {
  Clip& tag = level_.interface["itemName"];
  tag.setVisible(!text.empty());
  tag["txtObject"].setText(text);
}

}  // namespace quorrel
