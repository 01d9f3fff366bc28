/*
 * Answers questions about the app, the date and chance from the settings, uname, the system clock
 * and a seeded generator.
 */
#include "platform/desktop/DesktopApplication.h"

#include <sys/utsname.h>

#include <chrono>
#include <climits>
#include <ctime>

namespace quorrel {

AppDescription DesktopApplication::description() const {
  utsname system{};
  uname(&system);
  return {platform_.settings.text("app_id"), platform_.settings.text("app_version"), sizeof(void*) * CHAR_BIT,
          std::string(system.sysname) + " " + system.machine};
}

CalendarTime DesktopApplication::calendar() const {
  using namespace std::chrono;
  // The queue's skipped() milliseconds shift the local fields and epochMs together: 5000 skipped
  // reads as five seconds later.
  const std::int64_t epochMs =
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + platform_.events.skipped();
  const std::time_t seconds = epochMs / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, epochMs};
}

int DesktopApplication::random(int low, int high) {
  // Both bounds can come up. The distribution requires low <= high, so a reversed range gives low.
  return high <= low ? low : std::uniform_int_distribution(low, high)(random_);
}

}  // namespace quorrel
