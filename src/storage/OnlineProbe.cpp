#include "storage/OnlineProbe.h"

namespace quorrel {

void OnlineProbe::start() {
  constexpr int kPatienceMs = 3000;
  patience_.renew();
  stage_.after(kPatienceMs, patience_, [this] { stop(); });
  if (monitor_) return;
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
