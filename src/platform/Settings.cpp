/*
 * Holds settings as text under a fixed set of keys, which the built-in defaults define. fromFile()
 * starts from those defaults and passes each value of the player's file through set(), which
 * refuses a key they lack. The readers go through text() and so refuse unknown keys in the same
 * way.
 */
#include "platform/Settings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace quorrel {
namespace {

constexpr const char* kDefaults =
#include "DefaultSettings.inc"
    ;

template <typename Source>
std::map<std::string, std::string> readValues(Source&& source) {
  const Json document = Json::parse(source, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (!document.is_object()) throw SettingsError("not a JSON object");
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_structured() || value.is_null()) throw SettingsError("\"" + key + "\" must be a text or a number");
    // Other plain values are kept as their JSON text, so 12 becomes "12" and true becomes "true".
    values[key] = value.is_string() ? value.template get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace

Settings::Settings() : values_(readValues(kDefaults)) {}

Settings Settings::fromFile(const std::string& path) {
  try {
    std::ifstream file(path);
    if (!file) throw SettingsError("cannot be read");
    Settings settings;
    for (auto& [key, value] : readValues(file)) settings.set(key, std::move(value));
    return settings;
  } catch (const std::runtime_error& error) {
    throw SettingsError("settings file " + path + ": " + error.what());
  }
}

const std::string& Settings::text(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw SettingsError("unknown setting \"" + key + "\"");
  return found->second;
}

std::int64_t Settings::number(const std::string& key) const {
  const std::string& digits = text(key);
  std::int64_t value = 0;
  // Reading stops at the first character that does not fit: "12px" gives 12. Text with no number
  // in front, or one out of range, leaves 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

void Settings::set(const std::string& key, std::string value) {
  // Called only for its throw: without it the next line would add an unknown key.
  text(key);
  values_[key] = std::move(value);
}

std::string Settings::address(const std::string& key, const std::string& file) const {
  const std::string& folder = text(key);
  if (folder.empty()) return "";
  return folder + (folder.ends_with('/') ? "" : "/") + file;
}

}  // namespace quorrel
