/*
 * Polls whether the network is reachable, as the settings script it, and tells a handler of each
 * change. A check waits for the scripted answer, may then probe the configured address, and ends
 * in a report, which can book the next check. A script that says "never" stops the round, since no
 * report follows.
 */
#include "platform/local/Script.h"
#include "platform/local/StandIns.h"

namespace quorrel {
namespace {

constexpr int kProbeIntervalMs = 15000;
// Error codes from here up count as an answer: 404 reports reachable, 0 does not.
constexpr int kFirstHttpStatus = 100;

class LocalMonitor : public NetworkMonitor {
 public:
  LocalMonitor(Platform& platform, std::function<void(bool)> onStatus)
      : platform_(platform), onStatus_(std::move(onStatus)) {
    check();
  }

  bool available() const override { return reachable_.value_or(false); }

 private:
  void check() {
    const Script script(platform_, "network");
    script.answer([this, alive = std::weak_ptr(alive_), supported = script.supported()](bool online) {
      // The monitor may be gone when the posted answer arrives, so this comes before any use of
      // its members.
      if (alive.expired()) return;
      // An unsupported script answers false, which would otherwise be reported as offline.
      if (!supported) return report(true);
      if (online && !address().empty()) return probe();
      report(online);
    });
  }

  void probe() {
    // Any answer, even a refusal, shows that the network works.
    probe_ = platform_.https->get({.url = address(),
                                   .onComplete = [this](const std::string&) { report(true); },
                                   .onError = [this](int code) { report(code >= kFirstHttpStatus); },
                                   .headOnly = true});
  }

  void report(bool reachable) {
    // Booked before the handler runs. Once reachable with no address, checking stops.
    if (!reachable || !address().empty()) checkAgainLater();
    // Empty until the first report, which therefore reaches the handler even when false.
    if (std::exchange(reachable_, reachable) == reachable) return;
    // A copy, because the handler may destroy this monitor.
    if (const auto onStatus = onStatus_) onStatus(reachable);
  }

  void checkAgainLater() {
    platform_.events.post(
        [this, alive = std::weak_ptr(alive_)] {
          if (!alive.expired()) check();
        },
        kProbeIntervalMs);
  }

  const std::string& address() const { return platform_.settings.text("monitor_address"); }

  Platform& platform_;
  std::function<void(bool)> onStatus_;
  std::optional<bool> reachable_;
  std::unique_ptr<Transfer> probe_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class LocalNetwork : public Network {
 public:
  explicit LocalNetwork(Platform& platform) : platform_(platform) {}

  bool supported() const override { return Script(platform_, "network").supported(); }

  std::unique_ptr<NetworkMonitor> monitor(std::function<void(bool)> onStatus) override {
    return std::make_unique<LocalMonitor>(platform_, std::move(onStatus));
  }

 private:
  Platform& platform_;
};

}  // namespace

std::unique_ptr<Network> makeLocalNetwork(Platform& platform) {
  return std::make_unique<LocalNetwork>(platform);
}

}  // namespace quorrel
