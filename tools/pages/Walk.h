// A walkthrough as a reader follows it: the stops it makes in each view, each with the picture of that view as the
// reader finds it and the gestures made there, and the puzzles that a video can show solved.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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
  // Of a drop, a look or a scroll: whether the page must say which item is meant, as another of its name is in the
  // strip and no line before in the stop has said it.
  bool twin = false;
  bool onWords = false;  // of a tap: what it touches shows words, a character or a face, as a label, a key or a wheel
  Rect button;           // of a tap on a button that bears words: where it stands, which its mark goes round
  // Where a tap leads, as the player sees it: into a room (`into`, the room's number), closer, or back; or, of a tap
  // on a panel of the game around the level that bears no words, that it puts the panel away.
  enum class Leads { Nowhere, Room, Closer, Back, Shut };
  Leads leads = Leads::Nowhere;
  int into = 0;
  // Of a tap: what the player calls the thing touched, or the one that the close-up it leads into looks at, in
  // English; empty where the level names neither.
  std::string noun;
  // Of a tap on a button that the level names no noun for: the words that it bears, by the language's place in
  // kLanguages, as "Next"; empty where it bears none that a page can quote.
  std::vector<std::string> words;
};

// A lock set in a stop: what it is set to, as the player sees its faces or keys, and where the walk showed its clue.
struct Code {
  enum class Kind { Faces, Keys, Dial };
  Kind kind = Kind::Faces;
  std::vector<std::string> symbols;  // the faces' names, or the characters typed
  std::vector<int> faces;            // of wheels and the like: the number of each face, from 1
  // The stops whose pictures first showed its clue, one for each drawing that holds a part of it, in order; empty
  // where the level shows none.
  std::vector<std::size_t> clues;
  int clueItem = 0;  // the item whose inner view shows its clue, if it is in one drawing alone
};

// One moment of the game in each language: the pictures that differ, and which of them each language sees.
struct Shots {
  std::vector<Bitmap> pictures;
  std::array<int, kLanguages.size()> of{};  // by the language's place in kLanguages
  // Once written, by picture: the part of it, in pixels, that differs from the first picture and is all that its file
  // holds, to be shown over the first one; empty where its file holds the whole of it.
  std::vector<Rect> areas;
};

struct Stop {
  std::string view;
  int room = 0;  // from 1, in the order in which the rooms are first met; 0 for a view over all the others
  Shots shots;   // as the stop begins; emptied once the stop is over and its pictures are made
  std::vector<Gesture> gestures;
  std::vector<Code> codes;  // of the locks whose setting begins here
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
  std::string titleKey;                  // the level's name, as its file keeps the text
  std::vector<std::string> items;        // the name of each item number, in English
  std::map<int, std::size_t> found;      // the stop in which each item first came into the strip
  std::map<int, std::string> roomNames;  // by room number, as the file keeps the text, where the level names one
  std::vector<Stop> stops;
  std::vector<Puzzle> puzzles;
  Shots end;  // once out

  // In the language of that label, as the strip names it.
  std::string itemName(int item, std::string_view language) const;
  std::string title(std::string_view language) const;
  // Empty where the level gives the room no name.
  std::string roomName(int room, std::string_view language) const;
  // Whether another of these items has the same name, so that a page must tell them apart.
  bool nameShared(int item, const std::vector<int>& among) const;
};

// Plays the script, taking pictures at `scale` pixels a stage unit. Each stop is given to `over` once its gestures
// are all known, with its place in the walk, to make its pictures of; the pictures may then be let go. Throws
// DriveError where it sticks.
Walk walk(Driver& driver, std::string_view script, double scale,
          const std::function<void(std::size_t, Stop&)>& over = {});

}  // namespace quorrel
