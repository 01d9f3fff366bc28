/*
 * Each added drawing is kept as a standalone SVG document, and rasterising waits until the sheet
 * is written. Writing then draws a page's cells in parallel, pastes them onto a black background
 * in the order they were added, and saves one PNG per page.
 */
#include "pack/ContactSheet.h"

#include <iostream>

#include "pack/Flatten.h"
#include "pack/Parallel.h"
#include "pack/Raster.h"

namespace quorrel::pack {

namespace {

constexpr double kCaptionHeight = 22, kGap = 6, kPageHeight = 1400;

}  // namespace

std::string filledRect(const Rect& rect, const std::string& colour) {
  return "<rect x=\"" + format(rect.x) + "\" y=\"" + format(rect.y) + "\" width=\"" + format(rect.w) + "\" height=\"" +
         format(rect.h) + "\" fill=\"" + colour + "\"/>";
}

void ContactSheet::add(const std::string& caption, const std::string& markup) {
  // The strip starts where the drawing area ends and is painted after the markup, so a drawing
  // that runs over the bottom cannot show behind its caption.
  const Rect strip{0, cellSize_.y, cellSize_.x, kCaptionHeight};
  const Node label{.label = TextDefinition{.text = caption, .box = strip, .size = 15}};
  cells_.push_back(
      svgDocument(markup + filledRect(strip, "#17131c") + markupOf(label), {0, 0, cellSize_.x, strip.bottom()}, 1));
}

void ContactSheet::write(const Path& file) const {
  const Point pitch = cellSize_ + Point{kGap, kGap + kCaptionHeight};
  // With cells 150 high the pitch is 178, giving 7 rows; a taller pitch than the page still gets
  // one.
  const int perPage = columns_ * std::max(1, static_cast<int>(kPageHeight / pitch.y));
  for (int first = 0; first < std::ssize(cells_); first += perPage) {
    const int count = std::min(perPage, static_cast<int>(cells_.size()) - first);
    const int rows = (count + columns_ - 1) / columns_;
    const Rect whole{0, 0, pitch.x * std::min(count, columns_), pitch.y * rows};
    Raster page(svgDocument(filledRect(whole, "#000"), whole, 1));
    std::vector<std::optional<Raster>> drawn(count);
    // Each task fills only its own slot.
    inParallel(drawn.size(), [&](std::size_t i) { drawn[i].emplace(cells_[first + i]); });
    for (int i = 0; i < count; ++i) {
      const int row = i / columns_;
      page.paste(*drawn[i], {pitch.x * (i % columns_), pitch.y * row});
    }
    // The first page keeps the plain name; the next ends in "-2".
    const std::string suffix = first == 0 ? "" : "-" + std::to_string(first / perPage + 1);
    const Path name = file.parent_path() / (file.stem().string() + suffix + ".png");
    page.writePng(name);
    std::cout << name.string() << "\n";
  }
}

}  // namespace quorrel::pack
