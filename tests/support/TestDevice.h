// A headless platform with an empty storage folder of its own, for tests that need no whole app.
#pragma once

#include <algorithm>

#include "platform/desktop/DesktopPlatform.h"
#include "support/ScratchFolder.h"

namespace quorrel {

struct TestDevice {
  explicit TestDevice(Settings settings = {})
      : owned(makeHeadlessPlatform({folder.path(), QUORREL_CONTENT_DIR, std::move(settings)}, recording)) {}

  // Lets that much virtual time pass. None passes while a transfer runs.
  void pass(std::int64_t milliseconds = 0) {
    EventQueue& events = platform.events;
    const std::int64_t end = events.now() + milliseconds;
    do {
      while (events.deliver() || events.transferPending()) events.waitForTransfers(5);
      events.advanceTo(std::min(end, events.nextDue().value_or(end)));
    } while (events.nextDue().value_or(end + 1) <= end);
  }

  ScratchFolder folder;
  Recording recording;
  std::unique_ptr<Platform> owned;
  Platform& platform = *owned;
};

}  // namespace quorrel
