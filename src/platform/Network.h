// Tells whether a public web address can be reached.
#pragma once

#include <functional>
#include <memory>

namespace quorrel {

// It runs until it is destroyed, which its own callback may do.
class NetworkMonitor {
 public:
  virtual ~NetworkMonitor() = default;
  // The last report; false before the first.
  virtual bool available() const = 0;
};

class Network {
 public:
  virtual ~Network() = default;
  // Where this is false, a monitor reports the network reachable, so that requests are still tried.
  virtual bool supported() const = 0;
  // Reports its first result, and then each change.
  [[nodiscard]] virtual std::unique_ptr<NetworkMonitor> monitor(std::function<void(bool reachable)> onStatus) = 0;
};

}  // namespace quorrel
