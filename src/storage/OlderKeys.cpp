#include "storage/OlderKeys.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "storage/LevelNumber.h"

namespace quorrel {
namespace {

using Levels = std::vector<int>;

constexpr const char* kWalkthroughs = "arrWalkthroughEnabled";
constexpr const char* kRewardedOffers = "arrRewInstEnabled";
constexpr const char* kOpenedLevels = "isWaitingTimeArr";

// Cell n holds n for a marked level.
Levels asTable(const Levels& marked) {
  Levels table(marked.empty() ? 0 : marked.back() + 1);
  for (const int level : marked) table[level] = level;
  return table;
}

Levels afterZero(const Levels& marked) {
  Levels list = marked;
  list.insert(list.begin(), 0);
  return list;
}

void migrate(Json& record, const char* key, const std::string& olderPrefix, Levels (*layOut)(const Levels&)) {
  if (record[key].is_array()) return;
  Levels marked;
  for (int level = 1; level <= kLastLevel; ++level) {
    const auto older = record.find(olderPrefix + std::to_string(level));
    if (older != record.end() && !older->is_null()) marked.push_back(level);
  }
  record[key] = layOut(marked);
}

}  // namespace

void migrateOlderKeys(Json& record) {
  migrate(record, kRewardedOffers, "arrRewInstEnabled", asTable);
  migrate(record, kWalkthroughs, "isWalkthroughEnabled_level_id_", asTable);
  migrate(record, kOpenedLevels, "isWaitingTimeRemove_level_", afterZero);
}

bool isMigratedList(std::string_view key) {
  return key == kRewardedOffers || key == kWalkthroughs || key == kOpenedLevels;
}

}  // namespace quorrel
