/*
 * Lays screens out row by row on an offscreen page and writes each full page as a numbered PNG.
 * The first cell begins a page and the ninth flushes it. Callers must flush once more at the end,
 * or a part-filled page is lost.
 */
#include "sheets/SheetWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "display/Languages.h"
#include "display/TextImage.h"

namespace quorrel {
namespace {

// A page has the shape of the stage, and is laid out in its units.
constexpr int kColumns = 3, kRows = 3;
constexpr double kPageScale = 2.5;
// 0.75 / 2.5 = 0.3, so a screen drawn at kScreenScale lands pixel for pixel, and a thirtieth of
// the stage's height stays free under it for the caption.
constexpr double kShrink = SheetWriter::kScreenScale / kPageScale;
constexpr Point kCell{kStageWidth / kColumns, kStageHeight / kRows};
constexpr double kCaptionSize = 8;

struct Still : Image {
  explicit Still(Bitmap pixels) : bitmap(std::move(pixels)) {}
  Bitmap render() const override { return bitmap; }

  Bitmap bitmap;
};

}  // namespace

SheetWriter::SheetWriter(std::string stem) : stem_(std::move(stem)), page_(kPageScale) {
  // Stops at the first missing number, so pages beyond a gap stay.
  for (int page = 1; std::filesystem::remove(fileOf(page));) ++page;
}

void SheetWriter::add(Bitmap screen, const std::string& caption) {
  if (cells_ == 0) page_.begin();
  const int column = cells_ % kColumns, row = cells_ / kColumns;
  const double width = kStageWidth * kShrink, height = kStageHeight * kShrink;
  const Transform toCell{.tx = column * kCell.x + (kCell.x - width) / 2, .ty = row * kCell.y};
  page_.draw(std::make_shared<Still>(std::move(screen)), {{0, 0, width, height}, toCell});

  const TextDefinition style{.box = {0, height, width, kCell.y - height}, .size = kCaptionSize};
  const auto text = std::make_shared<TextImage>(caption, style, kEnglish);
  page_.draw(text, {text->rect(), toCell});
  if (++cells_ == kColumns * kRows) flush();
}

void SheetWriter::flush() {
  if (cells_ == 0) return;
  cells_ = 0;
  page_.end();
  const std::string file = fileOf(++pages_);
  // Flushed before the test, so that an error in writing buffered bytes is caught here.
  if (!(std::ofstream(file, std::ios::binary) << page_.png() << std::flush))
    throw std::runtime_error("cannot write " + file);
  std::cout << file << std::endl;
}

std::string SheetWriter::fileOf(int page) const {
  return stem_ + '-' + std::to_string(page) + ".png";
}

}  // namespace quorrel
