// What a lock's clue asks of the views that show it: to be drawn large enough to read there, and, once it has been,
// to count as seen by the flags that the lock waits on. pack refuses a clue that can be lost while no other view shows
// it so, and the game sets those flags as soon as a view at rest shows it so: both by the same measure.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "display/LvxFile.h"
#include "platform/Geometry.h"
#include "platform/Json.h"

namespace quorrel {

class Reachability;

// Each symbol of a clue must be drawn this many units of the 800 x 480 stage across, on the smaller side of its box and
// through the camera of the view that shows it, to be read on a phone.
inline constexpr double kLeastSymbolSide = 10;

// Tags the group of a clue's part that draws its symbols, where they fill only a share of it, as a painting's sky: a
// clue that marks no symbol's own box is measured by the box of what that group draws, and one without either by all
// that it draws.
inline constexpr std::string_view kSymbolsTag = "symbols";
// Tags each symbol's own box within that group, so that a clue is measured by its symbols without the gaps between
// them.
inline constexpr std::string_view kSymbolTag = "symbol";

// The lock ("view.object") whose answer a clip with this tag shows: a clue to it, or a picture of it solved. Empty if
// none.
std::string lockShownBy(std::string_view tag);

// The view whose scene a view draws: a close-up draws its room's, however many close-ups lie between; any other view
// draws its own.
std::string sceneOf(const Json& level, const std::string& view);

// The view of an object's tag ("zoom6/lock"), of which a clip of that tag is the object or a copy; empty for others.
std::string objectViewOf(std::string_view tag);

struct LockClue {
  std::size_t symbols = 1;  // of the lock's answer, each of which its clue shows
  // What a part of the clue counts as, by its owner: the close-up whose object draws it, or else the scene (a room,
  // with its close-ups, or an inner view) that draws it. Those are the flags that the lock waits on and that the
  // close-up, or a view of the scene which draws the part, sets by its own steps, as on entry or once a cloth is cut
  // away.
  std::map<std::string, std::set<std::string>> seen;
  // The items whose inner views draw a part of it, by the view: a picture of the item, on offer in a view or held in
  // the strip, shows that part too, where it draws its symbols in a box of their own.
  std::map<int, std::string> items;

  // The side, in units of the stage, of what the least of its symbols gets where they are drawn in that box: the
  // smaller side of the least of their own boxes, where the clue marks each, or else of the square that is each one's
  // share of the box.
  double side(const Rect& box, const std::vector<Rect>& each = {}) const {
    if (each.empty()) return box.empty() ? 0 : std::sqrt(box.w * box.h / static_cast<double>(symbols));
    double least = std::numeric_limits<double>::infinity();
    for (const Rect& symbol : each) least = std::min(least, symbol.empty() ? 0 : std::min(symbol.w, symbol.h));
    return least;
  }
  // Whether a clue whose symbols are drawn so can be read there.
  bool readable(const Rect& box, const std::vector<Rect>& each = {}) const {
    return side(box, each) >= kLeastSymbolSide;
  }
};

// How many symbols a lock's answer has: of its `answer`, or of its first answer of several.
std::size_t symbolsOf(const Json& lock);

// Every lock whose clue some view draws, by "view.object". Where a scene draws the clue and sets none of the flags, it
// counts as the other parts do, so long as they all agree: a clue drawn in parts, each read in a view of its own, does
// not.
std::map<std::string, LockClue> lockClues(const LvxFile& file, const Json& level, const Reachability& rules);

}  // namespace quorrel
