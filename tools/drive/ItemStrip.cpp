/*
 * Presses the thumb and moves it in small steps, measuring after each how far the slot still
 * sticks out of the strip's window, until the slot is in or the finger leaves the stage.
 */
#include "drive/ItemStrip.h"

#include <cmath>

#include "drive/Locator.h"
#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr double kThumbStep = 4;

// How far the slot lies above (negative) or below the strip's window.
double overhang(Driver& driver, const Clip& slot) {
  const Rect window = boundsInSight(requireVisible(driver.stage(), "mcContent.window"));
  const Rect box = slot.bounds();
  return box.y < window.y ? box.y - window.y : std::max(box.bottom() - window.bottom(), 0.0);
}

}  // namespace

Clip& scrollToItem(Driver& driver, int item) {
  Clip* slot = driver.level().slotOf(item);
  if (!slot) throw DriveError("item " + std::to_string(item) + " is not held");
  if (!slot->shown()) throw DriveError("item " + std::to_string(item) + " is hidden");
  const double start = overhang(driver, *slot);
  // Less than a quarter of the height is let pass: for a slot 60 high, 14 is accepted and 15
  // starts a drag.
  if (std::abs(start) < slot->bounds().h / 4) return *slot;

  Point finger = requirePointReaching(requireVisible(driver.stage(), "mcScrollbar.thumb"));
  driver.press(finger);
  // The product is no longer positive once the slot is in or has overshot to the other side.
  while (overhang(driver, *slot) * start > 0 && kStageRect.contains(finger)) {
    finger.y += std::copysign(kThumbStep, start);
    driver.move(finger);
    driver.settle();
  }
  driver.release(finger);
  driver.settle();
  return *slot;
}

}  // namespace quorrel
