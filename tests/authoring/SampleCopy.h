// A copy of the sample level that a test changes as a new author might, packs, and installs as a downloaded level.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "pack/Package.h"
#include "storage/LevelNumber.h"
#include "support/ScratchFolder.h"

namespace quorrel {

using Edits = std::vector<std::pair<std::string, std::string>>;

class SampleCopy {
 public:
  static constexpr int kLevel = 25;
  inline static const std::filesystem::path kSource = QUORREL_SOURCE_DIR;

  static std::string read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  // Each edit puts its second text in place of the first, in the sample or in another level of the tests, which the
  // build does not pack. Throws PackError.
  void change(const Edits& edits, const std::string& level = "tests/fixtures/sample/level.yaml") {
    document = read(kSource / level);
    replace("../../../levels/common/level.yaml", (kSource / "levels/common/level.yaml").string());
    for (const auto& [from, to] : edits) replace(from, to);
    std::ofstream(file()) << document;
  }

  // Into the data folder, as the player's download.
  void pack() {
    pack::Package package(project, file());
    package.bake();
    std::ofstream(data / levelFileName(kLevel), std::ios::binary) << package.bytes();
  }

  std::filesystem::path file() const { return folder / "level.yaml"; }

  // The changed copy, which pack must refuse at the first line that holds `line`, saying `says`.
  void expectRefused(const Edits& edits, const std::string& says, const std::string& line,
                     const std::string& level = "tests/fixtures/sample/level.yaml") {
    change(edits, level);
    try {
      pack();
      FAIL() << "it packed";
    } catch (const pack::PackError& error) {
      const std::string message = error.what();
      EXPECT_THAT(message.substr(0, message.find('\n')),
                  testing::HasSubstr("level.yaml:" + std::to_string(lineOf(line)) + ": "));
      EXPECT_THAT(message, testing::HasSubstr(says));
    }
  }

  // Of the first line that holds the text.
  int lineOf(const std::string& text) const {
    const auto at = document.find(text);
    return at == std::string::npos ? 0
                                   : 1 + static_cast<int>(std::count(document.begin(), document.begin() + at, '\n'));
  }

  // Baked pictures come from the build's own cache.
  const pack::Project project{kSource, QUORREL_CONTENT_DIR "/.."};
  ScratchFolder folder, data;
  std::string document;

 private:
  void replace(const std::string& from, const std::string& to) {
    const auto at = document.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    document.replace(at, from.size(), to);
  }
};

}  // namespace quorrel
