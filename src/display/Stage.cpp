/*
 * Runs the clock of the display tree and passes pointer events on to the router. advanceTo goes
 * from one due moment to the next, stepping the animator and then running the timers, and handlers
 * may set new timers and tweens as it goes. Removed clips wait in removed_ and are let go before
 * each timer and after each pointer event.
 */
#include "display/Stage.h"

#include <utility>

#include "display/Languages.h"

namespace quorrel {
namespace {

constexpr int kLongDelay = 3000;

}  // namespace

Stage::Stage() : language_(kEnglish), root_(make()) {}

// The handlers of clips may own objects that still call the stage as they end, so the clips go first.
Stage::~Stage() {
  root_->removeChildren();
  releaseRemoved();
  // Both are swapped out first, so a destructor that calls the stage meets an empty member, not
  // one being destroyed.
  const Timers timers = std::exchange(timers_, {});
  const Animator animator = std::exchange(animator_, {});
}

Clip& Stage::root() {
  return *root_;
}

ClipPtr Stage::make(std::string name) {
  static const ClipDefinition empty;
  ClipPtr clip = instantiate(nullptr, empty);
  clip->setName(std::move(name));
  return clip;
}

ClipPtr Stage::make(const LvxFilePtr& file, std::string_view className, std::string name) {
  const ClipDefinition* definition = file ? file->findClass(className) : nullptr;
  if (!definition) return nullptr;
  ClipPtr clip = instantiate(file, *definition);
  if (!name.empty()) clip->setName(std::move(name));
  return clip;
}

ClipPtr Stage::instantiate(const LvxFilePtr& file, const ClipDefinition& definition) {
  auto clip = std::make_shared<Clip>(*this, file, definition);
  clip->build();
  return clip;
}

const std::string& Stage::language() const {
  return language_;
}

void Stage::setLanguage(std::string label) {
  changed_ |= label != language_;
  language_ = std::move(label);
}

std::int64_t Stage::now() const {
  return now_;
}

void Stage::after(int delay, const Lifetime& owner, std::function<void()> action) {
  // Without the millisecond, a timer that keeps setting itself would stop time.
  timers_.add(now_ + std::max(delay, advancing_ ? 1 : 0), {delay, false, owner.watch(), std::move(action)});
}

void Stage::every(int interval, const Lifetime& owner, std::function<void()> action) {
  // An interval of 0 would fall due again at the same moment, and advanceTo would never get past
  // it.
  interval = std::max(interval, 1);
  timers_.add(now_ + interval, {interval, true, owner.watch(), std::move(action)});
}

void Stage::tween(Clip& clip, TweenTarget target, int duration, std::function<void()> done, Easing easing) {
  animator_.addTween(
      {clip.weak_from_this(), clip.pose(), target, now_, now_ + std::max(duration, 1), easing, std::move(done)});
}

void Stage::stopTween(Clip& clip) {
  animator_.stopTween(clip);
}

// Going from 100 to 150 with only a timer due at 130, the clock stops at 130 for the animator and
// the timer, then ends at 150. An earlier `time` does not turn it back.
void Stage::advanceTo(std::int64_t time) {
  releaseRemoved();
  advancing_ = true;
  for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
    // A timer set outside advanceTo with no delay is due at now_ already, and then only the timers
    // run.
    if (*due > now_) animator_.step(now_ = *due);
    do {
      releaseRemoved();
    } while (timers_.runOne(now_));
  }
  advancing_ = false;
  now_ = std::max(now_, time);
}

std::optional<std::int64_t> Stage::nextDue() const {
  const auto timer = timers_.nextDue(), movement = animator_.nextDue(now_);
  // An empty optional compares less than a full one, so the smaller is the right answer only when
  // both are set.
  if (timer && movement) return std::min(timer, movement);
  return timer ? timer : movement;
}

bool Stage::busy() const {
  return animator_.busy() || timers_.oneShotPendingUnder(kLongDelay);
}

void Stage::pointerDown(Point position) {
  ++presses_;
  pointer_.down(*root_, position);
  releaseRemoved();
}

void Stage::pointerMove(Point position) {
  pointer_.move(*root_, position);
  releaseRemoved();
}

void Stage::pointerUp(Point position) {
  pointer_.up(*root_, position);
  releaseRemoved();
}

void Stage::pointerLeft() {
  pointer_.leave(*root_);
  releaseRemoved();
}

Point Stage::pointer() const {
  return pointer_.position();
}

Clip* Stage::touchTarget(Point position) {
  return pointer_.targetAt(*root_, position);
}

bool Stage::changed() const {
  return changed_;
}

void Stage::draw(Canvas& canvas) {
  painter_.paint(canvas, *root_, pointer_.dragged());
  changed_ = false;
}

void Stage::releaseRemoved() {
  while (!removed_.empty()) {
    // Destroying a clip may remove others, so the list is emptied before its clips go, and the
    // loop takes up what was added meanwhile.
    const auto released = std::exchange(removed_, {});
  }
}

}  // namespace quorrel
