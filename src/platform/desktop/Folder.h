// Storage in one folder of the file system.
#pragma once

#include <filesystem>

#include "platform/Storage.h"

namespace quorrel {

class Folder : public Storage {
 public:
  // The folder is made at the first write.
  explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}

  bool supported() const override { return !path_.empty(); }
  bool exists(const std::string& name) const override;
  std::optional<std::string> read(const std::string& name) const override;
  bool write(const std::string& name, std::string_view bytes) override;
  bool remove(const std::string& name) override;
  bool moveAside(const std::string& name) override;
  std::string linkTo(const std::string& path) const override;

 private:
  bool accepts(const std::string& name) const;

  std::filesystem::path path_;
};

}  // namespace quorrel
