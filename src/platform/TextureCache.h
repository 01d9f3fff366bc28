// Keeps a canvas's textures within a budget of bytes, dropping those that were drawn longest ago.
// What the last frame showed is always kept, or a crowded view would be decoded anew for every frame.
#pragma once

#include <cstddef>
#include <map>

#include "platform/Canvas.h"

namespace quorrel {

// Eight backdrops: enough for the view shown and the one that it was opened from, with the interface over them, so
// that going back is drawn at once.
inline constexpr std::size_t kTextureBudget = std::size_t{8} * 1600 * 960 * 4;

template <typename Texture>
class TextureCache {
 public:
  explicit TextureCache(std::size_t budget) : budget_(budget) {}

  // `make` turns the image's Bitmap into a Texture, if there is none yet.
  template <typename Make>
  Texture& get(const ImagePtr& image, Make make) {
    auto found = entries_.find(image);
    if (found == entries_.end()) {
      Bitmap bitmap = image->render();
      const std::size_t size = bitmap.bytes();
      bytes_ += size;
      trim(frame_ - 1);
      found = entries_.emplace(image, Entry{make(std::move(bitmap)), size, frame_, made_++}).first;
    }
    found->second.frame = frame_;
    return found->second.texture;
  }

  void endFrame() { trim(frame_++); }

  void clear() {
    entries_.clear();
    bytes_ = 0;
  }

  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Texture texture;
    std::size_t bytes;
    long frame;
    long made;  // orders those of one frame, so that what is dropped does not depend on where things lie in memory
  };
  using Entries = std::map<std::weak_ptr<const Image>, Entry, std::owner_less<>>;

  void trim(long keepFrom) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      entry = entry->first.expired() ? drop(entry) : std::next(entry);
    }
    while (bytes_ > budget_) {
      const auto oldest = std::ranges::min_element(
          entries_, {}, [](const auto& entry) { return std::pair(entry.second.frame, entry.second.made); });
      if (oldest == entries_.end() || oldest->second.frame >= keepFrom) return;
      drop(oldest);
    }
  }

  typename Entries::iterator drop(typename Entries::iterator entry) {
    bytes_ -= entry->second.bytes;
    return entries_.erase(entry);
  }

  std::size_t budget_;
  std::size_t bytes_ = 0;
  long frame_ = 0;
  long made_ = 0;
  Entries entries_;
};

}  // namespace quorrel
