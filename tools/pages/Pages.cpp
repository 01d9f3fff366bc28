#include "pages/Pages.h"

#include <webp/encode.h>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "display/Languages.h"
#include "pack/Flatten.h"
#include "pages/Marks.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

// Enough to read the scene by at the pictures' size; they ship with the game.
constexpr float kQuality = 45;
constexpr int kMethod = 6;

constexpr const char* kWalkthroughTitle = "Level {0}: {1}";
constexpr const char* kSolutionTitle = "Level {0}: a puzzle solved";
constexpr const char* kContents = "Contents";
constexpr const char* kRoom = "Room {0}";
constexpr const char* kStart = "Start a new game of this level.";
constexpr const char* kTap = "Tap the place marked {0}.";
constexpr const char* kTapInto = "Tap the place marked {0} to go to {1}.";
constexpr const char* kTapCloser = "Tap the place marked {0} to look closer.";
// Of a thing that the level names, as "Safe".
constexpr const char* kTapNamed = "Tap “{1}” at the place marked {0}.";
constexpr const char* kTapNamedCloser = "Tap “{1}” at the place marked {0} to look closer.";
constexpr const char* kTapsNamed = "Tap “{1}” at the place marked {0}, {2} times.";
constexpr const char* kTapBack = "Tap the place marked {0} to go back.";
constexpr const char* kTapShut = "Tap the place marked {0} to close the panel.";
constexpr const char* kSetFaces = "Set the lock to {0}.";
constexpr const char* kEnter = "Enter {0}.";
constexpr const char* kClueOn = "Its clue is on “{0}”: see picture {1}.";
constexpr const char* kClueAt = "Its clue appears at picture {0}.";
// Of a clue that is in parts, each shown in its own picture, as a lock's first three animals on a painting and the
// last two in a book.
constexpr const char* kCluesAt = "Its clue is in parts: see pictures {0}.";
// A face that has no name of its own, as a rune, by its place among the lock's faces.
constexpr const char* kFace = "face {0}";
constexpr const char* kWhich = "This is the “{0}” from picture {1}.";
// Where the words of the pages name one of the faces of a lock, the catalogues translate its name in this context.
constexpr std::string_view kSymbol = "symbol|";
constexpr const char* kTake = "Take “{0}”: tap the place marked {1}.";
constexpr const char* kTaps = "Tap the place marked {0}, {1} times.";
constexpr const char* kTapsInTurn = "Tap the places marked {0} to {1}, one after the other.";
constexpr const char* kTapsInTurnNamed = "Tap “{2}” at the places marked {0} to {1}, one after the other.";
// Single taps on the same kind of thing, one after the other, that are said in one line.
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

// The number after the stem of a face's name, as "roman3" or "pips5".
std::optional<int> numberAfter(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem) || name.size() == stem.size() || name.size() > stem.size() + 2) return std::nullopt;
  const std::string_view rest = name.substr(stem.size());
  if (!std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(std::string(rest));
}

// A figure or a letter as it is, a numeral as it is written, and a die's face by its number.
std::optional<std::string> spelledOut(const std::string& name) {
  static constexpr const char* kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
  if (name.size() == 1 || std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) {
    return pack::escaped(name);
  }
  if (const auto roman = numberAfter(name, "roman"); roman && *roman >= 1 && *roman <= 10) return kRoman[*roman - 1];
  if (const auto pips = numberAfter(name, "pips")) return std::to_string(*pips);
  return std::nullopt;
}

// A rune has no name that a player would know: it is told by its place among the lock's faces.
bool isRune(const std::string& name) {
  return numberAfter(name, "rune").has_value();
}

// The sound that ends what stands before `end` in a Korean sentence: a syllable's last consonant, a figure as it is
// read (1 as 일, 10 as 십) or a Latin letter by its name, looking past closing quotes and a link's markup. None where
// nothing that is read comes before.
enum class Ending { Vowel, Rieul, Consonant };

std::optional<Ending> endingBefore(std::string_view text, std::size_t end) {
  while (end > 0) {
    if (text[end - 1] == '>') {
      const std::size_t open = text.rfind('<', end - 1);
      if (open == text.npos) return std::nullopt;
      end = open;
    } else if (text.substr(0, end).ends_with("’") || text.substr(0, end).ends_with("”") ||
               text.substr(0, end).ends_with("」")) {
      end -= 3;
    } else if (text[end - 1] == '\'') {
      --end;
    } else {
      break;
    }
  }
  if (end == 0) return std::nullopt;
  const unsigned char last = text[end - 1];
  if (last >= '0' && last <= '9') {
    std::size_t zeros = 0;
    while (zeros < end && text[end - 1 - zeros] == '0') ++zeros;
    if (zeros > 0) return Ending::Consonant;  // 영, 십, 백, 천, 만
    static constexpr Ending kDigits[] = {Ending::Consonant, Ending::Rieul, Ending::Vowel,     Ending::Consonant,
                                         Ending::Vowel,     Ending::Vowel, Ending::Consonant, Ending::Rieul,
                                         Ending::Rieul,     Ending::Vowel};
    return kDigits[last - '0'];
  }
  if ((last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z')) {
    const char letter = static_cast<char>(last | 0x20);
    if (letter == 'l' || letter == 'r') return Ending::Rieul;
    return letter == 'm' || letter == 'n' ? Ending::Consonant : Ending::Vowel;
  }
  // A Hangul syllable is three bytes, U+AC00 to U+D7A3, and its last consonant is its number modulo 28.
  if (end < 3) return std::nullopt;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  if ((byte(end - 3) & 0xF0) != 0xE0) return std::nullopt;
  const char32_t point = ((byte(end - 3) & 0x0F) << 12) | ((byte(end - 2) & 0x3F) << 6) | (byte(end - 1) & 0x3F);
  if (point < 0xAC00 || point > 0xD7A3) return std::nullopt;
  const int final = static_cast<int>(point - 0xAC00) % 28;
  return final == 0 ? Ending::Vowel : final == 8 ? Ending::Rieul : Ending::Consonant;
}

}  // namespace

std::string withParticles(std::string text) {
  struct Particle {
    std::string_view both, afterConsonant, afterVowel;
    bool rieulAsVowel;  // 로 after ㄹ, as after a vowel
  };
  static constexpr Particle kParticles[] = {
      {"을(를)", "을", "를", false}, {"이(가)", "이", "가", false},  {"은(는)", "은", "는", false},
      {"과(와)", "과", "와", false}, {"(으)로", "으로", "로", true},
  };
  for (const Particle& particle : kParticles) {
    for (std::size_t at = 0; (at = text.find(particle.both, at)) != text.npos;) {
      const std::optional<Ending> ending = endingBefore(text, at);
      if (!ending) {
        at += particle.both.size();
        continue;
      }
      const bool vowel = *ending == Ending::Vowel || (*ending == Ending::Rieul && particle.rieulAsVowel);
      const std::string_view chosen = vowel ? particle.afterVowel : particle.afterConsonant;
      text.replace(at, particle.both.size(), chosen);
      at += chosen.size();
    }
  }
  return text;
}

namespace {

class PageWords {
 public:
  PageWords(const pack::Translations& catalogues, const Walk& walk, const Language& language)
      : catalogues_(catalogues),
        walk_(walk),
        language_(language),
        index_(static_cast<std::size_t>(&language - kLanguages.data())) {}

  // The phrase in this language, with {0}, {1} replaced by the arguments. Escaped for a page.
  std::string operator()(const char* phrase, const std::vector<std::string>& arguments = {}) const {
    std::vector<std::string> escaped;
    for (const std::string& argument : arguments) escaped.push_back(pack::escaped(argument));
    return markup(phrase, escaped);
  }

  // The same with arguments that are already a page's markup, as links.
  std::string markup(const char* phrase, const std::vector<std::string>& arguments) const {
    std::string text = pack::escaped(translated(phrase));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const std::string field = "{" + std::to_string(i) + "}";
      for (std::size_t at = 0; (at = text.find(field, at)) != text.npos; at += arguments[i].size()) {
        text.replace(at, field.size(), arguments[i]);
      }
    }
    return language_.locale == "ko" ? withParticles(std::move(text)) : text;
  }

  std::string translated(std::string_view text) const {
    const auto translations = catalogues_.of(std::string(text), "");
    const auto found = translations.find(std::string(language_.label));
    return found == translations.end() ? std::string(pack::keyOf(std::string(text)).english) : found->second;
  }

  // A room by its name, or by its number where it has none.
  std::string room(int number) const {
    const std::string name = walk_.roomName(number, language_.label);
    return name.empty() ? (*this)(kRoom, {std::to_string(number)}) : pack::escaped(name);
  }

  // The stops that the page being written shows, from `first` to before `end`; the others are on the walkthrough's
  // page, if the level has one.
  void showing(std::size_t first, std::size_t end) {
    first_ = first;
    end_ = end;
  }

  // A link to the picture of a stop, by its number: on this page, or on the walkthrough's.
  std::optional<std::string> pictureLink(std::size_t stop) const {
    const std::string number = std::to_string(stop + 1);
    const bool here = stop >= first_ && stop < end_;
    if (!here && !walk_.offered) return std::nullopt;
    const std::string page = here ? "" : "walkthrough." + std::string(language_.locale) + ".html";
    return "<a href=\"" + page + "#picture-" + number + "\">" + number + "</a>";
  }

  // What a lock is set to, and where its clue was, where the walk showed it.
  std::string code(const Code& code) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < code.symbols.size(); ++i) {
      names.push_back(symbol(code.symbols[i], code.faces.empty() ? 0 : code.faces[i]));
    }
    std::string text = markup(code.kind == Code::Kind::Keys ? kEnter : kSetFaces,
                              {code.kind == Code::Kind::Keys ? keys(names) : list(names)});
    std::vector<std::string> clues;
    for (const std::size_t stop : code.clues) {
      if (const std::optional<std::string> link = pictureLink(stop)) clues.push_back(*link);
    }
    if (clues.size() > 1) {
      text += gap() + markup(kCluesAt, {list(clues)});
    } else if (!clues.empty() && code.clueItem) {
      text += gap() + markup(kClueOn, {pack::escaped(item(code.clueItem)), clues.front()});
    } else if (!clues.empty()) {
      text += gap() + markup(kClueAt, {clues.front()});
    }
    return text;
  }

  // Between two sentences: Chinese and Japanese end theirs with a full stop of a character's width, and leave no
  // blank after it.
  std::string gap() const {
    const std::string_view locale = language_.locale;
    return locale == "ja" || locale.starts_with("zh") ? "" : " ";
  }

  // The face of a lock as the player sees it, escaped for a page.
  std::string symbol(const std::string& name, int face) const {
    if (const auto spelled = spelledOut(name)) return *spelled;
    if (isRune(name) && face > 0) return markup(kFace, {std::to_string(face)});
    return pack::escaped(translated(std::string(kSymbol) + name));
  }

  // Whether the catalogues name that face.
  static bool named(const std::string& name, int face) { return !spelledOut(name) && !(isRune(name) && face > 0); }

  // Names, one after the other, as the language lists them.
  std::string list(const std::vector<std::string>& names) const {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : comma()) + name;
    return text;
  }

  std::string comma() const {
    const std::string_view locale = language_.locale;
    return locale == "ja" || locale.starts_with("zh") ? "、" : locale == "ar" ? "، " : ", ";
  }

  // Keys as typed: a word of letters as it is, figures one by one.
  static std::string keys(const std::vector<std::string>& names) {
    const bool word = std::ranges::any_of(names, [](const std::string& name) {
      return std::ranges::any_of(name, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    });
    std::string text;
    for (const std::string& name : names) text += (text.empty() || word ? "" : " ") + name;
    return text;
  }

  std::string item(int number) const { return walk_.itemName(number, language_.label); }
  // What the thing tapped is called: its noun, or else the words on the button, in this language.
  std::string noun(const Gesture& gesture) const {
    if (!gesture.noun.empty()) return translated(gesture.noun);
    return gesture.words.empty() ? "" : gesture.words.at(index_);
  }
  // Names one after the other, each within the marks that the phrase sets around its first field: "«a», «b»" where
  // the phrase says "«{0}»".
  std::string items(const std::vector<int>& numbers, const char* phrase) const {
    static constexpr std::string_view kMarks[] = {"“", "”", "„", "«", "»", "‘", "’", "「", "」", "\""};
    const std::string text = translated(phrase);
    const std::size_t field = text.find("{0}");
    std::size_t open = text.npos, close = text.npos, closeSize = 0;
    for (const std::string_view mark : kMarks) {
      if (field == text.npos) break;
      if (const std::size_t at = text.rfind(mark, field); at != text.npos && (open == text.npos || at > open)) {
        open = at;
      }
      if (const std::size_t at = text.find(mark, field); at != text.npos && at < close) {
        close = at;
        closeSize = mark.size();
      }
    }
    const std::string between =
        open == text.npos || close == text.npos
            ? comma()
            : text.substr(field + 3, close + closeSize - field - 3) + comma() + text.substr(open, field - open);
    std::string names;
    for (const int number : numbers) names += (names.empty() ? "" : between) + item(number);
    return names;
  }

  std::string line(const Gesture& gesture, const std::string& mark) const {
    switch (gesture.kind) {
      case Gesture::Kind::Tap:
        if (!gesture.took.empty()) return (*this)(kTake, {items(gesture.took, kTake), mark});
        if (gesture.times > 1 && !noun(gesture).empty())
          return (*this)(kTapsNamed, {mark, noun(gesture), std::to_string(gesture.times)});
        if (gesture.times > 1) return (*this)(kTaps, {mark, std::to_string(gesture.times)});
        switch (gesture.leads) {
          case Gesture::Leads::Room: return markup(kTapInto, {mark, room(gesture.into)});
          case Gesture::Leads::Closer:
            return noun(gesture).empty() ? (*this)(kTapCloser, {mark})
                                         : (*this)(kTapNamedCloser, {mark, noun(gesture)});
          case Gesture::Leads::Back: return (*this)(kTapBack, {mark});
          case Gesture::Leads::Shut: return (*this)(kTapShut, {mark});
          case Gesture::Leads::Nowhere: break;
        }
        return noun(gesture).empty() ? (*this)(kTap, {mark}) : (*this)(kTapNamed, {mark, noun(gesture)});
      case Gesture::Kind::Hold:
        return gesture.held < kMoment ? (*this)(kHold, {mark}) : (*this)(kHoldFor, {mark, seconds(gesture.held)});
      case Gesture::Kind::Slide: return (*this)(kSlide, {mark});
      case Gesture::Kind::Drop:
        return (*this)(gesture.fromShown ? kDrop : kDropFromStrip, {item(gesture.item), mark}) + which(gesture);
      case Gesture::Kind::Look:
        return (gesture.fromShown ? (*this)(kLook, {item(gesture.item), mark})
                                  : (*this)(kLookInStrip, {item(gesture.item)})) +
               which(gesture);
      case Gesture::Kind::Scroll: return (*this)(kScroll, {item(gesture.item)}) + which(gesture);
      case Gesture::Kind::Wait: return (*this)(kWait);
      case Gesture::Kind::Back: return (*this)(kBack);
    }
    return {};
  }

  const Language& language() const { return language_; }

  // Of an item whose name another in the strip shares: the picture at which it came into the strip.
  std::string which(const Gesture& gesture) const {
    const int number = gesture.item;
    const auto found = walk_.found.find(number);
    if (!gesture.twin || found == walk_.found.end()) return {};
    const std::optional<std::string> link = pictureLink(found->second);
    return link ? gap() + markup(kWhich, {pack::escaped(item(number)), *link}) : "";
  }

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
  std::size_t index_;  // in kLanguages
  std::size_t first_ = 0, end_ = 0;
};

// The first language's picture is NAME.webp, and one that differs from it NAME.LOCALE.webp, after the first language
// that sees it.
std::string pictureName(const std::string& name, const Shots& shots, int picture) {
  if (picture == 0) return name + ".webp";
  const auto first = std::ranges::find(shots.of, picture) - shots.of.begin();
  return name + "." + std::string(kLanguages[first].locale) + ".webp";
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

// A stop's picture is opaque, and is encoded once for the pages that ship with the game: so with the encoder's most
// thorough search, which takes a third more time than a quick one for a thirteenth fewer bytes.
void writePicture(const fs::path& file, const Bitmap& bitmap) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw std::runtime_error("libwebp is of another version");
  config.method = kMethod;
  config.quality = kQuality;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = bitmap.width;
  picture.height = bitmap.height;
  // Only read: the picture owns no memory while it is in ARGB.
  picture.argb = const_cast<std::uint32_t*>(bitmap.pixels.data());
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded = WebPEncode(&config, &picture);
  const std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw std::runtime_error("cannot encode " + file.string());
  write(file, bytes);
}

// Around what differs, so that the edge of a part shown over the first picture falls where both are alike.
constexpr int kAreaMargin = 8;
// A part larger than this share of the picture is not worth a file of its own.
constexpr double kLargestArea = 0.5;

// The box of the pixels in which `picture` differs from `first`, with a margin; empty where none does.
Rect differing(const Bitmap& first, const Bitmap& picture) {
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) == first.at(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  left = std::max(left - kAreaMargin, 0), top = std::max(top - kAreaMargin, 0);
  right = std::min(right + kAreaMargin, picture.width - 1), bottom = std::min(bottom + kAreaMargin, picture.height - 1);
  return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
          static_cast<double>(bottom - top + 1)};
}

Bitmap cropped(const Bitmap& picture, const Rect& area) {
  Bitmap part(static_cast<int>(area.w), static_cast<int>(area.h));
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x)
      part.at(x, y) = picture.at(x + static_cast<int>(area.x), y + static_cast<int>(area.y));
  }
  part.opaque = picture.opaque;
  return part;
}

// Each picture once, with the marks if given: the first one whole, and of each other only the part in which its words
// differ from the first, unless that part is most of it.
void writeShots(const fs::path& folder, const std::string& name, Shots& shots, const Places* places, double scale) {
  std::vector<Bitmap> drawn;
  for (const Bitmap& picture : shots.pictures) drawn.push_back(places ? marked(picture, *places, scale) : picture);
  shots.areas.assign(drawn.size(), {});
  for (std::size_t picture = 0; picture < drawn.size(); ++picture) {
    const Bitmap& bitmap = drawn[picture];
    const Rect area = picture == 0 ? Rect() : differing(drawn[0], bitmap);
    const bool part = !area.empty() && area.w * area.h < kLargestArea * bitmap.width * bitmap.height;
    if (part) shots.areas[picture] = area;
    writePicture(folder / pictureName(name, shots, static_cast<int>(picture)), part ? cropped(bitmap, area) : bitmap);
  }
  shots.pictures.clear();
}

class Page {
 public:
  Page(const PageWords& words, std::size_t place, const std::string& title, double scale)
      : words_(words),
        language_(place),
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
          << "nav ol{columns:2;margin:4px 0}a{color:#e6bd6a}\n"
          << "section{margin:18px 0;padding:8px;background:#2e251e;border:1px solid #a57c38;border-radius:8px}\n"
          << "img{display:block;width:100%;height:auto;aspect-ratio:5/3;border-radius:4px}\n"
          << ".shot{position:relative}.shot .over{position:absolute;aspect-ratio:auto;border-radius:0}\n"
          << ".number{position:absolute;bottom:6px;left:6px;padding:0 7px;border-radius:10px;background:#211a15cc;"
             "color:#e6bd6a;font-size:14px}\n"
          << ".code{font-weight:bold}\n"
          << "ol{margin:8px 0 2px;padding-inline-start:28px}p{margin:8px 4px}\n</style>\n</head>\n<body>\n"
          << "<h1>" << title << "</h1>\n";
  }

  // The rooms in the order in which the walk first comes into them, as a short table of contents, and the heading
  // of each part.
  void contents(const std::vector<std::pair<std::size_t, int>>& parts) {
    html_ << "<nav>\n<h2>" << words_(kContents) << "</h2>\n<ol>\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
      html_ << "<li><a href=\"#part-" << i + 1 << "\">" << words_.room(parts[i].second) << "</a></li>\n";
    }
    html_ << "</ol>\n</nav>\n";
  }

  void heading(std::size_t part, int room) {
    html_ << "<h2 id=\"part-" << part + 1 << "\">" << words_.room(room) << "</h2>\n";
  }

  void paragraph(const std::string& text) { html_ << "<p>" << text << "</p>\n"; }

  void stop(std::size_t index, const Stop& stop) {
    const std::string number = std::to_string(index + 1);
    html_ << "<section id=\"picture-" << number << "\" data-view=\"" << pack::escaped(stop.view) << "\">\n"
          << image(stopName(index), stop.shots, "<span class=\"number\">" + number + "</span>\n");
    for (const Code& code : stop.codes) html_ << "<p class=\"code\">" << words_.code(code) << "</p>\n";
    if (!stop.gestures.empty()) {
      html_ << "<ol>\n";
      const auto single = [&](std::size_t i) {
        return i < stop.gestures.size() && stop.gestures[i].kind == Gesture::Kind::Tap && stop.gestures[i].times == 1 &&
               stop.gestures[i].took.empty();
      };
      // A run of single taps on things of one name, as the keys of a keypad, is one line, which keeps the numbers of
      // the taps that it holds; things of different names, as a door, a box and a door, are each said.
      for (std::size_t i = 0, numbered = 0; i < stop.gestures.size(); ++i) {
        std::size_t last = i;
        while (single(i) && single(last + 1) && stop.gestures[last + 1].noun == stop.gestures[i].noun) ++last;
        if (last < i + kRun - 1) last = i;
        const std::string first = std::to_string(i + 1), end = std::to_string(last + 1);
        const std::string& noun = stop.gestures[i].noun;
        html_ << (i == numbered ? "<li>" : "<li value=\"" + first + "\">")
              << (last == i      ? words_.line(stop.gestures[i], first)
                  : noun.empty() ? words_(kTapsInTurn, {first, end})
                                 : words_(kTapsInTurnNamed, {first, end, words_.translated(noun)}))
              << "</li>\n";
        numbered = i + 1;
        i = last;
      }
      html_ << "</ol>\n";
    }
    html_ << "</section>\n";
  }

  void picture(const std::string& name, const Shots& shots, const std::string& caption) {
    html_ << "<section>\n" << image(name, shots) << "<p>" << caption << "</p>\n</section>\n";
  }

  // At its full size, which a phone's dense screen needs, and as wide as the page; where only a part of it differs
  // from the first language's picture, that part over the first one.
  // `over` is markup that lies on the picture as well.
  std::string image(const std::string& name, const Shots& shots, const std::string& over = {}) const {
    const int picture = shots.of[language_];
    const Rect area = shots.areas.empty() ? Rect() : shots.areas.at(picture);
    const std::string whole = "<img src=\"" + pictureName(name, shots, area.empty() ? picture : 0) + "\" width=\"" +
                              std::to_string(width_) + "\" height=\"" + std::to_string(height_) + "\" alt=\"\">\n";
    if (area.empty()) return over.empty() ? whole : "<div class=\"shot\">\n" + whole + over + "</div>\n";
    const auto share = [](double part, int of) {
      std::ostringstream percent;
      percent.precision(6);
      percent << part * 100 / of << '%';
      return percent.str();
    };
    return "<div class=\"shot\">\n" + whole + "<img src=\"" + pictureName(name, shots, picture) +
           "\" class=\"over\" alt=\"\" style=\"left:" + share(area.x, width_) + ";top:" + share(area.y, height_) +
           ";width:" + share(area.w, width_) + "\">\n" + over + "</div>\n";
  }

  std::string text() const { return html_.str() + "</body>\n</html>\n"; }

 private:
  const PageWords& words_;
  std::size_t language_;
  int width_, height_;
  std::ostringstream html_;
};

}  // namespace

std::vector<std::string> pagePhrases() {
  return {kWalkthroughTitle,
          kSolutionTitle,
          kContents,
          kRoom,
          kStart,
          kTap,
          kTapInto,
          kTapCloser,
          kTapNamed,
          kTapNamedCloser,
          kTapsNamed,
          kTapBack,
          kSetFaces,
          kEnter,
          kClueOn,
          kClueAt,
          kCluesAt,
          kFace,
          kWhich,
          kTake,
          kTaps,
          kTapsInTurn,
          kTapsInTurnNamed,
          kHold,
          kHoldFor,
          kSlide,
          kDrop,
          kDropFromStrip,
          kLook,
          kLookInStrip,
          kScroll,
          kWait,
          kBack,
          kSolved,
          kOut};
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
  // The nouns of the things tapped, which the level's file keeps in English alone.
  for (const Stop& stop : walk.stops) {
    for (const Gesture& gesture : stop.gestures) {
      if (gesture.noun.empty()) continue;
      if (const auto lacking = catalogues.lacking(gesture.noun, ""); !lacking.empty()) {
        throw std::runtime_error("po/" + lacking.front() + ".po lacks the noun \"" + gesture.noun + "\"");
      }
    }
  }
  // The names of the faces that a page tells a lock's setting by.
  for (const Stop& stop : walk.stops) {
    for (const Code& code : stop.codes) {
      for (std::size_t i = 0; i < code.symbols.size(); ++i) {
        const std::string name = std::string(kSymbol) + code.symbols[i];
        if (!PageWords::named(code.symbols[i], code.faces.empty() ? 0 : code.faces[i])) continue;
        if (const auto lacking = catalogues.lacking(name, ""); !lacking.empty()) {
          throw std::runtime_error("po/" + lacking.front() + ".po lacks the face \"" + code.symbols[i] +
                                   "\" (msgctxt \"symbol\")");
        }
      }
    }
  }
  // Only what a page shows.
  std::vector<bool> shown(walk.stops.size(), walk.offered);
  for (const Puzzle& puzzle : walk.puzzles) std::fill(shown.begin() + puzzle.first, shown.begin() + puzzle.end, true);
  for (std::size_t i = 0; i < walk.stops.size(); ++i) {
    if (shown[i]) continue;
    for (std::size_t picture = 0; picture < walk.stops[i].shots.areas.size(); ++picture) {
      fs::remove(folder / pictureName(stopName(i), walk.stops[i].shots, static_cast<int>(picture)));
    }
  }
  if (walk.offered && !walk.end.pictures.empty()) writeShots(folder, "end", walk.end, nullptr, scale);
  for (Puzzle& puzzle : walk.puzzles) {
    writeShots(folder, "solved-" + std::to_string(puzzle.video), puzzle.solved, nullptr, scale);
  }

  // Where the walk comes into a room, first or again: the stop that begins each part, and that room, so that a reader
  // halfway down the page sees where the steps are. A view over all the others belongs to no room and ends no part.
  std::vector<std::pair<std::size_t, int>> parts;
  for (std::size_t i = 0; i < walk.stops.size(); ++i) {
    const int room = walk.stops[i].room;
    if (room && (parts.empty() || parts.back().second != room)) parts.emplace_back(i, room);
  }

  const std::string level = std::to_string(walk.level);
  for (std::size_t l = 0; l < kLanguages.size(); ++l) {
    const Language& language = kLanguages[l];
    PageWords words(catalogues, walk, language);
    const std::string suffix = "." + std::string(language.locale) + ".html";
    if (walk.offered) {
      words.showing(0, walk.stops.size());
      Page guide(words, l, words(kWalkthroughTitle, {level, walk.title(language.label)}), scale);
      guide.paragraph(words(kStart));
      if (parts.size() > 1) guide.contents(parts);
      for (std::size_t i = 0, part = 0; i < walk.stops.size(); ++i) {
        if (parts.size() > 1 && part < parts.size() && parts[part].first == i) {
          guide.heading(part, parts[part].second);
          ++part;
        }
        guide.stop(i, walk.stops[i]);
      }
      guide.picture("end", walk.end, words(kOut));
      write(folder / ("walkthrough" + suffix), guide.text());
    }

    for (const Puzzle& puzzle : walk.puzzles) {
      const std::string video = std::to_string(puzzle.video);
      words.showing(puzzle.first, puzzle.end);
      Page solution(words, l, words(kSolutionTitle, {level}), scale);
      for (std::size_t i = puzzle.first; i < puzzle.end; ++i) {
        solution.stop(i, walk.stops[i]);
      }
      solution.picture("solved-" + video, puzzle.solved, words(kSolved));
      write(folder / ("solution-" + video + suffix), solution.text());
    }
  }
}

}  // namespace quorrel
