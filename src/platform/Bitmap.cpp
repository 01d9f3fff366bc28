#include "platform/Bitmap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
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
constexpr bool kKept = false;
#else
constexpr bool kKept = true;
#endif
// Smaller blocks come from the heap.
constexpr std::size_t kLargeBlock = kKept ? 256 * 1024 : SIZE_MAX;
// As many as four backdrops: what a frame frees as its next pictures decode.
constexpr std::size_t kKeptBytes = std::size_t{4} * 1600 * 960 * 4;

struct Block {
  void* start;
  std::size_t bytes;
};

// The blocks freed last, oldest first.
class KeptBlocks {
 public:
  void* take(std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    const auto found =
        std::find_if(blocks_.rbegin(), blocks_.rend(), [&](const Block& block) { return block.bytes == bytes; });
    if (found == blocks_.rend()) return nullptr;
    void* start = found->start;
    kept_ -= bytes;
    blocks_.erase(std::next(found).base());
    return start;
  }

  // False if it is too big to keep.
  bool keep(void* start, std::size_t bytes) {
    if (bytes > kKeptBytes) return false;
    std::vector<Block> dropped;
    {
      const std::lock_guard lock(mutex_);
      while (kept_ + bytes > kKeptBytes) {
        dropped.push_back(blocks_.front());
        kept_ -= blocks_.front().bytes;
        blocks_.erase(blocks_.begin());
      }
      blocks_.push_back({start, bytes});
      kept_ += bytes;
    }
    for (const Block& block : dropped) munmap(block.start, block.bytes);
    return true;
  }

 private:
  std::mutex mutex_;
  std::vector<Block> blocks_;
  std::size_t kept_ = 0;
};

// Never destroyed, as pixels may be freed as the program ends.
KeptBlocks& kept() {
  static auto* blocks = new KeptBlocks;
  return *blocks;
}

std::size_t inPages(std::size_t bytes) {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

}  // namespace

const bool kPixelMemoryKept = kKept;

void* takePixelMemory(std::size_t bytes) {
  if (bytes < kLargeBlock) return ::operator new(bytes);
  bytes = inPages(bytes);
  if (void* block = kept().take(bytes)) return block;
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

void givePixelMemory(void* block, std::size_t bytes) {
  if (bytes < kLargeBlock) {
    ::operator delete(block);
    return;
  }
  bytes = inPages(bytes);
  if (!kept().keep(block, bytes)) munmap(block, bytes);
}

}  // namespace quorrel
