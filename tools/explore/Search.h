// Visits every state in which a level can stand at rest, from a new game on, and finds each from which "cong" can no
// longer be reached. States that agree in the level's record, the views, the items held and the live puzzles are one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "explore/Explorer.h"

namespace quorrel {

struct SearchReport {
  std::size_t states = 0, moves = 0;
  std::size_t expanded = 0;  // states whose every move was made
  double seconds = 0;
  bool finished = false;  // false if the time ran out first
  // Whether the flags that only hint rows read were left out of the states: not once a move has asked those rows;
  // and whether the shell's lists of hints shown were: not once a move has asked them whether they hold a hint.
  bool hintedLeftOut = true, listsLeftOut = true;
  // States from which "cong" cannot be reached: those that the level's rules show to be so as soon as they are met,
  // and, once the search has finished, every other from which no move leads there.
  std::size_t deadEnds = 0;
  // A way into each dead end, the shortest first, and each promise that a move broke.
  std::vector<Finding> findings;
  // What the states are made of: how many different views, records, strips and puzzles they hold, and how many
  // different sets of what else the level keeps in memory.
  std::size_t views = 0, records = 0, strips = 0, puzzles = 0, memories = 0;
  // The flags that tell most of those records apart, each with how many of them hold it set, the most even first.
  std::vector<std::pair<std::string, std::size_t>> splitting;
};

struct SearchLimits {
  int processes = 1;
  double seconds = 600;
  std::size_t scripts = 10;   // of dead ends, at most
  bool untilDeadEnd = false;  // stops at the first dead end met
};

SearchReport searchAll(const Ground& ground, int level, const SearchLimits& limits);

}  // namespace quorrel
