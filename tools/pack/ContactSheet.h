// Lays captioned drawings out in rows, on as many pages as they need.
#pragma once

#include "pack/Node.h"

namespace quorrel::pack {

class ContactSheet {
 public:
  // Sizes are in pixels.
  ContactSheet(int columns, Point cellSize) : columns_(columns), cellSize_(cellSize) {}

  // The markup is in pixels from the cell's corner.
  void add(const std::string& caption, const std::string& markup);
  void write(const Path& file) const;

 private:
  int columns_;
  Point cellSize_;
  std::vector<std::string> cells_;
};

std::string filledRect(const Rect& rect, const std::string& colour);

}  // namespace quorrel::pack
