/*
 * Keeps timers sorted by due time. runOne takes out the first, runs it unless its owner has ended,
 * and puts a repeating one back.
 */
#include "display/Timers.h"

#include <algorithm>

namespace quorrel {

void Timers::add(std::int64_t due, Timer timer) {
  timers_.emplace(due, std::move(timer));
}

std::optional<std::int64_t> Timers::nextDue() const {
  for (const auto& [due, timer] : timers_) {
    if (!timer.owner.expired()) return due;
  }
  return std::nullopt;
}

bool Timers::runOne(std::int64_t now) {
  if (timers_.empty() || timers_.begin()->first > now) return false;
  auto node = timers_.extract(timers_.begin());
  Timer& timer = node.mapped();
  // Still true, as a dropped timer says nothing about those behind it.
  if (timer.owner.expired()) return true;
  timer.action();
  if (timer.repeats) {
    // Counted from the due time, not from now: due at 100 with a delay of 50 but run at 130, it is
    // next due at 150.
    node.key() += timer.delay;
    timers_.insert(std::move(node));
  }
  return true;
}

bool Timers::oneShotPendingUnder(int delay) const {
  return std::ranges::any_of(timers_, [&](const auto& entry) {
    const Timer& timer = entry.second;
    return !timer.repeats && timer.delay < delay && !timer.owner.expired();
  });
}

}  // namespace quorrel
