// Files held in memory rather than on a disk, with a folder's rules for names: for the tools that run the game many
// times over and read nothing of what it saves but through the game.
#pragma once

#include <map>
#include <string>

#include "platform/Storage.h"

namespace quorrel {

class MemoryStorage : public Storage {
 public:
  using Files = std::map<std::string, std::string>;

  MemoryStorage() : files(own_) {}
  // Over files that outlive it, as a folder outlives a launch of the game.
  explicit MemoryStorage(Files& shared) : files(shared) {}

  bool supported() const override { return true; }
  bool exists(const std::string& name) const override { return files.contains(name); }
  std::optional<std::string> read(const std::string& name) const override {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }
  bool write(const std::string& name, std::string_view bytes) override {
    if (!isPlainFileName(name)) return false;
    files[name] = bytes;
    return true;
  }
  bool remove(const std::string& name) override {
    files.erase(name);
    return true;
  }
  bool moveAside(const std::string& name) override {
    auto file = files.extract(name);
    if (file) files[name + ".damaged"] = std::move(file.mapped());
    return true;
  }

 private:
  Files own_;  // before `files`, which may be it

 public:
  Files& files;
};

}  // namespace quorrel
