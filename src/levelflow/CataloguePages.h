// Which levels stand on which page of the catalogue, and what a level's cell says of it.
#pragma once

#include <algorithm>

#include "storage/LevelNumber.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

inline constexpr int kLevelsPerPage = 18;

// The tutorials stand on page 1.
constexpr int pageOf(int level) {
  return level < 1 || level > kLastLevel ? 1 : (level - 1) / kLevelsPerPage + 1;
}
inline constexpr int kLastPage = pageOf(kLastLevel);

constexpr int firstLevelOn(int page) {
  return (page - 1) * kLevelsPerPage + 1;
}
constexpr int lastLevelOn(int page) {
  return std::min(page * kLevelsPerPage, kLastLevel);
}

constexpr int levelAfter(int level) {
  return level >= kLastTutorial ? 1 : level + 1;
}

// The values are the states of a cell's mark.
enum class CellMark { New = 1, Started, Completed, LastEntered };

inline constexpr const char* kStartedLevelsKey = "isWaitingTimeArr";  // the levels opened at least once

inline CellMark markOf(int level, const ProgressRecord& record) {
  if (record.completed(level)) return CellMark::Completed;
  if (record.lastEntryLevel() == level) return CellMark::LastEntered;
  return record.lists(kStartedLevelsKey, level) ? CellMark::Started : CellMark::New;
}

}  // namespace quorrel
