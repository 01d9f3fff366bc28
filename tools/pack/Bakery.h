// Collects the pictures that a document's clips ask for, and bakes them on all cores through a cache.
#pragma once

#include <map>
#include <mutex>

#include "display/ClipDefinition.h"
#include "pack/Sources.h"

namespace quorrel::pack {

using Entries = std::map<std::string, std::string>;

class Bakery {
 public:
  static constexpr double kLargestSide = 4096;  // pixels

  explicit Bakery(Path cache) : cache_(std::move(cache)) {}

  // Gives a token for `deliver` to replace. Safe from several threads. Throws Mistake.
  PictureDefinition order(const std::string& markup, const Rect& extent, double pixelsPerUnit);
  // Returns how many pictures the cache lacked.
  int bake();
  // Gives the clips their trimmed pictures, each stored once in `entries`.
  void deliver(ClipDefinition& clip, Entries& entries) const;

 private:
  struct Order {
    std::string svg;
    double pixelsPerUnit;
    Rect pixels;
    std::string webp;
  };

  bool fulfil(const std::string& key, Order& order) const;

  Path cache_;
  std::mutex mutex_;
  std::map<std::string, Order> orders_;
};

}  // namespace quorrel::pack
