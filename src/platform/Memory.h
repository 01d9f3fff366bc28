// The heap's memory as a whole.
#pragma once

namespace quorrel {

// Gives the system back the pages of the heap that hold nothing, such as those that a level left behind when it was
// put away, or that a change of view did. The heap otherwise keeps them resident, and a heap that once
// grew keeps its free blocks scattered among the live ones: later levels then spread over more pages. It takes about
// half a millisecond, so it is done only after a change of view or a level, not for every frame.
void giveBackFreeMemory();

}  // namespace quorrel
