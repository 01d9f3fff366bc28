#include "pages/Walk.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "display/OffscreenCanvas.h"
#include "display/TextField.h"
#include "drive/Driver.h"
#include "drive/ItemStrip.h"
#include "drive/Layout.h"
#include "drive/Locator.h"
#include "drive/Script.h"
#include "runtime/LevelClip.h"
#include "runtime/LevelRoot.h"

namespace quorrel {

std::string Walk::itemName(int item, std::string_view language) const {
  if (item < 0 || item >= std::ssize(items) || items[item].empty()) return "#" + std::to_string(item);
  // Some names end in a blank, which a page would show inside its quotes.
  std::string name = file->text(items[item], language);
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::string Walk::title(std::string_view language) const {
  return file->text(titleKey, language);
}

std::string Walk::roomName(int room, std::string_view language) const {
  const auto named = roomNames.find(room);
  return named == roomNames.end() || named->second.empty() ? "" : file->text(named->second, language);
}

bool Walk::nameShared(int item, const std::vector<int>& among) const {
  if (item < 0 || item >= std::ssize(items) || items[item].empty()) return false;
  return std::ranges::any_of(among, [&](int other) {
    return other != item && other >= 0 && other < std::ssize(items) && items[other] == items[item];
  });
}

namespace {

// Sliding a finger counts as holding it still when it ends this close to where it started.
constexpr double kStill = 4;

std::vector<std::string> wordsOf(std::string_view command) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < command.size();) {
    const std::size_t end = std::min(command.find_first_of(" \t", at), command.size());
    if (end > at) words.emplace_back(command.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

int numberOf(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) throw DriveError("'" + word + "' is not a number");
  return value;
}

// Every text that the clip and those inside it show in the language, with what shapes it besides its characters:
// Chinese, Japanese and Korean draw the same characters, other than plain figures and Latin letters, in fonts and
// with line breaks of their own.
std::string textsShown(const Clip& clip, const Language& language) {
  if (!clip.visible() || !clip.present()) return {};
  std::string texts;
  if (clip.textField()) {
    const std::string text = clip.textField()->text(language.label);
    if (text.find_first_not_of(" \n") != text.npos) {
      const std::string_view locale = language.locale;
      const bool plain = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      const bool own = !plain && (locale == "ja" || locale == "ko" || locale.starts_with("zh"));
      texts += std::string(own ? locale : "") + '|' + text + '\n';
    }
  }
  for (const ClipPtr& child : clip.children()) texts += textsShown(*child, language);
  return texts;
}

// A lock whose setting a page says, as the level's document gives it.
struct Lock {
  std::string view, name, prefix, solved;
  Code code;
};

// A figure as it is written, whether the document holds it as a whole number or not.
std::string symbolOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() && value.get<double>() == std::floor(value.get<double>())) {
    return std::to_string(static_cast<long long>(value.get<double>()));
  }
  return value.dump();
}

// The locks whose answer can be told as the player sees it: code wheels and the like that name their faces, and
// keypads. Another kind, or one that leaves its faces to its drawing, is told by its touches alone.
std::vector<Lock> locksOf(const Json& level) {
  std::vector<Lock> locks;
  if (!level.is_object() || !level.contains("views")) return locks;
  for (const auto& [view, spec] : level["views"].items()) {
    if (!spec.is_object() || !spec.contains("objects")) continue;
    for (const Json& object : spec["objects"]) {
      if (!object.is_object()) continue;
      const std::string kind = object.value("kind", "");
      const Json& answer = object.contains("answer") ? object["answer"] : Json();
      if (!object.contains("solved") || answer.is_null()) continue;
      Lock lock{view,
                object.value("name", ""),
                object.value("prefix", kind == "KeypadLock" ? "k" : "N"),
                object.value("solved", ""),
                {}};
      if (kind == "CodeLock" && object.contains("faces") && answer.is_array()) {
        const Json& faces = object["faces"];
        for (const Json& face : answer) {
          const bool numbered = face.is_number();
          const int at = numbered ? static_cast<int>(face.get<double>()) : 0;
          if (numbered && (at != face.get<double>() || at < 1 || at > std::ssize(faces))) break;
          lock.code.symbols.push_back(numbered ? symbolOf(faces[at - 1]) : symbolOf(face));
          lock.code.faces.push_back(at);
        }
        if (lock.code.symbols.size() != answer.size()) continue;
      } else if (kind == "KeypadLock") {
        lock.code.kind = Code::Kind::Keys;
        if (answer.is_string()) {
          for (const char typed : answer.get<std::string>()) lock.code.symbols.emplace_back(1, typed);
        } else {
          for (const Json& key : answer) lock.code.symbols.push_back(symbolOf(key));
        }
      } else {
        continue;
      }
      locks.push_back(std::move(lock));
    }
  }
  return locks;
}

// Whether the clip, or one inside it, shows a text.
bool showsWords(const Clip& clip) {
  if (!clip.visible() || !clip.present()) return false;
  if (clip.textField() && clip.text().find_first_not_of(" \n") != std::string::npos) return true;
  return std::ranges::any_of(clip.children(), [](const ClipPtr& child) { return showsWords(*child); });
}

// The words that a button bears, in each language, where it is one: a short line of text that a page can quote.
std::vector<std::string> wordsOn(const Clip& button) {
  constexpr std::size_t kLongest = 40;
  std::vector<std::string> words;
  std::vector<const TextField*> fields;
  const std::function<void(const Clip&)> collect = [&](const Clip& clip) {
    if (!clip.visible() || !clip.present()) return;
    if (clip.textField() && clip.text().find_first_not_of(" \n") != std::string::npos)
      fields.push_back(clip.textField());
    for (const ClipPtr& child : clip.children()) collect(*child);
  };
  collect(button);
  if (fields.size() != 1) return {};
  for (const Language& language : kLanguages) {
    std::string text = fields.front()->text(language.label);
    std::ranges::replace(text, '\n', ' ');
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty() || (language.label == kLanguages.front().label && text.size() > kLongest)) return {};
    words.push_back(std::move(text));
  }
  return words;
}

// The clip named so at or below `clip`.
Clip* descendant(Clip& clip, std::string_view name) {
  if (clip.name() == name) return &clip;
  for (const ClipPtr& child : clip.children()) {
    if (Clip* found = descendant(*child, name)) return found;
  }
  return nullptr;
}

class Walker {
 public:
  Walker(Driver& driver, double scale, const std::function<void(std::size_t, Stop&)>& over)
      : driver_(driver), canvas_(scale), over_(over) {}

  void play(std::string_view command) {
    const std::vector<std::string> words = wordsOf(command);
    if (words.empty()) return;
    const std::string& name = words.front();
    if (name == "open") return open(command, words);
    if (name == "tap") return tap(command, words);
    if (name == "use") return drop(command, words);
    if (name == "examine") return look(command, words);
    if (name == "press" || name == "move" || name == "release") return slide(command, words);
    if (name == "wait") return wait(command);
    if (name == "back") return back(command);
    run(command);
  }

  Walk finish() {
    closeStop();
    if (driver_.shell().level()) walk_.end = shots();
    return std::move(walk_);
  }

 private:
  struct Seen {
    std::string path;
    Rect bounds;
  };

  void open(std::string_view command, const std::vector<std::string>& words) {
    driver_.run(command);
    if (walk_.file) return;
    walk_.level = numberOf(words.at(1));
    const LevelClip& level = driver_.level();
    walk_.file = level.file;
    walk_.offered = !level.document.walkthrough.empty();
    walk_.titleKey = level.document.title;
    for (const auto& [number, item] : level.document.items) {
      if (number >= std::ssize(walk_.items)) walk_.items.resize(number + 1);
      walk_.items[number] = item.name;
    }
    for (const auto& [name, view] : level.document.views) {
      if (view.skip && view.skip->video > 0) skips_.push_back(&view);
    }
    locks_ = locksOf(walk_.file->level());
  }

  // A path names the object whose place it marks; "X Y" only a place.
  std::pair<Point, Clip*> placeOf(const std::vector<std::string>& words, std::size_t at, bool reached) {
    if (words.size() == at + 2) return {{std::stod(words[at]), std::stod(words[at + 1])}, nullptr};
    Clip& clip = requireVisible(driver_.stage(), words.at(at));
    return {reached ? requirePointReaching(clip) : requirePointOn(clip), &clip};
  }

  void tap(std::string_view command, const std::vector<std::string>& words) {
    const auto [point, clip] = placeOf(words, 1, true);
    bool again = stop_ && !current().gestures.empty() && current().gestures.back().kind == Gesture::Kind::Tap &&
                 current().gestures.back().at == point && lastCommand_ == command;
    // A place touched again after others, as tiles that change places are, is shown anew, with what the touches
    // before have done: one number to a place keeps the picture readable.
    if (stop_ && !again && std::ranges::any_of(current().gestures, [&](const Gesture& gesture) {
          return gesture.kind == Gesture::Kind::Tap && samePlace(gesture.at, point);
        })) {
      closeStop();
    }
    stopFor({clip});
    // A new picture, for a clue that came with the last touch, begins the count again.
    again = again && !current().gestures.empty();
    if (again) {
      ++current().gestures.back().times;
    } else {
      current().gestures.push_back({.kind = Gesture::Kind::Tap, .at = point});
    }
    if (clip) {
      if (!again) current().gestures.back().noun = nounOf(*clip);
      noteSetting(*clip);
      Gesture& gesture = current().gestures.back();
      const bool words = showsWords(*clip);
      gesture.onWords = gesture.onWords || words || onLock(*clip);
      if (words) gesture.button = clip->bounds();
      if (words && gesture.noun.empty() && !again) gesture.words = wordsOn(*clip);
    }
    const std::size_t stop = *stop_;
    const bool onShell = clip && !inLevel(*clip);
    run(command, true);
    // A mark on a panel's close button says what it does, though the button bears no words.
    Gesture& gesture = walk_.stops[stop].gestures.back();
    if (onShell && gesture.leads == Gesture::Leads::Nowhere && gesture.noun.empty() && gesture.words.empty() &&
        !findVisible(driver_.stage(), words.at(1))) {
      gesture.leads = Gesture::Leads::Shut;
    }
  }

  bool inLevel(const Clip& clip) {
    const LevelRoot* level = driver_.shell().level();
    const Clip* root = level ? level->clip().get() : nullptr;
    for (const Clip* at = &clip; at; at = at->parent()) {
      if (at == root) return true;
    }
    return false;
  }

  // The first touch on a lock in this visit to its view: where the page says what to set it to.
  void noteSetting(Clip& touched) {
    for (std::size_t i = 0; i < locks_.size(); ++i) {
      const Lock& lock = locks_[i];
      if (lock.view != current().view || begun_.contains(i)) continue;
      for (Clip* at = &touched; at; at = at->parent()) {
        if (at->name() == lock.name)
          begun_[i] = {*stop_, lock.code.kind != Code::Kind::Faces || turnsThroughFaces(*at, lock)};
      }
    }
  }

  // A keypad's keys bear their characters, and a wheel its face: drawn, where the number must leave them in sight.
  bool onLock(Clip& touched) {
    return std::ranges::any_of(locks_, [&](const Lock& lock) {
      if (lock.view != current().view) return false;
      for (const Clip* at = touched.parent(); at; at = at->parent()) {
        if (at->name() == lock.name) return true;
      }
      return false;
    });
  }

  // What the player calls the thing touched: the noun of the innermost object that it is or lies in, if the level
  // gives that one a noun. A lock's wheel within a safe's door is not the safe.
  std::string nounOf(const Clip& touched) const {
    const LevelDocument& document = driver_.level().document;
    for (const Clip* at = &touched; at; at = at->parent()) {
      const std::string& tag = at->definition().tag;
      const ObjectSpec* object = document.objectTagged(tag);
      if (!object) continue;
      const ViewSpec& view = document.views.find(tag.substr(0, tag.find('/')))->second;
      const auto noun = view.nouns.find(object->name);
      return noun == view.nouns.end() ? "" : noun->second;
    }
    return {};
  }

  // Locks solved by the last command, said where their setting began.
  void noteCodes(const std::vector<bool>& solvedBefore) {
    const LevelClip& level = driver_.level();
    for (std::size_t i = 0; i < locks_.size(); ++i) {
      const auto begun = begun_.find(i);
      if (solvedBefore[i] || !level.state.get(locks_[i].solved) || begun == begun_.end()) continue;
      Code code = locks_[i].code;
      if (!begun->second.second) continue;
      code.clues = clueStops(locks_[i].view + "." + locks_[i].name);
      if (code.clues.size() == 1) code.clueItem = level.document.views.at(walk_.stops[code.clues[0]].view).item;
      walk_.stops[begun->second.first].codes.push_back(std::move(code));
    }
  }

  // The fewest pictures that show every part of a lock's clue, the earliest where two show as much: the picture with
  // all three flowers grown, rather than the one with the first.
  std::vector<std::size_t> clueStops(const std::string& lock) const {
    std::vector<std::size_t> stops;
    const auto clue = clues_.find(lock);
    if (clue == clues_.end()) return stops;
    std::set<std::string> left = clue->second;
    const auto shows = [&](std::size_t stop, const std::string& part) { return shown_[stop].contains({lock, part}); };
    while (!left.empty()) {
      std::size_t best = 0;
      std::ptrdiff_t most = 0;
      for (std::size_t stop = 0; stop < shown_.size(); ++stop) {
        const std::ptrdiff_t count =
            std::ranges::count_if(left, [&](const std::string& part) { return shows(stop, part); });
        if (count > most) std::tie(best, most) = std::pair(stop, count);
      }
      if (most == 0) break;
      stops.push_back(best);
      std::erase_if(left, [&](const std::string& part) { return shows(best, part); });
    }
    std::ranges::sort(stops);
    return stops;
  }

  // Wheels, dials and tiles show one face a state; buttons that are only up or down do not, and are told by their
  // touches.
  static bool turnsThroughFaces(Clip& lock, const Lock& spec) {
    bool upOrDown = true;
    for (std::size_t i = 0; i < spec.code.symbols.size(); ++i) {
      const Clip* piece = descendant(lock, spec.prefix + std::to_string(i + 1));
      if (!piece || piece->stateCount() < spec.code.faces[i]) return false;
      upOrDown = upOrDown && piece->stateCount() == 2;
    }
    return !upOrDown;
  }

  std::vector<bool> locksSolved() {
    std::vector<bool> solved;
    const LevelClip* level = driver_.shell().level() ? &driver_.level() : nullptr;
    for (const Lock& lock : locks_) solved.push_back(level && level->state.get(lock.solved));
    return solved;
  }

  // Where a tap led, as the player sees it.
  void noteLead(const std::string& from) {
    const std::string to = driver_.view();
    Gesture& gesture = current().gestures.back();
    const auto& views = driver_.level().document.views;
    const auto before = views.find(from), after = views.find(to);
    if (to == from || before == views.end() || after == views.end() || gesture.kind != Gesture::Kind::Tap) return;
    if (before->second.back == to || before->second.item) {
      gesture.leads = Gesture::Leads::Back;
    } else if (after->second.isRoom()) {
      gesture.leads = Gesture::Leads::Room;
      gesture.into = roomOf(to);
    } else if (!after->second.back.empty()) {
      gesture.leads = Gesture::Leads::Closer;
      if (!after->second.noun.empty()) gesture.noun = after->second.noun;
    }
  }

  // The clues that the view shows now and that no picture has shown yet.
  std::vector<ClueInSight> cluesUnseen() {
    std::vector<ClueInSight> unseen;
    if (!driver_.shell().level()) return unseen;
    for (ClueInSight& clue : cluesInSight(driver_)) {
      if (!clues_.contains(clue.lock) || !clues_.at(clue.lock).contains(clue.part)) unseen.push_back(std::move(clue));
    }
    return unseen;
  }

  void drop(std::string_view command, const std::vector<std::string>& words) {
    const int item = numberOf(words.at(1));
    const std::string strip = stripShown();
    Clip& slot = scrollToItem(driver_, item);
    const Point from = requirePointReaching(slot);
    const auto [point, clip] = placeOf(words, 2, false);
    stopFor({clip}, &slot);
    const bool scrolled = strip != stripShown();
    if (scrolled) current().gestures.push_back({.kind = Gesture::Kind::Scroll, .item = item, .twin = twin(item)});
    current().gestures.push_back({.kind = Gesture::Kind::Drop,
                                  .at = point,
                                  .from = from,
                                  .item = item,
                                  .fromShown = slotShown(slot),
                                  .twin = !scrolled && twin(item)});
    run(command);
  }

  void look(std::string_view command, const std::vector<std::string>& words) {
    const int item = numberOf(words.at(1));
    const std::string strip = stripShown();
    Clip& slot = scrollToItem(driver_, item);
    const Point at = requirePointReaching(slot);
    stopFor({}, &slot);
    const bool scrolled = strip != stripShown();
    if (scrolled) current().gestures.push_back({.kind = Gesture::Kind::Scroll, .item = item, .twin = twin(item)});
    current().gestures.push_back({.kind = Gesture::Kind::Look,
                                  .at = at,
                                  .item = item,
                                  .fromShown = slotShown(slot),
                                  .twin = !scrolled && twin(item)});
    run(command);
  }

  // Whether another item of its name is in the strip with it.
  bool twin(int item) {
    std::vector<int> held;
    const Json state = driver_.state();
    for (const Json& number : state["items"]) held.push_back(number.get<int>());
    return walk_.nameShared(item, held);
  }

  // A press and a release make one touch: a hold where they meet, a slide where they do not.
  void slide(std::string_view command, const std::vector<std::string>& words) {
    const auto [point, clip] = placeOf(words, 1, words.front() == "press");
    if (words.front() == "press") {
      stopFor({clip});
      pressed_ = point;
      pressedAt_ = driver_.timePlayed();
    } else if (words.front() == "release" && pressed_) {
      const bool still = std::abs(point.x - pressed_->x) < kStill && std::abs(point.y - pressed_->y) < kStill;
      current().gestures.push_back({.kind = still ? Gesture::Kind::Hold : Gesture::Kind::Slide,
                                    .at = point,
                                    .from = *pressed_,
                                    .held = driver_.timePlayed() - pressedAt_});
      pressed_.reset();
    }
    run(command);
  }

  void wait(std::string_view command) {
    if (!pressed_ && stop_) current().gestures.push_back({.kind = Gesture::Kind::Wait});
    run(command);
  }

  void back(std::string_view command) {
    stopFor({});
    current().gestures.push_back({.kind = Gesture::Kind::Back});
    run(command);
  }

  // `takes`: whether what the command brings into the strip is noted on its gesture.
  void run(std::string_view command, bool takes = false) {
    lastCommand_ = command;
    const std::optional<std::size_t> stop = stop_;
    const bool playing = stop_ && driver_.shell().level();
    const Json before = playing ? driver_.state()["items"] : Json();
    const std::vector<bool> solved = locksSolved();
    driver_.run(command);
    if (playing && driver_.shell().level()) {
      const Json after = driver_.state()["items"];
      for (const Json& item : after) {
        if (std::ranges::find(before, item) != before.end()) continue;
        walk_.found.emplace(item.get<int>(), *stop_);
        if (takes) current().gestures.back().took.push_back(item.get<int>());
      }
      // The touch that opens a lock, as the last turn of its wheel, says what it touches, not the view it closes.
      if (takes && locksSolved() == solved) noteLead(current().view);
      noteCodes(solved);
    }
    if (stop_ && driver_.view() != current().view) closeStop();
    notePuzzles(stop);
  }

  void closeStop() {
    if (!stop_) return;
    if (over_) over_(*stop_, current());
    stop_.reset();
  }

  // The room that a view belongs to: itself, or the one that its way back leads to.
  int roomOf(const std::string& view) {
    const auto& views = driver_.level().document.views;
    std::string at = view;
    for (int steps = 0; steps < std::ssize(views); ++steps) {
      const auto found = views.find(at);
      if (found == views.end() || found->second.over) return 0;
      if (found->second.isRoom()) return rooms_.emplace(at, std::ssize(rooms_) + 1).first->second;
      at = found->second.back;
    }
    return 0;
  }

  Stop& current() {
    if (!stop_) throw DriveError("a touch was made before play began");
    return walk_.stops[*stop_];
  }

  // Where everything on the stage stands: the strip has scrolled if this changes while nothing else is done.
  std::string stripShown() {
    std::string places;
    for (Clip* clip : visibleObjects(driver_.stage())) {
      const Rect bounds = clip->bounds();
      places += clip->path() + ' ' + std::to_string(bounds.x) + ' ' + std::to_string(bounds.y) + '\n';
    }
    return places;
  }

  // Whether the picture of the stop under way shows it where it is: it has not moved or come since.
  bool shown(Clip& clip) const {
    const auto seen = seen_.find(&clip);
    const Rect now = clip.bounds();
    return seen != seen_.end() && seen->second.path == clip.path() && seen->second.bounds.x == now.x &&
           seen->second.bounds.y == now.y && seen->second.bounds.w == now.w && seen->second.bounds.h == now.h;
  }

  // The strip's slots stay where they are while items come and go through them.
  bool slotShown(Clip& slot) { return shown(slot) && held_ == driver_.state()["items"]; }

  // Begins a stop unless the one under way shows these, and the item in that slot of the strip if one is given. A
  // clue that a touch has brought into sight since its picture was taken is shown in a new one before the walk goes
  // on, even where the next touch leaves the view.
  void stopFor(std::initializer_list<Clip*> objects, Clip* slot = nullptr) {
    if (stop_ && std::ranges::all_of(objects, [this](Clip* clip) { return !clip || shown(*clip); }) &&
        (!slot || slotShown(*slot)) && cluesUnseen().empty()) {
      return;
    }
    closeStop();
    held_ = driver_.state()["items"];
    seen_.clear();
    for (Clip* clip : visibleObjects(driver_.stage())) seen_[clip] = {clip->path(), clip->bounds()};
    stop_ = walk_.stops.size();
    const std::string view = driver_.view();
    if (walk_.stops.empty() || walk_.stops.back().view != view) begun_.clear();
    const int room = roomOf(view);
    if (room && !walk_.roomNames.contains(room)) walk_.roomNames[room] = driver_.level().document.views.at(view).room;
    walk_.stops.push_back({view, room, shots(), {}, {}});
    // The clues that this picture is the first to show.
    shown_.emplace_back();
    if (driver_.shell().level()) {
      for (const ClueInSight& clue : cluesInSight(driver_)) {
        clues_[clue.lock].insert(clue.part);
        shown_.back().emplace(clue.lock, clue.part);
      }
    }
    lastCommand_.clear();
    openPuzzles();
  }

  // The stage drawn once for each set of languages that show the same texts on it, so that a moment with no words
  // in sight is drawn once: the pictures differ only where the words do.
  Shots shots() {
    Stage& stage = driver_.stage();
    const std::string language = stage.language();
    Shots shots;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      const std::string texts = textsShown(stage.root(), kLanguages[i]);
      const auto same = std::ranges::find(seen, texts);
      shots.of[i] = static_cast<int>(same - seen.begin());
      if (same != seen.end()) continue;
      seen.push_back(texts);
      stage.setLanguage(std::string(kLanguages[i].label));
      stage.draw(canvas_);
      shots.pictures.push_back(canvas_.bitmap());
    }
    stage.setLanguage(language);
    return shots;
  }

  // A puzzle begins with the first stop in its view while its skip is offered, and ends where it is solved.
  void openPuzzles() {
    const LevelClip& level = driver_.level();
    for (const ViewSpec* view : skips_) {
      if (view->name != current().view || level.state.get(view->skip->solves) || open_.contains(view)) continue;
      if (driver_.visible("video" + view->skip->suffix)) open_[view] = {view->skip->video, view->name, *stop_};
    }
  }

  // `stop` is the one in which the last command was made.
  void notePuzzles(std::optional<std::size_t> stop) {
    // A skip that comes during a stop, as an item given makes the puzzle, offers it from that stop on.
    if (stop && stop_ == stop) openPuzzles();
    const LevelClip* level = driver_.shell().level() ? &driver_.level() : nullptr;
    for (auto puzzle = open_.begin(); puzzle != open_.end();) {
      const ViewSpec& view = *puzzle->first;
      if (level && level->state.get(view.skip->solves)) {
        puzzle->second.end = stop.value_or(puzzle->second.first) + 1;
        puzzle->second.solved = shots();
        walk_.puzzles.push_back(std::move(puzzle->second));
        std::erase(skips_, &view);
      } else if (stop_ && current().view == view.name) {
        ++puzzle;
        continue;
      }
      // Solved, or left unsolved, to begin again at the next visit.
      puzzle = open_.erase(puzzle);
    }
  }

  Driver& driver_;
  OffscreenCanvas canvas_;
  const std::function<void(std::size_t, Stop&)>& over_;
  Walk walk_;
  std::map<std::string, int> rooms_;
  std::vector<const ViewSpec*> skips_;
  std::vector<Lock> locks_;
  std::map<std::size_t, std::pair<std::size_t, bool>> begun_;  // by lock: the stop of its first touch, and whether
                                                               // its answer can be told
  // By "view.lock": the parts of its clue that pictures have shown; and by stop, the parts of clues that its
  // picture shows.
  std::map<std::string, std::set<std::string>> clues_;
  std::vector<std::set<std::pair<std::string, std::string>>> shown_;
  std::map<const ViewSpec*, Puzzle> open_;
  std::optional<std::size_t> stop_;
  std::map<Clip*, Seen> seen_;
  Json held_;  // the items in the strip as the stop began
  std::optional<Point> pressed_;
  std::int64_t pressedAt_ = 0;
  std::string lastCommand_;
};

}  // namespace

Walk walk(Driver& driver, std::string_view script, double scale, const std::function<void(std::size_t, Stop&)>& over) {
  Walker walker(driver, scale, over);
  forEachCommand(script, [&](std::string_view command) { walker.play(command); });
  return walker.finish();
}

}  // namespace quorrel
