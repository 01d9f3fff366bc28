// The small scroll in a close-up that opens to show a note on that one spot, free or for the price of a hint.
#pragma once

#include "display/Clip.h"

namespace quorrel {

class LevelClip;
struct RollSpec;

// Its handlers end with `lifetime`.
ClipPtr makeHintRoll(LevelClip& level, const RollSpec& spec, const Lifetime& lifetime);

}  // namespace quorrel
