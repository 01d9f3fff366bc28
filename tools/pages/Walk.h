// A walkthrough as a reader follows it: the stops it makes in each view, each with the picture of that view as the
// reader finds it and the gestures made there, and the puzzles that a video can show solved.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Languages.h"
#include "display/LvxFile.h"
#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace quorrel {

class Driver;

// Two touches this near are made on one place.
inline bool samePlace(Point a, Point b) {
  return std::abs(a.x - b.x) < 6 && std::abs(a.y - b.y) < 6;
}

struct Gesture {
  enum class Kind { Tap, Hold, Slide, Drop, Look, Scroll, Wait, Back };
  Kind kind;
  Point at, from;         // `from`: where a slide or a drop starts
  int item = 0;           // of a drop or a look
  int times = 1;          // of a tap on the same place, one after the other
  bool fromShown = true;  // whether the picture shows the item in the strip where it is taken from
  std::int64_t held = 0;  // milliseconds, of a hold: some things, as a figure in a maze, go on while held
  std::vector<int> took;  // the items that came into the strip by it
};

// One moment of the game in each language: the pictures that differ, and which of them each language sees.
struct Shots {
  std::vector<Bitmap> pictures;
  std::array<int, kLanguages.size()> of{};  // by the language's place in kLanguages
};

struct Stop {
  std::string view;
  int room = 0;  // from 1, in the order in which the rooms are first met; 0 for a view over all the others
  Shots shots;   // as the stop begins; emptied once the stop is over and its pictures are made
  std::vector<Gesture> gestures;
};

struct Puzzle {
  int video = 0;
  std::string view;
  std::size_t first = 0, end = 0;  // the stops that solve it
  Shots solved;
};

struct Walk {
  int level = 0;
  bool offered = true;  // whether the level sells its walkthrough; the tutorials do not
  LvxFilePtr file;
  std::string titleKey;            // the level's name, as its file keeps the text
  std::vector<std::string> items;  // the name of each item number, in English
  std::vector<Stop> stops;
  std::vector<Puzzle> puzzles;
  Shots end;  // once out

  // In the language of that label, as the strip names it.
  std::string itemName(int item, std::string_view language) const;
  std::string title(std::string_view language) const;
};

// Plays the script, taking pictures at `scale` pixels a stage unit. Each stop is given to `over` once its gestures
// are all known, with its place in the walk, to make its pictures of; the pictures may then be let go. Throws
// DriveError where it sticks.
Walk walk(Driver& driver, std::string_view script, double scale,
          const std::function<void(std::size_t, Stop&)>& over = {});

}  // namespace quorrel
