// The events that the game reports, one operation each. Nothing comes back, and nothing is stored or retried.
// The service knows the names and texts as they are spelt here.
#pragma once

#include <string>

#include "platform/Analytics.h"

namespace quorrel {

class AnalyticsLog {
 public:
  explicit AnalyticsLog(Analytics& service) : service_(service) {}

  void logLevelStartEvent(int level) { logLevel("LEVEL_START", level); }
  void logTutLevelStartEvent(int level) { logLevel("TutLevelStart", level); }
  void logLevelEndEvent(int level) { logLevel("LEVEL_END", level); }
  void logTutLevelEndEvent(int level) { logLevel("TutLevelEnd", level); }
  void logSpendCoinsEvent(int spent, int level);
  void logSpendPuzzleCoinsEvent(int level);
  void logRewardVideoClickedEvent(const std::string& place) { logItem("REW_AD_CLICK", place); }
  void logLevelBonusEvent() { logItem("REWARDED_AD_GIFT", "LVL BONUS"); }
  void logRatingEvent() { logItem("RATE", "RATE"); }
  void logLanguageEvent(const std::string& label) { logItem("LANGUAGE", label); }
  void logPlayerEntryEvent();
  void logNewReleaseEvent(const std::string& title) { logItem("NEW_RELEASE", title); }
  void logMoreGameEvent(const std::string& label) { logItem("MOREGAMES", label); }
  void logMoreGameNewsEvent(const std::string& title);
  void logMoreGameTitlePage(const std::string& text) { logItem("TITLE_MOREGAMES", text); }

 private:
  void logLevel(const char* name, int level);
  void logItem(const char* name, const std::string& item);
  void log(const AnalyticsEvent& event);

  Analytics& service_;
};

}  // namespace quorrel
