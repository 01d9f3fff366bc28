#include "platform/Bitmap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace quorrel {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define QUORREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORREL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef QUORREL_ADDRESS_SANITIZER
// All come from the heap, for the sanitizer to watch over them.
constexpr std::size_t kLargeBlock = SIZE_MAX;
#else
// Smaller blocks come from the heap.
constexpr std::size_t kLargeBlock = 256 * 1024;
#endif
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t inPages(std::size_t bytes) {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

void* mapped(std::size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

// Laid from the start of a huge page, which the system may then give it, where it allows that for memory that asks.
void* onHugePages(std::size_t bytes) {
  auto* region = static_cast<char*>(mapped(bytes + kHugePage));
  const auto offset = reinterpret_cast<std::uintptr_t>(region) % kHugePage;
  char* start = offset == 0 ? region : region + (kHugePage - offset);
  if (start > region) munmap(region, static_cast<std::size_t>(start - region));
  munmap(start + bytes, static_cast<std::size_t>(region + kHugePage - start));
  madvise(start, bytes, MADV_HUGEPAGE);
  return start;
}

}  // namespace

void* takePixelMemory(std::size_t bytes) {
  if (bytes < kLargeBlock) return ::operator new(bytes);
  bytes = inPages(bytes);
  return bytes >= kHugePage ? onHugePages(bytes) : mapped(bytes);
}

void givePixelMemory(void* block, std::size_t bytes) {
  if (bytes < kLargeBlock) {
    ::operator delete(block);
    return;
  }
  munmap(block, inPages(bytes));
}

}  // namespace quorrel
