#include <gmock/gmock.h>

#include "authoring/SampleCopy.h"
#include "drive/Driver.h"
#include "explore/Search.h"

namespace quorrel {
namespace {

// A copy of a level that comes with the game, changed as a test plants a fault in it, packed as the downloaded level
// of the sample's number.
class LevelCopy : public SampleCopy {
 public:
  void copy(const std::string& level, const Edits& edits) {
    const std::filesystem::path source = kSource / "levels" / level;
    document = read(source / "level.yaml");
    replaceAll("../common/", (kSource / "levels/common").string() + "/");
    const std::size_t number = document.find("\nlevel: ");
    ASSERT_NE(number, std::string::npos);
    document.replace(number, document.find('\n', number + 1) - number, "\nlevel: " + std::to_string(kLevel));
    for (const auto& [from, to] : edits) {
      const std::size_t at = document.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      document.replace(at, from.size(), to);
    }
    std::ofstream(file()) << document;
    for (const char* own : {"art", "po"}) {
      if (std::filesystem::exists(source / own)) std::filesystem::create_directory_symlink(source / own, folder / own);
    }
  }

 private:
  void replaceAll(const std::string& from, const std::string& to) {
    for (std::size_t at = document.find(from); at != std::string::npos; at = document.find(from, at + to.size())) {
      document.replace(at, from.size(), to);
    }
  }
};

class DeadEndSearch : public testing::Test, public LevelCopy {
 protected:
  // Until the first dead end.
  SearchReport search() {
    pack();
    return searchAll({QUORREL_CONTENT_DIR, {data / levelFileName(kLevel)}}, kLevel,
                     {.processes = 4, .untilDeadEnd = true});
  }

  // The first way found into a dead end, played again on a new install, where it must end with `lost` holding.
  void expectWayInto(const SearchReport& report, const std::string& lost) {
    const auto dead = std::ranges::find_if(report.findings, [](const Finding& finding) {
      return finding.what.starts_with("\"cong\" cannot be reached from here: ");
    });
    ASSERT_NE(dead, report.findings.end()) << (report.findings.empty() ? "" : report.findings.front().what);
    EXPECT_FALSE(report.finished);
    // Only a game left while the stage waited for its delay, or after the view was left then, comes there.
    EXPECT_THAT(dead->script, testing::AnyOf(testing::HasSubstr("restart"), testing::HasSubstr("exit_btn")));
    ScratchFolder install;
    std::filesystem::copy_file(data / levelFileName(kLevel), install / levelFileName(kLevel));
    Driver driver({install.path(), QUORREL_CONTENT_DIR});
    driver.runScript(dead->script);
    driver.expect(lost);
  }
};

// The dresser's stage sets the flag that the door needs on its way to its end, after a delay: a game left within the
// delay continues with the dresser open at once, and the flag never set.
TEST_F(DeadEndSearch, FindsAFlagThatAStageSetsOnItsWayLostByLeavingWithinItsDelay) {
  change({{"flags: [open1, clue1_saw, puzzlesolved1]", "flags: [open1, clue1_saw, puzzlesolved1, drawn1]"},
          {"steps: {2: sound drawsmall}}", "steps: {2: sound drawsmall, 21: set drawn1}}"},
          {"sets: key_hit1, if: door at a1}", "sets: key_hit1, if: door at a1 and drawn1}"}});
  expectWayInto(search(), "puzzlesolved1 and not drawn1");
}

// The same in the first tutorial: its desk's drawer sets the flag that the door's lock needs.
TEST_F(DeadEndSearch, FindsItInTheTutorialToo) {
  copy("tutorial1002", {{"unsaved: [ak2]", "unsaved: [ak2]\ncounters: [drawn]"},
                        {"steps: {3: [sound drawsmall]}", "steps: {3: [sound drawsmall], 11: [add drawn]}"},
                        {"if: kanim at a1, sets: goldkey_hit", "if: kanim at a1 and drawn > 0, sets: goldkey_hit"}});
  expectWayInto(search(), "puzzlesolved1 and drawn == 0");
}

}  // namespace
}  // namespace quorrel
