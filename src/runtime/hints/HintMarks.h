// The hands and glows of a hint, placed by the bounds of what they point at. The shell supplies their pictures.
#pragma once

#include <functional>

#include "display/Clip.h"
#include "runtime/LevelHost.h"

namespace quorrel {

class HintMarks {
 public:
  HintMarks(LevelHost& host, Clip& layer);

  void glow(const Clip& target) { put(*glow_, target); }
  void hand(const Clip& target) { put(*hand_, target); }
  void glowSlot(Clip& slot);
  // The hand always arrives, and calls `done`, even if the marks are cleared on its way.
  void drag(Clip& slot, const Clip& target, std::function<void()> done);
  void clear();

 private:
  void put(Clip& mark, const Clip& target);

  Clip& layer_;
  ClipPtr glow_, hand_, dragHand_, slotGlow_;
};

}  // namespace quorrel
