#include "runtime/hints/HintRoll.h"

#include "runtime/LevelClip.h"
#include "runtime/hints/NoteCard.h"

namespace quorrel {
namespace {

constexpr int kClosed = 1, kOpen = 2;

std::string flagOf(const RollSpec& spec) {
  return "roll" + std::to_string(spec.number);
}

bool owned(LevelClip& level, const RollSpec& spec) {
  return level.state.get(flagOf(spec)) || level.host().hintsUnlimited();
}

// Whether a press asks for coins.
bool charges(LevelClip& level, const RollSpec& spec) {
  return spec.paid && !owned(level, spec) && level.document.guards.charge(level);
}

// A roll not yet bought bears its price, a free one too; the free one loses it at its first press, since nothing is
// paid for it, and a bought one as soon as it is paid for.
void toggle(Clip& roll, const RollSpec& spec, LevelClip& level) {
  roll.goTo(roll.state() == kClosed ? kOpen : kClosed);
  roll["reduced"].hide();
  if (roll.state() == kOpen) showNote(level, roll["card"], spec.note);
}

// Once paid for, the roll pressed last is bought and opens, if its view still shows it.
void bought(LevelClip& level, const ClipPtr& pressed) {
  const ViewSpec* view = level.views.current();
  if (!view) return;
  const std::string name = "hint" + std::to_string(level.state.hintnum());
  for (const RollSpec& spec : view->rolls) {
    if (spec.number != level.state.hintnum()) continue;
    level.state.set(flagOf(spec), 1);
    Clip* roll = pressed->name() == name ? pressed.get() : level.find(name);
    if (roll && roll->state() == kClosed) toggle(*roll, spec, level);
    return;
  }
}

void pressed(LevelClip& level, const RollSpec& spec, Clip& roll) {
  level.state.setHintnum(spec.number);
  if (!charges(level, spec)) return toggle(roll, spec, level);
  const LevelHost::Paid open = level.whenPaid([&level, roll = roll.shared_from_this()] { bought(level, roll); });
  level.host().chargeRollUnasked() ? open(true) : level.host().deductHintPuzzleCoins(open);
}

}  // namespace

ClipPtr makeHintRoll(LevelClip& level, const RollSpec& spec, const Lifetime& lifetime) {
  const ClipPtr roll = level.make("HintRoll", "hint" + std::to_string(spec.number));
  (*roll)["reduced.txt"].setText(std::to_string(level.host().prices().hint));
  (*roll)["reduced"].setVisible(!owned(level, spec));
  const auto click = lifetime.guard(level.event([&level, &spec, &roll = *roll] { pressed(level, spec, roll); }));
  (*roll)["icon"].onClick(click);
  (*roll)["sheet"].onClick(click);
  return roll;
}

}  // namespace quorrel
