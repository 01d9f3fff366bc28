// level-pages CATALOGUES FOLDER WALKTHROUGH: plays a level's walkthrough and makes its pages in FOLDER/N/, N being
// the level's number: the walkthrough, and the solution of each puzzle that offers a video, in every language of
// the catalogues in CATALOGUES.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "pages/Pages.h"
#include "pages/Walk.h"
#include "platform/desktop/ProgramFolder.h"
#include "storage/LevelNumber.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

// Pixels a stage unit: 1000 x 600 pictures, which are sharp as wide as a phone's screen at its density (a 412 px
// screen at 2.6 shows a page's picture with some 960 pixels), and which keep the pages' weight within bounds.
constexpr double kScale = 1.25;

int levelOf(const std::string& script) {
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    int level = 0;
    if (std::sscanf(std::string(commandOf(line)).c_str(), "open %d", &level) == 1) return level;
  }
  throw DriveError("the walkthrough opens no level");
}

// Pages are made again only when the walkthrough, the level's file, the shell's, the catalogues or this program
// have changed: playing a walkthrough takes many seconds.
void makePages(const fs::path& catalogues, const fs::path& folder, const fs::path& walkthrough) {
  pack::Sources sources;
  const std::string script = sources.read(walkthrough).value_or("");
  if (script.empty()) throw DriveError("cannot read " + walkthrough.string());
  const int level = levelOf(script);
  const fs::path content = contentFolderOfProgram(), pages = folder / std::to_string(level);
  for (const std::string& file : {levelFileName(level), std::string("shell.lvx")}) sources.read(content / file);
  sources.read(fs::read_symlink("/proc/self/exe"));
  const pack::Translations words(catalogues, sources);
  const fs::path stamp = pages / ".sources";
  if (const auto stamped = pack::readFile(stamp); stamped && pack::Sources::unchanged(*stamped)) return;

  const fs::path data = folder / ("." + fs::absolute(walkthrough).parent_path().filename().string() + ".data");
  fs::remove_all(data);
  requirePhrases(words);
  fs::remove_all(pages);
  fs::create_directories(pages);
  Walk walked;
  try {
    Driver driver({data, contentFolderOfProgram()});
    walked = walk(driver, script, kScale,
                  [&pages](std::size_t index, Stop& stop) { writeStopPictures(pages, index, stop, kScale); });
  } catch (const DriveError& stuck) {
    // No pages of a walk that did not reach its end; `make` builds the rest, so that the level can be mended, and
    // fails.
    fs::remove_all(data);
    fs::remove_all(pages);
    throw DriveError(stuck.what() + std::string("; the level has no pages"));
  }
  fs::remove_all(data);
  if (walked.level != level) throw DriveError("the walkthrough plays more than one level");
  writePages(walked, words, pages, kScale);
  pack::writeFile(stamp, sources.stamp());
}

}  // namespace
}  // namespace quorrel

int main(int argc, char** argv) try {
  if (argc != 4) throw std::runtime_error("usage: level-pages CATALOGUES FOLDER WALKTHROUGH");
  quorrel::makePages(argv[1], argv[2], argv[3]);
} catch (const std::exception& failure) {
  std::cerr << "level-pages: " << (argc > 3 ? std::string(argv[3]) + ": " : "") << failure.what() << '\n';
  return EXIT_FAILURE;
}
