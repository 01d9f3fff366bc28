// Cuts a drawing into clips wherever something is named or moves, and orders pictures of the rest.
// Still transforms go into the pictures, so that every clip works in stage units about its pivot.
#pragma once

#include "pack/Bakery.h"
#include "pack/Node.h"

namespace quorrel::pack {

struct ClassDrawing {
  std::string name;
  Node drawing;
  std::optional<Rect> visible;  // all that can ever be seen of it
  double pixelsPerUnit = kPixelsPerUnit;
};

// Throws PackError.
ClipDefinition slice(ClassDrawing source, Bakery& bakery);

}  // namespace quorrel::pack
