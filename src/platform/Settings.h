// Every address and identifier. The keys and their defaults are those of settings.json, which is built into the
// program, so a new key is one line there. A player's own file names only the keys that it changes.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace quorrel {

struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Settings {
 public:
  Settings();
  // Throws SettingsError, with one line for the player, if the file is unreadable or has an unknown key.
  static Settings fromFile(const std::string& path);

  // These three throw SettingsError for a key that settings.json lacks.
  const std::string& text(const std::string& key) const;
  std::int64_t number(const std::string& key) const;
  void set(const std::string& key, std::string value);

  // The address of a file in the server folder that `key` names; empty if that setting is.
  std::string address(const std::string& key, const std::string& file) const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace quorrel
