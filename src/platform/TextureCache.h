// Keeps a canvas's textures within a budget of bytes, dropping those that were drawn longest ago.
// What the last frame showed is always kept, or a crowded view would be decoded anew for every frame.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/Canvas.h"
#include "platform/ImageRenders.h"

namespace quorrel {

// Three backdrops: the view shown with the interface over it, and what fits of the one that it was opened from, so
// that going back needs little decoded. A view that needs more keeps what it draws.
inline constexpr std::size_t kTextureBudget = std::size_t{3} * 1600 * 960 * 4;

template <typename Texture>
class TextureCache {
 public:
  // `swapped`: the images are rendered with red and blue in each other's places.
  explicit TextureCache(std::size_t budget, bool swapped = false) : budget_(budget), swapped_(swapped) {}

  // `make` turns the image's Bitmap into a Texture, if there is none yet.
  template <typename Make>
  Texture& get(const ImagePtr& image, Make make) {
    auto found = entries_.find(image);
    if (found == entries_.end()) found = add(image, render(*image), make, made_++);
    found->second.frame = frame_;
    return found->second.texture;
  }

  // Makes the textures that a frame is about to draw and lacks. The images that allow it are rendered on a few other
  // threads at once, the biggest first; this one renders the rest, and makes each texture as soon as its pixels
  // come. All that the frame draws counts as drawn in it from now on, so that what is made for it drops none of it,
  // and what it does not draw makes way first; then `beforeMaking` is told what is to be made.
  template <typename Make>
  void prepare(const std::vector<ImagePtr>& images, Make make,
               const std::function<void(const std::vector<ImagePtr>&)>& beforeMaking = {}) {
    std::vector<ImagePtr> elsewhere, here;
    std::map<const Image*, long> missing;  // in the order the frame draws them, whatever order they come in
    for (const ImagePtr& image : images) {
      if (const auto found = entries_.find(image); found != entries_.end()) {
        found->second.frame = frame_;
      } else if (missing.emplace(image.get(), made_).second) {
        ++made_;
        (image->rendersOnAnyThread() ? elsewhere : here).push_back(image);
      }
    }
    if (missing.empty()) return;
    // Room is made first, from what the frame does not draw, for what is coming as far as its size is known.
    std::size_t coming = 0;
    for (const ImagePtr& image : elsewhere) {
      const auto [width, height] = image->pixelSize();
      coming += static_cast<std::size_t>(width) * height * 4;
    }
    bytes_ += coming;
    trim(frame_);
    bytes_ -= coming;
    if (beforeMaking) {
      std::vector<ImagePtr> all = elsewhere;
      all.insert(all.end(), here.begin(), here.end());
      beforeMaking(all);
    }
    // What is rendered meanwhile is taken at once, so that the threads do not wait for this one.
    ImageRenders renders(elsewhere, swapped_);
    const auto takeReady = [&] {
      for (auto [image, bitmap] = renders.ready(); image; std::tie(image, bitmap) = renders.ready()) {
        add(image, std::move(bitmap), make, missing[image.get()]);
      }
    };
    for (const ImagePtr& image : here) {
      takeReady();
      add(image, render(*image), make, missing[image.get()]);
    }
    for (auto [image, bitmap] = renders.next(); image; std::tie(image, bitmap) = renders.next()) {
      add(image, std::move(bitmap), make, missing[image.get()]);
    }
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

  Bitmap render(const Image& image) const { return swapped_ ? image.renderSwapped() : image.render(); }

  template <typename Make>
  typename Entries::iterator add(const ImagePtr& image, Bitmap bitmap, Make make, long made) {
    const std::size_t size = bitmap.bytes();
    bytes_ += size;
    trim(frame_ - 1);
    return entries_.emplace(image, Entry{make(std::move(bitmap)), size, frame_, made}).first;
  }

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
  bool swapped_;
  std::size_t bytes_ = 0;
  long frame_ = 0;
  long made_ = 0;
  Entries entries_;
};

}  // namespace quorrel
