// Comes before automatic cloud work: acts once the network is reported reachable, or gives up after three seconds.
#pragma once

#include <functional>
#include <memory>

#include "display/Stage.h"
#include "platform/Network.h"

namespace quorrel {

class OnlineProbe {
 public:
  OnlineProbe(Stage& stage, Network& network, std::function<void()> whenOnline)
      : stage_(stage), network_(network), whenOnline_(std::move(whenOnline)) {}

  // Started again while it waits, it keeps the three seconds of its first start, and still acts only once.
  void start();

 private:
  void stop();

  Stage& stage_;
  Network& network_;
  std::function<void()> whenOnline_;
  std::unique_ptr<NetworkMonitor> monitor_;
  Lifetime patience_;
};

}  // namespace quorrel
