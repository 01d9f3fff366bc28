// Pixels in memory, row by row: 0xAARRGGBB in the machine's byte order, the colours premultiplied by alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorrel {

// Memory for pixels. Blocks of a picture's size are mapped from the system on their own, apart from the heap, and
// given back to it as soon as they are freed. Fresh memory costs a fault on each of its pages, which on pages of
// 4 KiB takes as long as decoding a backdrop; so where the system has huge pages, a backdrop's blocks ask for them.
// Under the address sanitizer they come from the heap like all else, for it to watch over them.
void* takePixelMemory(std::size_t bytes);
void givePixelMemory(void* block, std::size_t bytes);

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  explicit PixelAllocator(const PixelAllocator<U>& /*other*/) {}
  T* allocate(std::size_t count) { return static_cast<T*>(takePixelMemory(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) { givePixelMemory(block, count * sizeof(T)); }
  friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

  bool empty() const { return pixels.empty(); }
  int pitch() const { return width * 4; }
  std::size_t bytes() const { return pixels.size() * 4; }
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0, height = 0;
  bool opaque = false;  // known to need no blending
  std::vector<std::uint32_t, PixelAllocator<std::uint32_t>> pixels;
};

}  // namespace quorrel
