/*
 * Turns each event into one JSON text with its name and parameters and hands it to the outlet.
 */
#include <nlohmann/json.hpp>

#include "platform/Json.h"
#include "platform/local/Script.h"
#include "platform/local/StandIns.h"

namespace quorrel {
namespace {

class LocalAnalytics : public Analytics {
 public:
  LocalAnalytics(Platform& platform, Outlet log) : platform_(platform), log_(std::move(log)) {}

  bool supported() const override { return Script(platform_, "analytics").supported(); }
  void start() override { started_ = true; }

  void log(const AnalyticsEvent& event) override {
    // Events that come before start, or while the script says that analytics does not work, are
    // dropped and not kept for later.
    if (!started_ || !Script(platform_, "analytics").works()) return;
    log_(jsonText({{"name", event.name}, {"parameters", event.parameters}}));
  }

 private:
  Platform& platform_;
  Outlet log_;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<Analytics> makeLocalAnalytics(Platform& platform, Outlet log) {
  return std::make_unique<LocalAnalytics>(platform, std::move(log));
}

}  // namespace quorrel
