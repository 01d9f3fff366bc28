// Saved files held in memory, so that an input costs the fuzzer no disk.
#pragma once

#include <map>
#include <string>

#include "platform/Storage.h"

namespace quorrel {

// Names are matched exactly, and no write, removal or move reports a failure: each gives true even
// where there was nothing to change.
class MemoryStorage : public Storage {
 public:
  bool supported() const override { return true; }
  bool exists(const std::string& name) const override { return files.contains(name); }
  std::optional<std::string> read(const std::string& name) const override {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }
  bool write(const std::string& name, std::string_view bytes) override {
    files[name] = bytes;
    return true;
  }
  bool remove(const std::string& name) override {
    files.erase(name);
    return true;
  }
  // Takes the entry out whole and puts its bytes under the longer name, so "a" becomes
  // "a.damaged", replacing an earlier "a.damaged". A name that is not held changes nothing.
  bool moveAside(const std::string& name) override {
    auto file = files.extract(name);
    if (file) files[name + ".damaged"] = std::move(file.mapped());
    return true;
  }

  std::map<std::string, std::string> files;
};

}  // namespace quorrel
