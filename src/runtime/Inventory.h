// The strip of items that the player holds: picking one up, closing the gap that one leaves, scrolling, and names.
// Items are packed from the first slot on, and the record follows every change.
#pragma once

#include <set>
#include <vector>

#include "display/Clip.h"
#include "display/ScrollBar.h"

namespace quorrel {

class LevelClip;

class Inventory {
 public:
  explicit Inventory(LevelClip& level);

  // Fills the strip from the record.
  void startPlay();

  const std::vector<int>& items() const { return items_; }
  bool holds(int item) const;
  Clip* slotOf(int item) const;
  // The item, other than `except`, whose slot lies under that point of the strip's window, or 0.
  int itemAt(Point at, int except) const;
  // 0 if the slot is in sight; negative if it is scrolled out above, positive if below.
  int sideOf(const Clip& slot) const;
  void sendHome(Clip& slot) const;

  // Flies the item from there into the first free slot. Its flag is set when it lands.
  void pickUp(int item, Point from);
  void give(int item);
  // The item on its way to its slot, or 0.
  int flying() const { return flying_; }
  bool busy() const { return busy_; }

  void remove(int item);
  // Takes away what is spent; as play starts, only the items that may go then.
  void removeSpent(bool starting = false);
  // A hidden item leaves its slot empty in its place, and is shown again at the latest when the view is left.
  void hide(int item);
  void show(int item);
  void showAll();
  // Brings each slot's picture in line with the flags that choose it, and its badge with what the item still shows.
  void refreshPictures();
  // The name of an item stands beside its slot only in the view where it was shown.
  void hideName() { showName(0, nullptr); }
  // A text of the level's own in the item-name field, as it stands in every language, until an item's name takes
  // its place; an empty one clears the field.
  void showText(const std::string& text);

 private:
  int pictureOf(int item) const;
  // Out of the strip for its inner view, and spent there.
  bool spentWhileOut(int item) const;
  bool opens(int item) const;
  void makeSlot(int index);
  void land(int item);
  void closeGap(std::size_t gap);
  // Where the slot of the item at that index belongs, or of the next item to land where that is the end of the list.
  Point placeOf(std::size_t index) const;
  void closeSpentGaps();
  void layOut();
  double range() const;
  void scrollTo(double offset, bool gliding = true);
  void showName(int item, const Clip* slot);

  LevelClip& level_;
  Clip& strip_;
  Clip& window_;
  ScrollBar scrollBar_;
  std::vector<ClipPtr> slots_, badges_;
  std::vector<int> items_;
  std::set<int> hidden_;
  std::set<int> vanished_;  // spent in their inner view, their slots' places given up
  double offset_ = 0;       // how far the strip is scrolled, or is on its way to be
  int flying_ = 0;
  bool busy_ = false;
};

}  // namespace quorrel
