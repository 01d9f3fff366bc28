// Pressing an item in the strip: it is dragged onto the scene, where the level's rules decide, or, touched and let go
// over the strip, opens its inner view. Let go on another item in the strip, the two join in the inner view of the one
// that has a use for the other.
#pragma once

#include <string>

#include "display/Clip.h"

namespace quorrel {

class LevelClip;
struct ItemUseRule;
struct ViewSpec;

class ItemUse {
 public:
  explicit ItemUse(LevelClip& level) : level_(level) {}

  void press(int item);
  // The press ends, the pointer let go there.
  void drop(Point released);
  // The dragged item, if any, goes home unused.
  void cancel();
  bool dragging() const { return item_ != 0; }
  // Where the item could be used now, in the view shown.
  const Clip* targetFor(int item) const;
  // Whether the item has an inner view that a touch in the strip would not open now: over another item's inner view,
  // which the player is looking at and leaves only by closing it, unless the level lets items be looked at anywhere.
  bool viewKeptShut(int item) const;

 private:
  const Clip* openTarget(const ItemUseRule& rule, int item) const;
  void use(const ItemUseRule& rule, int item);
  bool waitsIn(int item, const std::string& view) const;
  const ViewSpec* viewWanting(int item, Point at) const;
  bool joinIn(int item, Point at);
  void useHere(int item);
  bool useElsewhere(int item, Point at);
  void refuse(int item);
  bool onScene(Point at) const;

  LevelClip& level_;
  int item_ = 0;
  // Pressed, but kept in its slot rather than dragged.
  int kept_ = 0;
};

}  // namespace quorrel
