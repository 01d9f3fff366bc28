/*
 * Works out which flags make each part of a lock's clue count as seen. lockClues walks the views'
 * drawings with partsIn, which files a tagged clip under its lock and under the close-up or scene
 * that owns it. It then asks Reachability which flags the lock waits on and which ones the views
 * set, and keeps the overlap. The level is read here as raw JSON, so shapes are tested before use,
 * and what does not fit is passed over without an error.
 */
#include "runtime/document/Clues.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "runtime/document/LevelDocument.h"
#include "runtime/document/Reachability.h"

namespace quorrel {

// A solved picture carries the object's tag with a suffix: "zoom6/lock#solved" loses its last
// seven characters, and its first slash becomes a dot, giving "zoom6.lock". The suffix holds no
// slash, so the index found in the tag still lies inside the shortened text.
std::string lockShownBy(std::string_view tag) {
  if (tag.starts_with(kClueTag)) return std::string(tag.substr(kClueTag.size()));
  constexpr std::string_view kSolved = "#solved";
  const std::size_t slash = tag.find('/');
  if (!tag.ends_with(kSolved) || slash == std::string_view::npos) return "";
  std::string lock(tag.substr(0, tag.size() - kSolved.size()));
  lock[slash] = '.';
  return lock;
}

std::string sceneOf(const Json& level, const std::string& view) {
  const Json& views = level.contains("views") ? level["views"] : Json();
  std::string at = view;
  // The count of views bounds the walk, so ways back that form a loop still end. With zoom7 back
  // to zoom6, and zoom6 back to main1, which has no way back, the answer is main1.
  for (std::size_t steps = 0; steps < views.size(); ++steps) {
    const auto found = views.find(at);
    if (found == views.end() || !found->is_object() || !found->contains("back")) break;
    const Json& back = (*found)["back"];
    if (!back.is_string()) break;
    at = back.get<std::string>();
  }
  return at;
}

std::size_t symbolsOf(const Json& lock) {
  if (!lock.is_object()) return 1;
  const Json* answer = lock.contains("answer") ? &lock["answer"] : nullptr;
  if (!answer && lock.contains("answers") && lock["answers"].is_array() && !lock["answers"].empty() &&
      lock["answers"][0].is_object() && lock["answers"][0].contains("answer")) {
    answer = &lock["answers"][0]["answer"];
  }
  if (!answer) return 1;
  // A text counts its bytes, a list its elements and a number its characters as written, so 4071
  // has four symbols. An empty answer still gives 1, since LockClue::side divides by this count.
  const std::size_t count = answer->is_string()   ? answer->get<std::string>().size()
                            : answer->is_array()  ? answer->size()
                            : answer->is_number() ? answer->dump().size()
                                                  : 1;
  return std::max<std::size_t>(1, count);
}

namespace {

// By lock, the views that draw each part of its clue, by the part's owner.
using Parts = std::map<std::string, std::map<std::string, std::set<std::string>>>;
// The owner is passed by value, so a change made at an object's clip holds for what is drawn
// inside it and not for its siblings. A copy of zoom6/lock in the drawing of main1 files its clue
// under zoom6, with main1 as the view that draws it.
void partsIn(const ClipDefinition& clip, const Json& views, const std::string& view, std::string owner, Parts& into) {
  if (const std::string lock = lockShownBy(clip.tag); !lock.empty()) {
    into[lock][owner].insert(view);
  } else if (const std::string object = objectViewOf(clip.tag); views.contains(object)) {
    owner = object;
  }
  for (const ClipDefinition& child : clip.children) partsIn(child, views, view, owner, into);
}

const Json* lockObject(const Json& level, const std::string& lock) {
  const std::size_t dot = lock.find('.');
  if (dot == std::string::npos || !level.contains("views")) return nullptr;
  const auto view = level["views"].find(lock.substr(0, dot));
  if (view == level["views"].end() || !view->is_object() || !view->contains("objects")) return nullptr;
  const Json& objects = (*view)["objects"];
  // pack writes them as a list, each with its name; a document may still hold a map of them.
  if (objects.is_object()) {
    const auto object = objects.find(lock.substr(dot + 1));
    return object == objects.end() ? nullptr : &*object;
  }
  if (!objects.is_array()) return nullptr;
  for (const Json& object : objects) {
    if (object.is_object() && object.contains("name") && object["name"] == lock.substr(dot + 1)) return &object;
  }
  return nullptr;
}

}  // namespace

std::string objectViewOf(std::string_view tag) {
  const std::size_t slash = tag.find('/');
  if (slash == std::string_view::npos || tag.starts_with(kClueTag) || tag.starts_with('?') ||
      tag.find('#') != std::string_view::npos)
    return "";
  return std::string(tag.substr(0, slash));
}

std::map<std::string, LockClue> lockClues(const LvxFile& file, const Json& level, const Reachability& rules) {
  std::map<std::string, LockClue> clues;
  if (!level.is_object() || !level.contains("views") || !level["views"].is_object()) return clues;
  const Json& views = level["views"];
  Parts parts;
  for (const auto& [view, spec] : views.items()) {
    if (const ClipDefinition* drawing = file.findClass(view))
      partsIn(*drawing, views, view, sceneOf(level, view), parts);
  }
  for (const auto& [lock, owners] : parts) {
    const Json* object = lockObject(level, lock);
    if (!object) continue;
    const std::set<std::string> waits = rules.waitsOn(lock);
    const std::string solved = rules.solvedFlag(lock);
    // What each part counts as: the flags that the close-up whose object draws it sets, or, for a part of a scene (a
    // room's, or an inner view's), those that any view which draws it sets.
    std::map<std::string, std::set<std::string>> seen;
    for (const auto& [owner, drawing] : owners) {
      const bool ofScene = sceneOf(level, owner) == owner;
      std::set<std::string>& flags = seen[owner];
      for (const std::string& view : ofScene ? drawing : std::set<std::string>{owner}) {
        for (const std::string& flag : rules.setsIn(view)) {
          // Solving the lock is no sign that its clue was read, so its solved flag does not count.
          if (waits.contains(flag) && flag != solved) flags.insert(flag);
        }
      }
    }
    // Parts without flags have no say in this. If zoom6 and zoom7 both set {a}, a scene that sets
    // nothing takes {a}; if zoom7 sets {b} instead, the scene stays empty and is left out of the
    // clue's seen.
    std::optional<std::set<std::string>> agreed;
    bool agree = true;
    for (const auto& [owner, flags] : seen) {
      if (flags.empty()) continue;
      if (agreed && *agreed != flags) agree = false;
      agreed = flags;
    }
    LockClue& clue = clues[lock];
    clue.symbols = symbolsOf(*object);
    for (auto& [owner, flags] : seen) {
      if (flags.empty() && agree && agreed && sceneOf(level, owner) == owner) flags = *agreed;
      if (!flags.empty()) clue.seen[owner] = flags;
    }
    if (!level.contains("items") || !level["items"].is_object()) continue;
    for (const auto& [number, item] : level["items"].items()) {
      if (!item.is_object() || !item.contains("view") || !item["view"].is_string()) continue;
      const std::string view = item["view"].get<std::string>();
      // A key that does not start with a number gives 0 and is skipped.
      const int parsed = std::atoi(number.c_str());
      if (parsed > 0 && clue.seen.contains(view)) clue.items[parsed] = view;
    }
  }
  return clues;
}

}  // namespace quorrel
