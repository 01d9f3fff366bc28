// The kinds that are puzzles: each reads its rules from the document, and names the clips that work it and show it.
#pragma once

#include "runtime/objects/ObjectKinds.h"

namespace quorrel {

MakeObject readCodeLock(const ObjectSource& source);
MakeObject readSequenceLock(const ObjectSource& source);
MakeObject readDialLock(const ObjectSource& source);
MakeObject readKeypadLock(const ObjectSource& source);
MakeObject readTileSwapPuzzle(const ObjectSource& source);
MakeObject readAdjacentSwapPuzzle(const ObjectSource& source);
MakeObject readRingRotationPuzzle(const ObjectSource& source);
MakeObject readMazePuzzle(const ObjectSource& source);

}  // namespace quorrel
