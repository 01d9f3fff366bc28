// The two buttons beside a puzzle: one solves it for coins, the other sells the video of its solution.
#pragma once

#include "display/Clip.h"

namespace quorrel {

class LevelClip;
struct SkipSpec;

// Its handlers end with `lifetime`.
ClipPtr makeSkipPuzzleHook(LevelClip& level, const SkipSpec& spec, const Lifetime& lifetime);

}  // namespace quorrel
