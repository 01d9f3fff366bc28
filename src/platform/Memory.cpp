#include "platform/Memory.h"

#include <cstdlib>  // which says whether this is the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quorrel {

void giveBackFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace quorrel
