// An empty folder of its own, which is removed with all it holds when this object ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace quorrel {

class TemporaryFolder {
 public:
  TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quorrel-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code leftBehind;
    std::filesystem::remove_all(path_, leftBehind);
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace quorrel
