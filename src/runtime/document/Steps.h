// The steps of the level vocabulary, read into actions on a running level. docs/levels.md lists the words.
#pragma once

#include <functional>
#include <vector>

#include "runtime/document/Names.h"

namespace quorrel {

class LevelClip;

using Step = std::function<void(LevelClip&)>;
using Steps = std::vector<Step>;

// Reads to the end of the line.
Step readStep(Words& words, const Names& names);
Steps readSteps(const Field& field, const Names& names);

}  // namespace quorrel
