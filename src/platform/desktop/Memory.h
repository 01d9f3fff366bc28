// How the game asks the C library to manage its memory, set once at the start of the program.
#pragma once

#include <malloc.h>

namespace quorrel {

// Blocks of a quarter of a MiB and more, such as the picture decoder's working memory and a level's unpacked file, are
// mapped on their own and given back whole when freed. Left to itself, the allocator raises that threshold to the
// largest block freed, after which such blocks are carved out of the heaps, one for each thread that decodes, and
// what they leave behind stays held. (Pixels have memory of their own: see Bitmap.h.)
inline void mapLargeBlocksApart() {
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

}  // namespace quorrel
