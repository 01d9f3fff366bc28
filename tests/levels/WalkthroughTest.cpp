#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesNamed(std::initializer_list<const char*> names) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QUORREL_SOURCE_DIR) / "levels")) {
    if (std::ranges::count(names, entry.path().filename().string()) > 0) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

TEST(Levels, EachHasAWalkthrough) {
  const auto levels = filesNamed({"level.yaml"});
  EXPECT_FALSE(levels.empty());
  for (const fs::path& level : levels) {
    // The families that levels include are no levels of their own.
    if (level.parent_path().filename() == "common") continue;
    EXPECT_TRUE(fs::exists(level.parent_path() / "walkthrough.txt")) << level;
  }
}

class Walkthrough : public testing::TestWithParam<fs::path> {};

TEST_P(Walkthrough, Escapes) {
  const ScratchFolder data;
  Driver driver({data.path(), QUORREL_CONTENT_DIR});
  driver.runScript(readScript(GetParam()));
  EXPECT_EQ(driver.view(), "cong");
}

std::string nameOf(const testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.parent_path().filename().string() + '_' + info.param.stem().string();
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough, testing::ValuesIn(filesNamed({"walkthrough.txt", "guided.txt"})), nameOf);

}  // namespace
}  // namespace quorrel
