// Rules of a level that leave a player stuck for good, or a hint that leads nowhere, refused before it is played:
// docs/architecture.md says which kinds of dead end these checks find and which they leave to the explorer.
#pragma once

#include "display/LvxFile.h"

namespace quorrel::pack {

// Throws LoadError at the line of the first rule at fault: a use that takes its item for nothing, a view that can be
// hidden while what lies in it is still needed, or a row of hints that leads into a view whose work is done.
void checkDeadEnds(const LvxFile& file);
// The rules `level` read against the drawings of `file`, in place of its own.
void checkDeadEnds(const LvxFile& file, const Json& level);

}  // namespace quorrel::pack
