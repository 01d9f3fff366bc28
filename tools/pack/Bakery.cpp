/*
 * Turns drawings into trimmed WebP pictures in three steps, to be taken in this order. order()
 * files each SVG under its digest, so that equal drawings are baked once; bake() completes the
 * orders from the cache or by drawing them; deliver() replaces the tokens in the clips by file
 * names and trimmed rectangles. Only order() takes the lock, so ordering must be over before the
 * other two start.
 */
#include "pack/Bakery.h"

#include <cmath>

#include "pack/Parallel.h"
#include "pack/Raster.h"
#include "pack/SvgGeometry.h"

namespace quorrel::pack {

namespace {

// To be changed with the way pictures are drawn or encoded, so that the cache starts afresh.
constexpr const char* kCacheFolder = "pictures-8";

Rect onPixelGrid(const Rect& extent, double pixelsPerUnit) {
  constexpr double kTolerance = 1e-4;
  const auto down = [&](double units) { return std::floor(units * pixelsPerUnit + kTolerance) / pixelsPerUnit; };
  const Point corner{down(extent.x), down(extent.y)};
  return {corner.x, corner.y, std::max(-down(-extent.right()) - corner.x, 1 / pixelsPerUnit),
          std::max(-down(-extent.bottom()) - corner.y, 1 / pixelsPerUnit)};
}

}  // namespace

PictureDefinition Bakery::order(const std::string& markup, const Rect& extent, double pixelsPerUnit) {
  const Rect region = onPixelGrid(extent, pixelsPerUnit);
  if (std::max(region.w, region.h) * pixelsPerUnit > kLargestSide) throw Mistake("a picture is too large");
  std::string svg = svgDocument(markup, region, pixelsPerUnit);
  const std::string key = digest(svg);
  const std::lock_guard lock(mutex_);
  orders_.try_emplace(key, Order{std::move(svg), pixelsPerUnit});
  return {key, region};
}

int Bakery::bake() {
  std::vector<std::pair<const std::string, Order>*> jobs;
  for (auto& entry : orders_) jobs.push_back(&entry);
  // Longest SVG first, its length standing for the work of drawing it.
  std::ranges::sort(jobs, std::greater(), [](const auto* job) { return job->second.svg.size(); });
  std::atomic<int> baked = 0;
  // Each job writes to its own order alone, so the workers share nothing here but the count.
  inParallel(jobs.size(), [&](std::size_t i) { baked += fulfil(jobs[i]->first, jobs[i]->second); });
  return baked;
}

// A cached picture is one line with its painted rectangle, and then the WebP of that.
bool Bakery::fulfil(const std::string& key, Order& order) const {
  const Path file = cache_ / kCacheFolder / key.substr(0, 2) / key;
  std::optional<std::string> entry = readFile(file);
  // An entry with no line end is taken as missing, and is drawn and written again.
  const bool missing = !entry || entry->find('\n') == entry->npos;
  if (missing) {
    const Raster raster(order.svg);
    const Rect pixels = raster.paintedPixels();
    entry = Value(Value::List{pixels.x, pixels.y, pixels.w, pixels.h}).text() + "\n" +
            (pixels.empty() ? "" : raster.webp(pixels));
    writeFile(file, *entry);
  }
  const std::size_t lineEnd = entry->find('\n');
  order.pixels = rectOf(entry->substr(0, lineEnd));
  order.webp = entry->substr(lineEnd + 1);
  return missing;
}

// To be called once for each clip: afterwards `file` holds a path, which is no key of the orders.
void Bakery::deliver(ClipDefinition& clip, Entries& entries) const {
  for (ClipDefinition& child : clip.children) deliver(child, entries);
  if (!clip.picture) return;
  const Order& order = orders_.at(clip.picture->file);
  const Point corner{clip.picture->rect.x, clip.picture->rect.y};
  clip.picture.reset();
  // A drawing that painted nothing has no bytes, and its clip is left without a picture.
  if (order.webp.empty()) return;
  // The painted rectangle is in pixels from the region's corner: at 2 pixels per unit, one that
  // starts at pixel (10, 4) lies 5 and 2 units from it.
  const double unit = 1 / order.pixelsPerUnit;
  clip.picture = {"pictures/" + digest(order.webp).substr(0, 12) + ".webp",
                  (translation(corner) * scaling(unit, unit)).apply(order.pixels)};
  // Named by the digest of its bytes, so different drawings that bake to the same picture share
  // one entry.
  entries.try_emplace(clip.picture->file, order.webp);
}

}  // namespace quorrel::pack
