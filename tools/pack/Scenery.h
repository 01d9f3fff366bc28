// Decides what of a drawing stands still for good, before it is cut into clips.
#pragma once

#include "pack/Node.h"

namespace quorrel::pack {

// Holds whatever has keys or a range of states but no timeline above it.
void holdUntimed(Node& root);
// Also drops the names and timelines within parts that a room places without a name; idle loops go on.
void flattenScenery(Node& root);

}  // namespace quorrel::pack
