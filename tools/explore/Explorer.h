// Plays a level with no script, from a seed, by real touches: it wanders, tries things in any order, buys help, and
// interrupts the game at random moments. It reads the running level to choose its moves, and never changes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorrel {

struct Finding {
  std::string what;
  std::string script;  // repeats it in build/drive, on an empty folder
};

// Nothing, if it reaches "cong" with every promise kept.
std::optional<Finding> explore(const std::string& contentFolder, int level, unsigned seed);

// The numbers of the levels that are packed in that folder.
std::vector<int> packedLevels(const std::string& contentFolder);

}  // namespace quorrel
