/*
 * Reads the sources line by line and holds their includes against one order of folders: a file may
 * include from its own folder and from those listed before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace quorrel {
namespace {

namespace fs = std::filesystem;

constexpr std::array kFromTheGroundUp{"platform", "display", "storage",   "ui",    "runtime",
                                      "services", "economy", "levelflow", "shell", "app"};

// A folder that is not listed stands above all others.
auto floorOf(const fs::path& path) {
  // The iterator serves as the rank. With storage at 2 and ui at 3, ui may include from storage,
  // but not the other way round.
  return std::ranges::find(kFromTheGroundUp, path.begin()->string());
}

TEST(Layering, NoFolderIncludesOneAboveItAndOnlyThePlatformSeesSdl) {
  const fs::path sources = fs::path(QUORREL_SOURCE_DIR) / "src";
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const fs::path file = entry.path().lexically_relative(sources);
    if (file.extension() != ".h" && file.extension() != ".cpp") continue;
    ASSERT_NE(floorOf(file), kFromTheGroundUp.end()) << file << " has no place in the order";
    std::ifstream lines(entry.path());
    for (std::string line; std::getline(lines, line);) {
      EXPECT_FALSE(line.starts_with("#include <SDL") && floorOf(file) != kFromTheGroundUp.begin()) << file;
      if (!line.starts_with("#include \"") || line.find('/') == std::string::npos) continue;
      // The substring still ends in the closing quote, which does not matter, as floorOf compares
      // the first folder alone.
      EXPECT_TRUE(floorOf(line.substr(line.find('"') + 1)) <= floorOf(file)) << file << ": " << line;
    }
  }
}

}  // namespace
}  // namespace quorrel
