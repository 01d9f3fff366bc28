// How the game asks the C library to manage its memory, set once at the start of the program.
#pragma once

#include <malloc.h>

namespace quorrel {

// Blocks of a quarter of a MiB and more, decoded pictures above all, are mapped on their own and given back whole
// when freed. Left to itself, the allocator raises that threshold to the largest block freed, after which a level's
// pictures are carved out of the heap that the rest of the game lives in, and the memory they leave is scattered.
inline void mapLargeBlocksApart() {
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

}  // namespace quorrel
