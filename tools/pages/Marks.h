// Draws on a stop's picture where its gestures are made: a ring about each place, with the numbers of the lines that
// touch it on the place itself, and a dotted track where a finger moves.
#pragma once

#include <string>
#include <vector>

#include "pages/Walk.h"

namespace quorrel {

struct Mark {
  Point at;
  std::string label;     // the numbers of the lines, "1" or "2, 5"
  bool onWords = false;  // what is touched there shows words, a character or a lock's face, to be left in sight
  Rect button;           // a button whose words a ring would cross: the mark goes round the whole of it instead
};

// The places that the stop's gestures are made at, in order, and for each touch the index of its place, or -1.
struct Places {
  std::vector<Mark> marks;
  std::vector<int> ofTouch;
  std::vector<std::pair<Point, Point>> tracks;
};

Places placesOf(const Stop& stop);

// The picture with the marks drawn on it, at `scale` pixels a stage unit.
Bitmap marked(const Bitmap& picture, const Places& places, double scale);

}  // namespace quorrel
