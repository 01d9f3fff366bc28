// Plays a level with no script, from a seed, by real touches: it wanders, tries things in any order, buys help, and
// interrupts the game at random moments. It reads the running level to choose its moves, and never changes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorrel {

// Where the game finds its levels: those packed with it, and files that stand for downloaded ones.
struct Ground {
  std::string contentFolder;
  std::vector<std::string> downloads;  // such as Game25.lvx, put into the data folder of each game
};

struct Finding {
  std::string what;
  std::string script;  // repeats it in build/drive, on a data folder that holds only the downloads
};

// Nothing, if it reaches "cong" with every promise kept.
std::optional<Finding> explore(const Ground& ground, int level, unsigned seed);

// The numbers of the levels that are packed in the content folder or downloaded.
std::vector<int> levelsOn(const Ground& ground);

}  // namespace quorrel
