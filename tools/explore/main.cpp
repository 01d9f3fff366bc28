// explore: plays levels at random from many seeds, or visits every state of them, and writes a driver script for each
// game that goes wrong.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>

#include "explore/Doors.h"
#include "explore/Explorer.h"
#include "explore/Search.h"
#include "platform/desktop/ProgramFolder.h"

namespace {

using namespace quorrel;

// What one level's search found, printed; 1 if it found a fault, 2 if it did not finish in time.
int searchLevel(const Ground& ground, int level, const SearchLimits& limits, const std::string& out) {
  // The time limit in `limits` holds for this one level, so several levels can take that many
  // times as long.
  const SearchReport report = searchAll(ground, level, limits);
  for (std::size_t i = 0; i < report.findings.size(); ++i) {
    const std::string file = out + "/level" + std::to_string(level) + "-all" + std::to_string(i + 1) + ".txt";
    // The unnamed stream closes at the end of this statement, so the script is written out before
    // the line that names it is printed.
    std::ofstream(file) << report.findings[i].script;
    std::cout << "level " << level << ": " << report.findings[i].what << " (" << file << ")" << std::endl;
  }
  // Adding 0.5 before the cast rounds to the nearest second: 12.6 becomes 13.1 and prints as 13.
  std::cout << "level " << level << ": " << report.states << " states, " << report.moves << " moves, "
            << static_cast<int>(report.seconds + 0.5) << " s on " << limits.processes << " processes"
            << (report.hintedLeftOut ? "" : ", with every flag, since a move asks for a hint")
            << (report.listsLeftOut ? "" : ", with the lists of hints shown, since a move asks them") << "; ";
  // The count of dead ends is whole only once the search has finished. Until then it holds just
  // those that the rules show at once, so an unfinished search prints how far it came instead.
  if (report.finished) {
    std::cout << report.deadEnds << " dead ends" << std::endl;
  } else {
    std::cout << "stopped unfinished, with " << report.expanded << " states done, " << report.views << " views, "
              << report.records << " records, " << report.strips << " strips, " << report.puzzles
              << " live puzzles and " << report.memories << " memories among them";
    // The first flag takes this heading as its separator and leaves ", " for those after it; with
    // no flags, the heading is not printed either.
    const char* separator = "; the flags that part the records most evenly: ";
    for (const auto& [flag, count] : report.splitting) {
      std::cout << std::exchange(separator, ", ") << flag << " (set in " << count << ")";
    }
    std::cout << std::endl;
  }
  // A finding outweighs running out of time: a search that stopped early but met a dead end gives
  // 1, not 2.
  return !report.findings.empty() ? EXIT_FAILURE : report.finished ? EXIT_SUCCESS : 2;
}

// Each level in a process of its own, which takes the files that the search keeps loaded away with it. Exits 2 if
// some level's search did not finish in time.
int searchLevels(const Ground& ground, const std::vector<int>& levels, const SearchLimits& limits,
                 const std::string& out) {
  int failures = 0, unfinished = 0;
  for (const int level : levels) {
    // The child gets a copy of whatever is still buffered and would print it a second time when it
    // exits, so the buffer is emptied before the fork.
    std::cout << std::flush;
    const pid_t child = ::fork();
    // The child must end here, or it would go on with the parent's loop and search the later
    // levels too. Its exit status is the only result that the parent gets back.
    if (child == 0) std::exit(searchLevel(ground, level, limits, out));
    int status = 0;
    // A failed fork gives -1, which waitpid would take to mean any child, so that is tested first.
    // A child ended by a signal has no exit code and counts as a failure, and the loop goes on to
    // the next level.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
      std::cout << "level " << level << ": the search ended with status " << status << std::endl;
      ++failures;
      continue;
    }
    failures += WEXITSTATUS(status) == EXIT_FAILURE;
    unfinished += WEXITSTATUS(status) == 2;
  }
  return failures ? EXIT_FAILURE : unfinished ? 2 : EXIT_SUCCESS;
}

// Each walkthrough's findings, printed; 1 if any had some.
int checkWalkthroughs(const Ground& ground, const std::vector<std::string>& walkthroughs) {
  int failures = 0;
  for (const std::string& walkthrough : walkthroughs) {
    // The try is within the loop, so a walkthrough that throws counts as one failure and the next
    // is still played.
    try {
      const DoorReport report = checkDoors(ground, walkthrough);
      for (const std::string& finding : report.findings) std::cout << finding << std::endl;
      std::cout << walkthrough << ": " << report.restingPoints << " resting points, " << report.touches << " touches, "
                << report.hints << " hints followed; " << report.findings.size() << " findings" << std::endl;
      // Counts walkthroughs, not findings: one with five findings adds 1.
      failures += !report.findings.empty();
    } catch (const std::exception& failure) {
      std::cout << walkthrough << ": " << failure.what() << std::endl;
      ++failures;
    }
  }
  return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  Ground ground{contentFolderOfProgram()};
  std::string out = ".";
  std::vector<int> levels;
  unsigned first = 1, count = 1;
  bool all = false;
  std::vector<std::string> doors;
  // hardware_concurrency may return 0 when the number is unknown, hence at least 1. The other
  // limits keep the defaults of their struct.
  SearchLimits limits{static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))};
  CLI::App commandLine{"Looks for dead ends by playing levels at random, or in every state"};
  commandLine.add_option("LEVEL", levels, "By default, all that are packed");
  commandLine.add_option("--seed", first, "The first seed");
  commandLine.add_option("--runs", count, "How many seeds for each level");
  commandLine.add_flag("--all", all, "Visits every state in which the level rests, instead of playing at random");
  commandLine.add_option("--jobs", limits.processes, "With --all: how many processes")->capture_default_str();
  commandLine.add_option("--limit", limits.seconds, "With --all: the seconds for each level")->capture_default_str();
  commandLine.add_option("--content", ground.contentFolder, "The packed files")->type_name("DIR");
  // Each --download takes one file, so that in "--download a.lvx 12" the 12 is still read as a
  // LEVEL.
  commandLine.add_option("--download", ground.downloads, "A level file that the player has downloaded")
      ->type_name("FILE")
      ->check(CLI::ExistingFile)
      ->allow_extra_args(false);
  commandLine
      .add_option("--doors", doors,
                  "Plays these walkthroughs, and where each rests, tries a touch on every part of the view "
                  "and follows the hint one view on")
      ->type_name("WALKTHROUGH")
      ->check(CLI::ExistingFile);
  commandLine.add_option("--out", out, "Where the scripts go")->type_name("DIR");
  // Returns from main by itself on a bad command line or on --help.
  CLI11_PARSE(commandLine, argc, argv);
  // Comes before the folder is made, since this mode only prints. It also leaves LEVEL and --all
  // without effect.
  if (!doors.empty()) return checkWalkthroughs(ground, doors);
  // The scripts of what went wrong are all that a run leaves, so a folder that cannot take them fails it at once.
  std::error_code unmade;
  // A folder that is already there is no error, and the error code takes the place of an
  // exception.
  std::filesystem::create_directories(out, unmade);
  if (unmade) {
    std::cerr << "explore: cannot make the folder " << out << ": " << unmade.message() << '\n';
    return EXIT_FAILURE;
  }
  if (levels.empty()) levels = levelsOn(ground);
  if (all) return searchLevels(ground, levels, limits, out);

  int failures = 0;
  for (const int level : levels) {
    unsigned escapes = 0;
    // With --seed 5 and --runs 3 this plays seeds 5, 6 and 7.
    for (unsigned seed = first; seed < first + count; ++seed) {
      const std::optional<Finding> finding = explore(ground, level, seed);
      // No finding means that the run escaped, which adds 1 here and writes no script.
      escapes += !finding;
      if (!finding) continue;
      const std::string file = out + "/level" + std::to_string(level) + "-seed" + std::to_string(seed) + ".txt";
      std::ofstream(file) << finding->script;
      std::cout << "level " << level << ", seed " << seed << ": " << finding->what << " (" << file << ")" << std::endl;
      ++failures;
    }
    std::cout << "level " << level << ": " << escapes << " of " << count << " runs from seed " << first << " escaped"
              << std::endl;
  }
  return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
