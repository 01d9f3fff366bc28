/*
 * Runs one wait at a time, marked by the monitor's existence; the timer and the first report of a
 * reachable network both end it.
 */
#include "storage/OnlineProbe.h"

namespace quorrel {

void OnlineProbe::start() {
  constexpr int kPatienceMs = 3000;
  if (monitor_) return;
  stage_.after(kPatienceMs, patience_, [this] { stop(); });
  monitor_ = network_.monitor([this](bool reachable) {
    if (!reachable) return;
    stop();
    whenOnline_();
  });
}

void OnlineProbe::stop() {
  patience_.renew();
  monitor_.reset();
}

}  // namespace quorrel
