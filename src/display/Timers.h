// One-shot and repeating timers, in the order in which they fall due. Stage is their public face.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "display/Lifetime.h"

namespace quorrel {

class Timers {
 public:
  struct Timer {
    int delay;
    bool repeats;
    Lifetime::Watch owner;
    std::function<void()> action;
  };

  void add(std::int64_t due, Timer timer);
  std::optional<std::int64_t> nextDue() const;
  // Runs the first timer that is due; false if none is.
  bool runOne(std::int64_t now);
  bool oneShotPendingUnder(int delay) const;

 private:
  std::multimap<std::int64_t, Timer> timers_;
};

}  // namespace quorrel
