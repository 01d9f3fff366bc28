#include "storage/OlderKeys.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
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

// The level that a key of the older form names, such as 12 for "isWaitingTimeRemove_level_12", if it names one as
// that form writes it.
std::optional<int> olderLevel(std::string_view key, std::string_view olderPrefix) {
  const std::string_view number = key.substr(olderPrefix.size());
  int level = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
  const bool written = error == std::errc{} && end == number.data() + number.size() && number.front() != '0';
  return written && level >= 1 && level <= kLastLevel ? std::optional(level) : std::nullopt;
}

// The record's keys are sorted, so those of the older form lie together; it may hold far fewer than there are levels.
void migrate(Json& record, const char* key, const std::string& olderPrefix, Levels (*layOut)(const Levels&)) {
  if (record[key].is_array()) return;
  Levels marked;
  const auto& keys = record.get_ref<const Json::object_t&>();
  for (auto older = keys.lower_bound(olderPrefix); older != keys.end() && older->first.starts_with(olderPrefix);
       ++older) {
    const std::optional<int> level = olderLevel(older->first, olderPrefix);
    if (level && !older->second.is_null()) marked.push_back(*level);
  }
  std::ranges::sort(marked);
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
