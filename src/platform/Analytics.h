// Named events for the analytics service. Nothing comes back, and an event that cannot be sent is lost.
#pragma once

#include <map>
#include <string>

namespace quorrel {

struct AnalyticsEvent {
  // The service's standard event and parameters.
  static constexpr const char* kAppOpen = "app_open";
  static constexpr const char* kItemId = "item_id";
  static constexpr const char* kLevelName = "level_name";
  static constexpr const char* kContentType = "content_type";
  static constexpr const char* kValue = "value";

  std::string name;
  std::map<std::string, std::string> parameters;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool supported() const = 0;
  // Events logged before this are lost.
  virtual void start() = 0;
  virtual void log(const AnalyticsEvent& event) = 0;
};

}  // namespace quorrel
