#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Layout.h"
#include "drive/Prospects.h"
#include "drive/Script.h"
#include "runtime/LevelClip.h"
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

// Every screen on the way is looked over for faults of its layout, as a player would meet them.
TEST_P(Walkthrough, EscapesOverSoundLayouts) {
  const ScratchFolder data;
  Driver driver({data.path(), QUORREL_CONTENT_DIR});
  LayoutLog layout;
  std::unique_ptr<Prospects> prospects;
  forEachCommand(readScript(GetParam()), [&](std::string_view command) {
    driver.run(command);
    layout.look(driver);
    // The rules never call a state on the way out a dead end.
    if (!driver.shell().level() || !driver.level().started()) return;
    if (!prospects) prospects = std::make_unique<Prospects>(driver.level());
    const std::string lost = prospects->lost(driver.level());
    EXPECT_EQ(lost, "") << "after " << command << " in " << driver.view();
  });
  EXPECT_EQ(driver.view(), "cong");
  EXPECT_TRUE(layout.findings().empty()) << layout.report();
}

// Every note's picture, as a text hint or a roll shows it, stands clear of its caption and within its panel, whether
// or not a game meets it: looked at once the walk is first in play.
TEST_P(Walkthrough, ShowsEveryNotesPictureClearOfItsCaption) {
  const ScratchFolder data;
  Driver driver({data.path(), QUORREL_CONTENT_DIR});
  bool looked = false;
  forEachCommand(readScript(GetParam()), [&](std::string_view command) {
    if (looked) return;
    driver.run(command);
    if (!driver.shell().level() || !driver.level().playing() || driver.view().empty()) return;
    for (const LayoutFinding& finding : notePictureFindings(driver)) ADD_FAILURE() << finding.text();
    looked = true;
  });
  EXPECT_TRUE(looked);
}

std::string nameOf(const testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.parent_path().filename().string() + '_' + info.param.stem().string();
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough, testing::ValuesIn(filesNamed({"walkthrough.txt", "guided.txt"})), nameOf);

}  // namespace
}  // namespace quorrel
