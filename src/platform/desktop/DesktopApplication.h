// The app's description, calendar and chance on a desktop computer.
#pragma once

#include <random>

#include "platform/Platform.h"

namespace quorrel {

// Holds a reference to the platform, which must outlive it, and reads settings and skipped time
// afresh at each call.
class DesktopApplication : public Application {
 public:
  DesktopApplication(const Platform& platform, std::uint32_t seed) : platform_(platform), random_(seed) {}

  AppDescription description() const override;
  CalendarTime calendar() const override;
  int random(int low, int high) override;
  // Ends nothing by itself; it raises a flag that exitRequested() reports from then on.
  void exit() override { exitRequested_ = true; }
  bool exitRequested() const override { return exitRequested_; }

 private:
  const Platform& platform_;
  std::mt19937 random_;
  bool exitRequested_ = false;
};

}  // namespace quorrel
