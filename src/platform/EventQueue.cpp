/*
 * Keeps events in a map sorted by due time and then by posting number, so that deliver can take
 * them off the front.
 */
#include "platform/EventQueue.h"

#include <algorithm>
#include <chrono>

namespace quorrel {
namespace {

std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

EventQueue::EventQueue(Time time) : time_(time), launch_(steadyMs()) {}

std::int64_t EventQueue::now() const {
  return time_ == Time::Virtual ? virtualNow_ : steadyMs() - launch_;
}

void EventQueue::advanceTo(std::int64_t time) {
  if (time_ == Time::Virtual) virtualNow_ = std::max(virtualNow_, time);
}

void EventQueue::post(std::function<void()> event, std::int64_t delayMs) {
  // A negative delay counts as 0; with a due time in the past, an event posted during deliver
  // could run in that same call.
  events_.emplace(Key{now() + std::max<std::int64_t>(delayMs, 0), posted_++}, std::move(event));
}

bool EventQueue::deliver() {
  waitForTransfers(0);
  // Taken after the poll, so that what transfers post without delay still runs now. At time 100
  // with posted_ at 7, key {100, 6} runs and {100, 7} waits.
  const Key end{now(), posted_};
  bool ran = false;
  while (!events_.empty() && events_.begin()->first < end) {
    // Out of the map before it runs, as it may post events or call deliver itself.
    const auto event = events_.extract(events_.begin());
    if (event.mapped()) event.mapped()();
    ran = true;
  }
  return ran;
}

std::optional<std::int64_t> EventQueue::nextDue() const {
  if (events_.empty()) return std::nullopt;
  return events_.begin()->first.first;
}

bool EventQueue::transferPending() const {
  return transfers_ && transfers_->pending();
}

void EventQueue::waitForTransfers(int waitMs) {
  if (transferPending()) transfers_->poll(waitMs);
}

}  // namespace quorrel
