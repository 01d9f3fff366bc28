// The app as the device knows it: its version, its wish to end, the calendar and a source of chance.
#pragma once

#include <cstdint>
#include <string>

namespace quorrel {

struct CalendarTime {
  int year = 1970, month = 1, day = 1;  // local time; January is 1
  int hour = 0, minute = 0, second = 0;
  std::int64_t epochMs = 0;
};

struct AppDescription {
  std::string id;
  std::string version;  // with one dot, such as "1.0"
  int bits = 64;
  std::string system;  // such as "Linux x86_64"
};

class Application {
 public:
  virtual ~Application() = default;
  virtual AppDescription description() const = 0;
  virtual CalendarTime calendar() const = 0;
  // From `low` to `high`, both included.
  virtual int random(int low, int high) = 0;
  // Asks the main loop to run the background handling and end.
  virtual void exit() = 0;
  virtual bool exitRequested() const = 0;
};

}  // namespace quorrel
