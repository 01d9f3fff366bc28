/*
 * Makes four marks once, hidden, on a layer that takes no input, then moves, shows and hides them
 * as hints need. A mark goes to the middle of the part of its target that is on the stage, turned
 * back from stage space into the layer's own.
 */
#include "runtime/hints/HintMarks.h"

#include "display/Stage.h"

namespace quorrel {
namespace {

constexpr int kDragTime = 900;

ClipPtr makeMark(LevelHost& host, Clip& layer, std::string_view className) {
  ClipPtr mark = host.getClass(className);
  // A host without this class yields an empty clip, so the marks are never null and the other
  // methods need no check.
  if (!mark) mark = layer.stage().make();
  mark->setName(std::string(className));
  mark->hide();
  layer.add(mark);
  return mark;
}

Point middleOf(const Clip& target, const Clip& layer) {
  return layer.toStage().inverted().apply(target.bounds().intersected(kStageRect).centre());
}

}  // namespace

HintMarks::HintMarks(LevelHost& host, Clip& layer) : layer_(layer) {
  layer.removeChildren();
  layer.setInputEnabled(false);
  slotGlow_ = makeMark(host, layer, "Iglow");
  glow_ = makeMark(host, layer, "MHintani_mc");
  hand_ = makeMark(host, layer, "Hand1");
  dragHand_ = makeMark(host, layer, "Hand_Mc");
}

void HintMarks::put(Clip& mark, const Clip& target) {
  mark.setPosition(middleOf(target, layer_));
  mark.show();
}

// Inside the slot, so that it scrolls with it.
void HintMarks::glowSlot(Clip& slot) {
  slot.add(slotGlow_);
  slotGlow_->show();
}

void HintMarks::drag(Clip& slot, const Clip& target, std::function<void()> done) {
  glowSlot(slot);
  put(*dragHand_, slot);
  const Point end = middleOf(target, layer_);
  const auto arrived = [hand = dragHand_.get(), glow = slotGlow_, done = std::move(done)] {
    // A hand hidden on its way means that the marks were cleared, so the glow, which a newer hint
    // may be showing, is left alone.
    if (hand->visible()) glow->hide();
    hand->hide();
    done();
  };
  layer_.stage().tween(*dragHand_, {.x = end.x, .y = end.y}, kDragTime, arrived, Easing::InOut);
}

void HintMarks::clear() {
  for (const ClipPtr& mark : {glow_, hand_, dragHand_, slotGlow_}) mark->hide();
}

}  // namespace quorrel
