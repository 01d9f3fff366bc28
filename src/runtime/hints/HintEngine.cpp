/*
 * Answers a request for a hint: it picks the first answer from rows of hints, has it paid for
 * where it costs coins, and shows it as a mark, a dragging hand or a note. Control runs from
 * pressed or ask through charge, and perhaps flyCoin, to show, which may happen later, once the
 * payment has gone through. The marks exist only after startPlay, and until then ask does nothing.
 */
#include "runtime/hints/HintEngine.h"

#include "runtime/LevelClip.h"
#include "runtime/hints/NoteCard.h"

namespace quorrel {
namespace {

constexpr int kCoinTime = 600, kCoinRise = 200;

// The number by which the shell knows a kind of hint that costs coins.
std::optional<int> chargedKind(HintKind kind) {
  switch (kind) {
    case HintKind::Scene: return 0;
    case HintKind::Item: return 1;
    case HintKind::GoTo: return 2;
    case HintKind::Text: return 4;
    // No number means free of charge: charge passes such a hint straight to show.
    default: return std::nullopt;
  }
}

}  // namespace

HintEngine::HintEngine(LevelClip& level) : level_(level) {
  level.interface["hint_btn"].onPress(level.event([this] { pressed(); }));
  level.interface["mcHintContainer.btnclose"].onPress(level.event([this] { closeNote(); }));
}

// Tells whether a note was open. The hook runs only in that case, and after `noted_` is emptied,
// so its steps find no note left.
bool HintEngine::closeNote() {
  Clip& panel = level_.interface["mcHintContainer"];
  if (!panel.visible()) return false;
  panel.hide();
  noted_ = {};
  level_.run(Hook::NoteClosed);
  return true;
}

void HintEngine::startPlay() {
  // Comes before the marks are replaced, so that the old ones are cleared first.
  cancel();
  marks_.emplace(level_.host(), level_.interface["marks"]);
  noted_ = {};
  coinFlying_ = handMoving_ = false;
  level_.interface["mcHintContainer"].hide();
  level_.interface["coin5"].hide();
}

void HintEngine::pressed() {
  // Emptied before the guard, so a refused press leaves no earlier answer behind.
  asked_ = given_ = {};
  if (handMoving_ || !level_.document.guards.hint(level_)) return;
  level_.run(Hook::HintPress);
  level_.host().hintPressed();
  ask();
  level_.run(Hook::HintAsked);
}

void HintEngine::ask() {
  if (const ViewSpec* view = level_.views.current()) ask(view->hints);
}

void HintEngine::ask(std::span<const HintRow> rows) {
  if (!marks_ || !level_.views.current()) return;
  cancel();
  ++rowsAsked_;
  const std::optional<Hint> hint = firstAnswer(rows, level_);
  if (!hint || hint->kind == HintKind::None) return;
  asked_ = *hint;
  // An item not held is noted as asked for, but neither charged nor shown.
  if (hint->kind == HintKind::Item && !level_.inventory.holds(hint->item)) return;
  charge(*hint);
}

void HintEngine::charge(const Hint& hint) {
  LevelHost& host = level_.host();
  const std::optional<int> kind = chargedKind(hint.kind);
  // The host's list is consulted only if the hint has a price, the guard lets it be charged and
  // hints are not unlimited. A hint already listed under its id is shown without a second payment.
  if (!kind || !level_.document.guards.charge(level_) || host.hintsUnlimited()) return show(hint);
  ++listsAsked_;
  if (host.hintListed(hint.id, *kind)) return show(hint);
  // The hint is captured by value, as the callback may run after the reference has gone.
  host.deductHint1PuzzleCoins(level_.whenPaid([this, hint] { level_.document.hintCoin ? flyCoin(hint) : show(hint); }),
                              hint.id, *kind);
}

void HintEngine::flyCoin(const Hint& hint) {
  Clip& coin = level_.interface["coin5"];
  // The last flight left the coin raised by kCoinRise. Without this a coin that starts at y 300
  // would fly to 100 the first time and from 100 to -100 the next.
  coin.setPose(coin.definition().pose);
  coin.show();
  coinFlying_ = true;
  const auto landed = [this, hint, &coin] {
    coinFlying_ = false;
    coin.hide();
    // Play may have ended while the coin was in the air.
    if (level_.playing()) show(hint);
  };
  level_.stage.tween(coin, {.y = coin.position().y - kCoinRise}, kCoinTime, level_.event(landed));
  if (!level_.document.hintWaitsForCoin) show(hint);
}

void HintEngine::show(const Hint& hint) {
  switch (hint.kind) {
    case HintKind::None: return;
    // The view must be entered first, since the path is then looked up for the mark with that view
    // shown.
    case HintKind::GoTo: level_.views.show(hint.view); [[fallthrough]];
    case HintKind::Scene: mark(hint, level_.find(hint.path), &HintMarks::hand); break;
    case HintKind::Pointer: mark(hint, level_.find(hint.path), &HintMarks::glow); break;
    case HintKind::WayOut: mark(hint, level_.views.wayOut(), &HintMarks::glow); break;
    case HintKind::Item: showItem(hint); break;
    case HintKind::Text:
      showNote(level_, level_.interface["mcHintContainer.card"], level_.document.notes.at(hint.note));
      level_.interface["mcHintContainer"].show();
      noted_ = hint;
      noted_.path = level_.interface["mcHintContainer"].path();
      break;
  }
  // Set before the hook so that its steps find the answer in place, even if no clip could be
  // marked.
  given_ = hint;
  level_.run(Hook::HintShown);
}

void HintEngine::mark(const Hint& hint, const Clip* target, void (HintMarks::*how)(const Clip&)) {
  if (!marks_ || !target || !target->shown()) return;
  (*marks_.*how)(*target);
  marked_ = hint;
  // The path of the clip really marked, which for a way out or a strip arrow is not the hint's
  // own.
  marked_.path = target->path();
}

void HintEngine::showItem(const Hint& hint) {
  clear();
  awaitingScroll_.reset();
  Clip* slot = level_.inventory.slotOf(hint.item);
  if (!slot || !slot->visible() || !slot->inputEnabled()) return;
  // The slot is scrolled out of sight: the arrow towards it glows, and the hint is kept so that
  // stripScrolled can try again after each scroll.
  if (const int side = level_.inventory.sideOf(*slot); side != 0) {
    awaitingScroll_ = hint;
    return mark(hint, &level_.interface[side < 0 ? "mcUpLeft" : "mcDownRight"], &HintMarks::glow);
  }
  const Clip* target = level_.itemUse.targetFor(hint.item);
  marked_ = hint;
  marked_.path = (target ? target : slot)->path();
  if (!target) {
    // An item that is only to be looked at opens nothing over another item's inner view: the way out comes first.
    if (level_.itemUse.viewKeptShut(hint.item)) return mark(hint, level_.views.wayOut(), &HintMarks::glow);
    return marks_->glowSlot(*slot);
  }
  // Makes pressed ignore the button until the drag reports its end.
  handMoving_ = true;
  marks_->drag(*slot, *target, level_.event([this] {
    handMoving_ = false;
    level_.run(Hook::HandFinished);
  }));
}

void HintEngine::markWayOut() {
  // Glows without going through show, so nothing is charged, recorded as given or announced by the
  // hook.
  if (const Clip* way = level_.views.wayOut(); way && marks_) marks_->glow(*way);
}

void HintEngine::stripScrolled() {
  // Passes a copy, because showItem resets `awaitingScroll_` before it is done with the hint.
  if (awaitingScroll_) showItem(Hint(*awaitingScroll_));
}

void HintEngine::clear() {
  if (marks_) marks_->clear();
  marked_ = {};
}

void HintEngine::cancel() {
  clear();
  awaitingScroll_.reset();
}

}  // namespace quorrel
