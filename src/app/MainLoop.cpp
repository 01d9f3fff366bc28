/*
 * Alternates between drawing, sleeping in the window's wait and doing what is due, until an exit
 * is requested. The clock is caught up before the events of a wait are handled, so input meets a
 * stage at the current time.
 */
#include "app/MainLoop.h"

#include <algorithm>

namespace quorrel {
namespace {

// A signal that arrives just before the sleep does not end it.
constexpr std::int64_t kLongestSleep = 1000;
constexpr std::int64_t kTransferPoll = 5;

}  // namespace

void MainLoop::run() {
  game_.catchUp();
  while (!game_.platform().application->exitRequested()) {
    if (game_.inForeground() && (exposed_ || game_.stage().changed())) {
      game_.stage().draw(window_.canvas());
      exposed_ = false;
    }
    const auto events = window_.wait(timeToSleep());
    game_.catchUp();
    for (const WindowEvent& event : events) handle(event);
  }
  game_.setForeground(false);
}

int MainLoop::timeToSleep() const {
  const EventQueue& events = game_.platform().events;
  // nextDue() leaves transfers out, so while one is pending the sleep is cut to 5 ms to look for
  // its result.
  const std::int64_t longest = events.transferPending() ? kTransferPoll : kLongestSleep;
  const auto due = game_.nextDue();
  // Something overdue gives 0. Something due in 300 ms gives 300, or 5 while a transfer is
  // pending.
  return static_cast<int>(due ? std::clamp<std::int64_t>(*due - events.now(), 0, longest) : longest);
}

void MainLoop::handle(const WindowEvent& event) {
  using Kind = WindowEvent::Kind;
  Stage& stage = game_.stage();
  switch (event.kind) {
    case Kind::PointerDown: return stage.pointerDown(event.position);
    case Kind::PointerMove: return stage.pointerMove(event.position);
    case Kind::PointerUp: return stage.pointerUp(event.position);
    case Kind::PointerLeft: return stage.pointerLeft();
    case Kind::Back: return game_.shell().backKey();
    case Kind::Background: return game_.setForeground(false);
    // Falls through so that coming back also forces a frame, even if the stage has not changed.
    case Kind::Foreground: game_.setForeground(true); [[fallthrough]];
    case Kind::Redraw: exposed_ = true; return;
    case Kind::Quit: return game_.platform().application->exit();
  }
}

}  // namespace quorrel
