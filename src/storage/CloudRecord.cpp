#include "storage/CloudRecord.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "storage/LevelNumber.h"

namespace quorrel {
namespace {

// The versions of the files that are stored here, and whether this install has made its first check.
std::vector<std::string> deviceKeys() {
  std::vector<std::string> keys = {"FullPromotion", "CloudCheck1"};
  for (int level = 1; level <= kLastLevel; ++level) keys.push_back(std::string("L").append(std::to_string(level)));
  return keys;
}

}  // namespace

std::optional<CloudRecord> CloudRecord::parse(std::string_view text) {
  auto keys = std::make_shared<const Json>(parseJson(text));
  if (!keys->is_object() || !ProgressRecord::valid(*keys)) return std::nullopt;
  return CloudRecord(std::move(keys));
}

int CloudRecord::figure(const char* key) const {
  constexpr double kLargest = 1e9;
  const auto found = keys_->find(key);
  if (found == keys_->end() || !found->is_number()) return 0;
  return static_cast<int>(std::clamp(found->get<double>(), 0.0, kLargest));
}

void CloudRecord::restoreInto(ProgressRecord& record) const {
  Json taken = *keys_;
  // Left out, each keeps this device's value, as every key that the cloud's record lacks does.
  for (const std::string& key : deviceKeys()) taken.erase(key);
  record.replace(taken);
  record.MainStorage();
}

}  // namespace quorrel
