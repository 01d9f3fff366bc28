/*
 * Moves playing clips and tweens to a given instant and tells when the next step is due. Both
 * lists refer to clips weakly, so a clip may die at any time and its entry is dropped later. Steps
 * fall on ticks counted from time 0, not from the start of each clip, and clips are stepped before
 * tweens.
 */
#include "display/Animator.h"

#include <cmath>

#include "display/Motion.h"

namespace quorrel {
namespace {

constexpr int kTweenRate = 60;

int rateOf(const Clip& clip) {
  return clip.file() ? clip.file()->rate() : kTweenRate;
}

// Tick n lies at n * 1000 / rate, rounded up. At rate 60, times 0 to 16 give 17, and 17 gives 34.
// Rounding down would give 16 for tick 1, and asking again from 16 would return 16 for ever.
std::int64_t tickAfter(std::int64_t time, int rate) {
  const std::int64_t tick = time * rate / 1000 + 1;
  return (tick * 1000 + rate - 1) / rate;
}

Pose poseOf(const Animator::Tween& tween, Pose pose, std::int64_t now) {
  const double t =
      ease(tween.easing, static_cast<double>(now - tween.start) / static_cast<double>(tween.end - tween.start));
  const auto move = [&](double Pose::*field, const std::optional<double>& target) {
    // A property without a target keeps the clip's present value, so other code may change it
    // while the tween runs.
    if (target) pose.*field = std::lerp(tween.from.*field, *target, t);
  };
  move(&Pose::x, tween.target.x);
  move(&Pose::y, tween.target.y);
  move(&Pose::scaleX, tween.target.scale);
  move(&Pose::scaleY, tween.target.scale);
  move(&Pose::rotation, tween.target.rotation);
  move(&Pose::alpha, tween.target.alpha);
  return pose;
}

}  // namespace

void Animator::addPlayer(Clip& clip) {
  // Taking out the clip's earlier entry keeps it from being stepped twice at one instant.
  std::erase_if(players_, [&](const auto& player) { return player.expired() || player.lock().get() == &clip; });
  players_.push_back(clip.weak_from_this());
}

void Animator::addTween(Tween tween) {
  // A clip has one tween at a time. The old one is dropped without its callback being called, and
  // the new one's clip must still be alive.
  stopTween(*tween.clip.lock());
  tweens_.push_back(std::move(tween));
}

void Animator::stopTween(const Clip& clip) {
  // Destroying a callback may destroy what it holds, and that may stop tweens in its turn.
  const auto found = std::ranges::find(tweens_, &clip, [](const Tween& tween) { return tween.clip.lock().get(); });
  if (found == tweens_.end()) return;
  const Tween stopped = std::move(*found);
  tweens_.erase(found);
}

// Reads the run without a check, so callers make sure first that there is one.
bool Animator::merelyLoops(const Clip& clip) {
  return clip.run_->last == 0 && !clip.script_;
}

// A loop that nobody sees and no script follows can stand still, and lets the program sleep.
bool Animator::needsSteps(const Clip& clip) {
  return clip.run_ && (!merelyLoops(clip) || (clip.stateCount() > 1 && clip.shown()));
}

std::optional<std::int64_t> Animator::nextDue(std::int64_t now) const {
  std::optional<std::int64_t> first;
  const auto consider = [&](std::int64_t due) { first = std::min(first.value_or(due), due); };
  for (const auto& player : players_) {
    if (const ClipPtr clip = player.lock(); clip && needsSteps(*clip)) consider(tickAfter(now, rateOf(*clip)));
  }
  for (const Tween& tween : tweens_) {
    if (!tween.clip.expired()) consider(std::min(tween.end, tickAfter(now, kTweenRate)));
  }
  return first;
}

void Animator::step(std::int64_t now) {
  stepPlayers(now);
  stepTweens(now);
}

void Animator::stepPlayers(std::int64_t now) {
  std::erase_if(players_, [](const auto& player) { return player.expired() || !player.lock()->run_; });
  // Walks a copy, as a step that adds a player would otherwise upset the loop.
  for (const auto& player : std::vector(players_)) {
    const ClipPtr clip = player.lock();
    // The last test holds only if `now` is itself a tick: at rate 60, 17 passes and 20 does not. A
    // tick that is passed over is not made up for, so step() has to be called at each instant that
    // nextDue() gives. A run that started at this very instant waits for the next tick.
    if (clip && needsSteps(*clip) && clip->run_->startedAt < now && tickAfter(now - 1, rateOf(*clip)) == now) {
      clip->step();
    }
  }
}

void Animator::stepTweens(std::int64_t now) {
  for (const Tween& tween : tweens_) {
    if (const ClipPtr clip = tween.clip.lock()) clip->setPose(poseOf(tween, clip->pose(), now));
  }
  // One at a time, as a callback may stop or replace another tween that ends at the same instant.
  const auto over = [now](const Tween& tween) { return tween.end <= now || tween.clip.expired(); };
  for (auto found = std::ranges::find_if(tweens_, over); found != tweens_.end();
       found = std::ranges::find_if(tweens_, over)) {
    const Tween ended = std::move(*found);
    // Erased before the callback runs, so that the callback can start a new tween on the same
    // clip.
    tweens_.erase(found);
    if (const ClipPtr clip = ended.clip.lock(); clip && ended.done) ended.done();
  }
}

bool Animator::busy() const {
  const auto playsOnce = [](const std::weak_ptr<Clip>& player) {
    const ClipPtr clip = player.lock();
    if (!clip || !clip->run_ || clip->idle_ || merelyLoops(*clip)) return false;
    // A run with an end counts as busy. A loop counts only if it has a script and its definition
    // did not set it playing.
    return clip->run_->last != 0 || !clip->definition().playing;
  };
  const auto moves = [](const Tween& tween) { return !tween.clip.expired() && !tween.clip.lock()->idle_; };
  return std::ranges::any_of(players_, playsOnce) || std::ranges::any_of(tweens_, moves);
}

}  // namespace quorrel
