// explore: plays levels at random from many seeds, and writes a driver script for each game that goes wrong.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "explore/Explorer.h"
#include "platform/desktop/DesktopWindow.h"

int main(int argc, char** argv) {
  using namespace quorrel;
  Ground ground{contentFolderOfProgram()};
  std::string out = ".";
  std::vector<int> levels;
  unsigned first = 1, count = 1;
  CLI::App commandLine{"Looks for dead ends by playing levels at random"};
  commandLine.add_option("LEVEL", levels, "By default, all that are packed");
  commandLine.add_option("--seed", first, "The first seed");
  commandLine.add_option("--runs", count, "How many seeds for each level");
  commandLine.add_option("--content", ground.contentFolder, "The packed files")->type_name("DIR");
  commandLine.add_option("--download", ground.downloads, "A level file that the player has downloaded")
      ->type_name("FILE")
      ->check(CLI::ExistingFile)
      ->allow_extra_args(false);
  commandLine.add_option("--out", out, "Where the scripts go")->type_name("DIR");
  CLI11_PARSE(commandLine, argc, argv);

  int failures = 0;
  for (const int level : levels.empty() ? levelsOn(ground) : levels) {
    unsigned escapes = 0;
    for (unsigned seed = first; seed < first + count; ++seed) {
      const std::optional<Finding> finding = explore(ground, level, seed);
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
