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
// With `soundsOnly`, that is cleared if some step, or a step inside one, can do more than play a sound.
Steps readSteps(const Field& field, const Names& names, bool* soundsOnly = nullptr);
// Whether some step of them, or a step inside one, ends the level's play: `stop play` or `view final`.
bool endsPlay(const Field& field);

}  // namespace quorrel
