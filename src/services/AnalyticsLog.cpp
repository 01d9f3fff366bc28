/*
 * Turns each happening in the game into one named event with text parameters and passes it through
 * a single private gate, which drops it when the service is not supported. Callers therefore need
 * no check of their own.
 */
#include "services/AnalyticsLog.h"

namespace quorrel {

void AnalyticsLog::logSpendCoinsEvent(int spent, int level) {
  // Spending 50 on level 12 sends the item id "50_in_L12".
  logItem("COINS_SPENT", std::to_string(spent) + "_in_L" + std::to_string(level));
}

void AnalyticsLog::logSpendPuzzleCoinsEvent(int level) {
  const char* name = "PUZZLESKIPCOINS_SPENT";
  log({name, {{AnalyticsEvent::kItemId, std::to_string(level)}, {AnalyticsEvent::kContentType, name}}});
}

void AnalyticsLog::logPlayerEntryEvent() {
  log({AnalyticsEvent::kAppOpen, {{AnalyticsEvent::kValue, "PLAYER_ENTRY"}}});
}

void AnalyticsLog::logMoreGameNewsEvent(const std::string& title) {
  log({"MOREGAME_NEWS", {{AnalyticsEvent::kItemId, title}, {AnalyticsEvent::kContentType, "MOREGAME_NEWS_EVENT"}}});
}

void AnalyticsLog::logLevel(const char* name, int level) {
  log({name, {{AnalyticsEvent::kLevelName, std::to_string(level)}}});
}

void AnalyticsLog::logItem(const char* name, const std::string& item) {
  log({name, {{AnalyticsEvent::kItemId, item}}});
}

void AnalyticsLog::log(const AnalyticsEvent& event) {
  if (service_.supported()) service_.log(event);
}

}  // namespace quorrel
