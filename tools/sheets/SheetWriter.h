// Puts captioned screens on contact sheets, nine to a page: STEM-1.png, STEM-2.png and so on.
#pragma once

#include <string>

#include "display/OffscreenCanvas.h"

namespace quorrel {

class SheetWriter {
 public:
  // The scale at which to draw the stage for a cell.
  static constexpr double kScreenScale = 0.75;

  // Removes the pages of an earlier run.
  explicit SheetWriter(std::string stem);

  void add(Bitmap screen, const std::string& caption);
  // Writes the page that has been begun, if any.
  void flush();

 private:
  std::string fileOf(int page) const;

  std::string stem_;
  OffscreenCanvas page_;
  int pages_ = 0, cells_ = 0;
};

}  // namespace quorrel
