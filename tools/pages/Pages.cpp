#include "pages/Pages.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "display/Languages.h"
#include "pack/Flatten.h"
#include "pack/Webp.h"
#include "pages/Marks.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

// Enough to read the scene by at the pictures' size; they ship with the game.
constexpr float kQuality = 45;

constexpr const char* kWalkthroughTitle = "Level {0}: {1}";
constexpr const char* kSolutionTitle = "Level {0}: a puzzle solved";
constexpr const char* kContents = "Contents";
constexpr const char* kRoom = "Room {0}";
constexpr const char* kStart = "Start a new game of this level.";
constexpr const char* kTap = "Tap the place marked {0}.";
constexpr const char* kTake = "Take “{0}”: tap the place marked {1}.";
constexpr const char* kTaps = "Tap the place marked {0}, {1} times.";
constexpr const char* kTapsInTurn = "Tap the places marked {0} to {1}, one after the other.";
// Single taps, one after the other, that are said in one line.
constexpr std::size_t kRun = 3;
constexpr const char* kHold = "Press the place marked {0} and hold it a moment.";
constexpr const char* kHoldFor = "Press the place marked {0} and hold it for {1} seconds.";
// A hold shorter than this is said to be a moment.
constexpr std::int64_t kMoment = 200;
constexpr const char* kSlide = "Press the place marked {0} and slide along the dots.";
constexpr const char* kDrop = "Drag “{0}” from the strip along the dots onto the place marked {1}.";
constexpr const char* kDropFromStrip = "Drag “{0}” from the strip onto the place marked {1}.";
constexpr const char* kLook = "Tap “{0}” in the strip, at the place marked {1}, to look at it closely.";
constexpr const char* kLookInStrip = "Tap “{0}” in the strip to look at it closely.";
constexpr const char* kScroll = "Scroll the strip with its arrows until “{0}” shows.";
constexpr const char* kWait = "Wait a moment.";
constexpr const char* kBack = "Press the back key.";
constexpr const char* kSolved = "The puzzle solved.";
constexpr const char* kOut = "You are out.";

class Words {
 public:
  Words(const pack::Translations& catalogues, const Walk& walk, const Language& language)
      : catalogues_(catalogues), walk_(walk), language_(language) {}

  // The phrase in this language, with {0}, {1} replaced by the arguments. Escaped for a page.
  std::string operator()(const char* phrase, const std::vector<std::string>& arguments = {}) const {
    const auto translations = catalogues_.of(phrase, "");
    const auto translated = translations.find(std::string(language_.label));
    std::string text = translated == translations.end() ? phrase : translated->second;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const std::string field = "{" + std::to_string(i) + "}";
      for (std::size_t at; (at = text.find(field)) != text.npos;) text.replace(at, field.size(), arguments[i]);
    }
    return pack::escaped(text);
  }

  std::string item(int number) const { return walk_.itemName(number, language_.label); }
  std::string items(const std::vector<int>& numbers) const {
    std::string names;
    for (const int number : numbers) names += (names.empty() ? "" : "”, “") + item(number);
    return names;
  }

  std::string line(const Gesture& gesture, const std::string& mark) const {
    switch (gesture.kind) {
      case Gesture::Kind::Tap:
        if (!gesture.took.empty()) return (*this)(kTake, {items(gesture.took), mark});
        return gesture.times == 1 ? (*this)(kTap, {mark}) : (*this)(kTaps, {mark, std::to_string(gesture.times)});
      case Gesture::Kind::Hold:
        return gesture.held < kMoment ? (*this)(kHold, {mark}) : (*this)(kHoldFor, {mark, seconds(gesture.held)});
      case Gesture::Kind::Slide: return (*this)(kSlide, {mark});
      case Gesture::Kind::Drop: return (*this)(gesture.fromShown ? kDrop : kDropFromStrip, {item(gesture.item), mark});
      case Gesture::Kind::Look:
        return gesture.fromShown ? (*this)(kLook, {item(gesture.item), mark})
                                 : (*this)(kLookInStrip, {item(gesture.item)});
      case Gesture::Kind::Scroll: return (*this)(kScroll, {item(gesture.item)});
      case Gesture::Kind::Wait: return (*this)(kWait);
      case Gesture::Kind::Back: return (*this)(kBack);
    }
    return {};
  }

  const Language& language() const { return language_; }

  // To a tenth, with the decimal sign of the language.
  std::string seconds(std::int64_t milliseconds) const {
    static constexpr std::string_view kCommas[] = {"da", "de", "el", "es", "fr", "it", "nl",
                                                   "pl", "pt", "ru", "sv", "tr", "vi"};
    const std::int64_t tenths = (milliseconds + 50) / 100;
    const bool comma = std::ranges::find(kCommas, language_.locale) != std::end(kCommas);
    return std::to_string(tenths / 10) + (comma ? "," : ".") + std::to_string(tenths % 10);
  }

 private:
  const pack::Translations& catalogues_;
  const Walk& walk_;
  const Language& language_;
};

// A picture that every language sees alike is NAME.webp; one that differs is NAME.LOCALE.webp, after the first
// language that sees it.
std::string pictureName(const std::string& name, const Shots& shots, std::size_t language) {
  const auto first = std::ranges::find(shots.of, shots.of[language]) - shots.of.begin();
  const bool shared = std::ranges::all_of(shots.of, [&](int picture) { return picture == shots.of[0]; });
  return name + (shared ? "" : "." + std::string(kLanguages[first].locale)) + ".webp";
}

std::string stopName(std::size_t stop) {
  const std::string number = std::to_string(stop + 1);
  return "walk-" + std::string(number.size() < 2 ? "0" : "") + number;
}

void write(const fs::path& file, const std::string& bytes) {
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void writePicture(const fs::path& file, const Bitmap& bitmap) {
  write(file, pack::lossyWebp(bitmap.pixels, bitmap.width, bitmap.height, kQuality));
}

// Each picture once, under the name of the first language that sees it, with the marks if given.
void writeShots(const fs::path& folder, const std::string& name, Shots& shots, const Places* places, double scale) {
  for (std::size_t language = 0; language < kLanguages.size(); ++language) {
    const int picture = shots.of[language];
    if (std::ranges::find(shots.of, picture) - shots.of.begin() != static_cast<std::ptrdiff_t>(language)) continue;
    const Bitmap& bitmap = shots.pictures.at(picture);
    writePicture(folder / pictureName(name, shots, language), places ? marked(bitmap, *places, scale) : bitmap);
  }
  shots.pictures.clear();
}

class Page {
 public:
  Page(const Words& words, const std::string& title, double scale)
      : words_(words),
        width_(static_cast<int>(std::lround(kStageWidth * scale))),
        height_(static_cast<int>(std::lround(kStageHeight * scale))) {
    const Language& language = words.language();
    html_ << "<!DOCTYPE html>\n<html lang=\"" << language.locale << "\""
          << (language.label == "arabic" ? " dir=\"rtl\"" : "") << ">\n<head>\n<meta charset=\"utf-8\">\n"
          << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" << title
          << "</title>\n<style>\n"
          << "body{margin:0 auto;max-width:640px;padding:12px;background:#211a15;color:#f5ebd7;"
             "font:17px/1.45 sans-serif}\n"
          << "h1{font-size:22px;color:#e6bd6a;border-bottom:2px solid #a57c38;padding-bottom:6px}\n"
          << "h2{font-size:19px;color:#e6bd6a;margin:26px 4px 0}\n"
          << "nav ol{columns:2;margin:4px 0}nav a{color:#e6bd6a}\n"
          << "section{margin:18px 0;padding:8px;background:#2e251e;border:1px solid #a57c38;border-radius:8px}\n"
          << "img{display:block;width:100%;height:auto;aspect-ratio:5/3;border-radius:4px}\n"
          << "ol{margin:8px 0 2px;padding-inline-start:28px}p{margin:8px 4px}\n</style>\n</head>\n<body>\n"
          << "<h1>" << title << "</h1>\n";
  }

  // The rooms in the order in which the walk first comes into them, as a short table of contents, and the heading
  // of each part.
  void contents(const std::vector<std::pair<std::size_t, int>>& parts) {
    html_ << "<nav>\n<h2>" << words_(kContents) << "</h2>\n<ol>\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
      html_ << "<li><a href=\"#part-" << i + 1 << "\">" << words_(kRoom, {std::to_string(parts[i].second)})
            << "</a></li>\n";
    }
    html_ << "</ol>\n</nav>\n";
  }

  void heading(std::size_t part, int room) {
    html_ << "<h2 id=\"part-" << part + 1 << "\">" << words_(kRoom, {std::to_string(room)}) << "</h2>\n";
  }

  void paragraph(const std::string& text) { html_ << "<p>" << text << "</p>\n"; }

  void stop(const std::string& picture, const Stop& stop) {
    html_ << "<section data-view=\"" << pack::escaped(stop.view) << "\">\n" << image(picture);
    if (!stop.gestures.empty()) {
      html_ << "<ol>\n";
      const auto single = [&](std::size_t i) {
        return i < stop.gestures.size() && stop.gestures[i].kind == Gesture::Kind::Tap && stop.gestures[i].times == 1 &&
               stop.gestures[i].took.empty();
      };
      // A run of single taps, as on a keypad, is one line, which keeps the numbers of the taps that it holds.
      for (std::size_t i = 0, numbered = 0; i < stop.gestures.size(); ++i) {
        std::size_t last = i;
        while (single(i) && single(last + 1)) ++last;
        if (last < i + kRun - 1) last = i;
        const std::string first = std::to_string(i + 1);
        html_ << (i == numbered ? "<li>" : "<li value=\"" + first + "\">")
              << (last > i ? words_(kTapsInTurn, {first, std::to_string(last + 1)})
                           : words_.line(stop.gestures[i], first))
              << "</li>\n";
        numbered = i + 1;
        i = last;
      }
      html_ << "</ol>\n";
    }
    html_ << "</section>\n";
  }

  void picture(const std::string& picture, const std::string& caption) {
    html_ << "<section>\n" << image(picture) << "<p>" << caption << "</p>\n</section>\n";
  }

  // At its full size, which a phone's dense screen needs, and as wide as the page.
  std::string image(const std::string& picture) const {
    return "<img src=\"" + picture + "\" width=\"" + std::to_string(width_) + "\" height=\"" + std::to_string(height_) +
           "\" alt=\"\">\n";
  }

  std::string text() const { return html_.str() + "</body>\n</html>\n"; }

 private:
  const Words& words_;
  int width_, height_;
  std::ostringstream html_;
};

}  // namespace

std::vector<std::string> pagePhrases() {
  return {kWalkthroughTitle, kSolutionTitle, kContents, kRoom,   kStart, kTap,           kTake, kTaps,
          kTapsInTurn,       kHold,          kHoldFor,  kSlide,  kDrop,  kDropFromStrip, kLook, kLookInStrip,
          kScroll,           kWait,          kBack,     kSolved, kOut};
}

void requirePhrases(const pack::Translations& catalogues) {
  for (const std::string& phrase : pagePhrases()) {
    if (const auto lacking = catalogues.lacking(phrase, ""); !lacking.empty()) {
      throw std::runtime_error("po/" + lacking.front() + ".po lacks \"" + phrase + "\"");
    }
  }
}

void writeStopPictures(const fs::path& folder, std::size_t index, Stop& stop, double scale) {
  const Places places = placesOf(stop);
  writeShots(folder, stopName(index), stop.shots, &places, scale);
}

void writePages(Walk& walk, const pack::Translations& catalogues, const fs::path& folder, double scale) {
  requirePhrases(catalogues);
  // Only what a page shows.
  std::vector<bool> shown(walk.stops.size(), walk.offered);
  for (const Puzzle& puzzle : walk.puzzles) std::fill(shown.begin() + puzzle.first, shown.begin() + puzzle.end, true);
  for (std::size_t i = 0; i < walk.stops.size(); ++i) {
    if (shown[i]) continue;
    for (std::size_t language = 0; language < kLanguages.size(); ++language) {
      fs::remove(folder / pictureName(stopName(i), walk.stops[i].shots, language));
    }
  }
  if (walk.offered && !walk.end.pictures.empty()) writeShots(folder, "end", walk.end, nullptr, scale);
  for (Puzzle& puzzle : walk.puzzles) {
    writeShots(folder, "solved-" + std::to_string(puzzle.video), puzzle.solved, nullptr, scale);
  }

  // Where the walk first comes into each room: the stop that begins each part, and that room. Going back to a room
  // met before stays in the part under way, which keeps the parts as few as the rooms.
  std::vector<std::pair<std::size_t, int>> parts;
  for (std::size_t i = 0; i < walk.stops.size(); ++i) {
    const int room = walk.stops[i].room;
    if (room > std::ssize(parts)) parts.emplace_back(i, room);
  }

  const std::string level = std::to_string(walk.level);
  for (std::size_t l = 0; l < kLanguages.size(); ++l) {
    const Language& language = kLanguages[l];
    const Words words(catalogues, walk, language);
    const std::string suffix = "." + std::string(language.locale) + ".html";
    if (walk.offered) {
      Page guide(words, words(kWalkthroughTitle, {level, walk.title(language.label)}), scale);
      guide.paragraph(words(kStart));
      if (parts.size() > 1) guide.contents(parts);
      for (std::size_t i = 0, part = 0; i < walk.stops.size(); ++i) {
        if (parts.size() > 1 && part < parts.size() && parts[part].first == i) {
          guide.heading(part, parts[part].second);
          ++part;
        }
        guide.stop(pictureName(stopName(i), walk.stops[i].shots, l), walk.stops[i]);
      }
      guide.picture(pictureName("end", walk.end, l), words(kOut));
      write(folder / ("walkthrough" + suffix), guide.text());
    }

    for (const Puzzle& puzzle : walk.puzzles) {
      const std::string video = std::to_string(puzzle.video);
      Page solution(words, words(kSolutionTitle, {level}), scale);
      for (std::size_t i = puzzle.first; i < puzzle.end; ++i) {
        solution.stop(pictureName(stopName(i), walk.stops[i].shots, l), walk.stops[i]);
      }
      solution.picture(pictureName("solved-" + video, puzzle.solved, l), words(kSolved));
      write(folder / ("solution-" + video + suffix), solution.text());
    }
  }
}

}  // namespace quorrel
