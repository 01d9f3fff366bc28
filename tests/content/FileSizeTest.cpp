// A level is downloaded whole before it is played, so each packed level must stay small.
#include <gmock/gmock.h>

#include <filesystem>

namespace quorrel {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestLevelFile = 6 * 1024 * 1024;

bool isLevelFile(const fs::path& file) {
  const std::string name = file.filename().string();
  return file.extension() == ".lvx" && (name.starts_with("Game") || name.starts_with("Tut_"));
}

TEST(LevelFiles, AreAtMostSixMebibytes) {
  std::size_t levels = 0, files = 0;
  for (const auto& entry : fs::directory_iterator(QUORREL_SOURCE_DIR "/levels")) {
    // What all levels include is no level of its own.
    levels += entry.path().filename() != "common" && fs::exists(entry.path() / "level.yaml");
  }
  for (const auto& entry : fs::directory_iterator(QUORREL_CONTENT_DIR)) {
    if (!isLevelFile(entry.path())) continue;
    ++files;
    EXPECT_LE(entry.file_size(), kLargestLevelFile) << entry.path().filename().string();
  }
  EXPECT_GE(files, levels) << "some level under levels/ has not been packed";
}

}  // namespace
}  // namespace quorrel
