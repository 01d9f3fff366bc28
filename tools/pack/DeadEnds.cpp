#include "pack/DeadEnds.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "display/Motion.h"
#include "runtime/document/Clues.h"
#include "runtime/document/LevelDocument.h"
#include "runtime/document/Reachability.h"
#include "runtime/document/Words.h"

namespace quorrel::pack {

namespace {

std::string listed(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string bracketed(const std::string& condition) {
  return "(" + condition + ")";
}

constexpr Rect kSceneArea{0, 0, 720, 480};  // the stage but the strip

// The box that a clip's pictures cover, in the coordinates of its parent; and the box of its symbols, if it is a clue's
// part that marks them, with each symbol's own where it marks those. A touch's area draws nothing.
struct Drawn {
  Rect all, symbols;
  std::vector<Rect> each;
};
Drawn drawnBy(const ClipDefinition& clip) {
  Drawn drawn{clip.picture ? clip.picture->rect : Rect{}, {}, {}};
  for (const ClipDefinition& child : clip.children) {
    Drawn inner = drawnBy(child);
    drawn.all = drawn.all.united(inner.all);
    const Rect marked =
        child.tag == kSymbolsTag && child.area ? transformOf(child.pose).apply(*child.area) : inner.symbols;
    drawn.symbols = drawn.symbols.united(marked);
    if (child.tag == kSymbolTag && child.area) inner.each.push_back(transformOf(child.pose).apply(*child.area));
    drawn.each.insert(drawn.each.end(), inner.each.begin(), inner.each.end());
  }
  const Transform pose = transformOf(clip.pose);
  const auto placed = [&](Rect box) {
    return box.empty() ? box : pose.apply(clip.mask ? box.intersected(*clip.mask) : box);
  };
  for (Rect& box : drawn.each) box = placed(box);
  return {placed(drawn.all), placed(drawn.symbols), std::move(drawn.each)};
}

// The locks whose clues each view shows whole, or nearly, by the view, with the side of the stage's square that the
// least of their symbols gets there at most (`LockClue::side`): a close-up draws the whole room, of which its camera
// shows a part, and a clue that lies outside that part, or is cut by its edge, is not read there.
using ShownClues = std::map<std::string, std::map<std::string, double>>;
ShownClues cluesByView(const LvxFile& file, const Json& level, const std::map<std::string, LockClue>& locks) {
  ShownClues clues;
  const std::function<void(const ClipDefinition&, const Transform&, Rect, std::map<std::string, double>&)> gather =
      [&](const ClipDefinition& clip, const Transform& above, Rect sight, std::map<std::string, double>& into) {
        const Transform toStage = above * transformOf(clip.pose);
        if (clip.mask) sight = sight.intersected(toStage.apply(*clip.mask));
        if (sight.empty()) return;
        // A picture of a lock solved, as a free roll's, tells its answer as a clue does.
        if (const std::string lock = lockShownBy(clip.tag); !lock.empty()) {
          const Drawn drawn = drawnBy(clip);
          constexpr double kMostCut = 0.1;
          const Rect whole = above.apply(drawn.all), shown = whole.intersected(sight);
          if (!shown.empty() && shown.w * shown.h >= (1 - kMostCut) * whole.w * whole.h) {
            const Rect symbols = drawn.symbols.empty() ? shown : above.apply(drawn.symbols).intersected(sight);
            std::vector<Rect> each;
            for (const Rect& symbol : drawn.each) each.push_back(above.apply(symbol).intersected(sight));
            const auto known = locks.find(lock);
            const double side = (known == locks.end() ? LockClue{} : known->second).side(symbols, each);
            double& most = into[lock];
            most = std::max(most, side);
          }
        }
        for (const ClipDefinition& child : clip.children) gather(child, toStage, sight, into);
      };
  const auto textOf = [](const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); };
  for (const auto& [name, view] : level["views"].items()) {
    if (const ClipDefinition* drawing = file.findClass(name)) gather(*drawing, Transform{}, kSceneArea, clues[name]);
    // A roll that is free shows its picture, or its note's, as often as the player opens it; a paid one is bought help.
    const Json& rolls = view.is_object() && view.contains("roll") ? view["roll"] : Json();
    for (const Json& roll : rolls.is_array() ? rolls : Json::array({rolls})) {
      if (!roll.is_object() || (roll.contains("paid") && roll["paid"] == true)) continue;
      Json picture = roll.contains("picture") ? roll["picture"] : Json();
      if (roll.contains("note") && level.contains("notes")) {
        const Json& notes = level["notes"];
        const auto note = notes.find(textOf(roll["note"]));
        if (note != notes.end() && note->is_object() && note->contains("picture")) picture = (*note)["picture"];
      }
      const ClipDefinition* drawn = picture.is_string() ? file.findClass(picture.get<std::string>()) : nullptr;
      if (drawn) gather(*drawn, Transform{}, Rect{-1e6, -1e6, 2e6, 2e6}, clues[name]);
    }
  }
  return clues;
}

std::map<std::string, std::set<std::string>> locksOf(const ShownClues& shown) {
  std::map<std::string, std::set<std::string>> locks;
  for (const auto& [view, clues] : shown) {
    for (const auto& [lock, side] : clues) locks[view].insert(lock);
  }
  return locks;
}

class Checks {
 public:
  Checks(const LvxFile& file, const Json& level)
      : document_(file, level),
        reach_(file, level),
        root_(level, "/level"),
        shown_(cluesByView(file, level, document_.clues)),
        clues_(locksOf(shown_)),
        fresh_(reach_.reach(newGame())) {}

  void run() {
    uses();
    waysOut();
    hiding();
    for (const auto& [name, view] : root_["views"].entries()) hintRows(view["hints"], contextOf(name));
    for (const auto& [flag, rows] : root_["needs"].entries()) hintRows(rows, {"not " + flag});
  }

 private:
  // A use that takes its item and sets a flag that no line reads has used the item up for nothing when it runs no
  // steps, or when its steps only say something or play a sound while another rule still needs the item: a key tried
  // on the wrong door that answers "It is locked" and takes the key that the right door wants.
  void uses() {
    // The document's own list of the flags read counts each use's flag as read by the use.
    std::set<std::string> read = reach_.flagsRead();
    const auto reads = [&](const Field& condition) {
      if (condition) read.merge(reach_.flagsIn(condition.text()));
    };
    for (const Field& milestone : root_["meter"]["milestones"].list()) reads(milestone);
    for (const auto& [name, guard] : root_["guards"].entries()) reads(guard);
    for (const auto& [number, item] : root_["items"].entries()) {
      reads(item["spent"]);
      for (const Field& look : item["becomes"].list()) reads(look["if"]);
    }
    for (const auto& [tag, condition] : document_.whens) read.merge(reach_.flagsIn(tag.substr(1)));
    const std::vector<Field> uses = root_["uses"].list();
    const std::set<int> asked = reach_.itemsAsked();
    for (const Field& use : uses) {
      if (use["keep"]) continue;
      const std::string flag = use["sets"].text(), item = use["item"].text();
      if (read.contains(flag)) continue;
      if (!use["then"]) {
        use["sets"].fail("this use takes item " + item + " away and sets \"" + flag +
                         "\", which nothing reads, and runs nothing: the item is lost for nothing");
      }
      std::set<std::string> visiting;
      if (!onlyTells(use["then"], visiting)) continue;
      // Another use still needs the item unless this one can come to pass only once that one has.
      std::string needed;
      for (const Field& other : uses) {
        if (&other == &use || other["item"].text() != item) continue;
        if (use["if"] && !reach_.possible(use["if"].text(), without(other["sets"].text())).canBeTrue) continue;
        needed = "the use of it on " + other["on"].text() + " in " + other["view"].text();
        break;
      }
      if (needed.empty() && std::ranges::any_of(asked, [&](int each) { return std::to_string(each) == item; })) {
        needed = "a condition that asks whether it is held";
      }
      if (needed.empty()) continue;
      use["sets"].fail("this use takes item " + item + " away, sets \"" + flag +
                       "\", which nothing reads, and only says something or plays a sound, while " + needed +
                       " still needs the item: it is lost for nothing");
    }
  }

  // Whether steps only say a line or play a sound, whatever their conditions and delays, and so change nothing that
  // a later move can meet.
  bool onlyTells(const Field& steps, std::set<std::string>& visiting) const {
    for (const Field& line : steps.list()) {
      if (line.isMap()) {
        for (const auto& [head, body] : line.entries()) {
          if (!onlyTells(body, visiting)) return false;
        }
        continue;
      }
      Words words(line.text(), line);
      const std::string verb = words.take();
      if (verb == "do") {
        const std::string list = words.take();
        if (!visiting.insert(list).second) continue;
        if (!onlyTells(root_["lists"][list], visiting)) return false;
      } else if (verb != "say" && verb != "sound" && verb != "gamesound") {
        return false;
      }
    }
    return true;
  }

  // A view that a touch leads into must lead out again. An inner view is closed, and the title, the tour and the end
  // are the runtime's.
  void waysOut() {
    std::set<std::string> inner;
    for (const auto& [number, item] : root_["items"].entries()) {
      if (item["view"]) inner.insert(item["view"].text());
    }
    for (const auto& [name, view] : root_["views"].entries()) {
      if (inner.contains(name) || view["over"] || reach_.newGame().shown.contains(name)) continue;
      if (name == "start" || name == "inst" || name == "cong" || name == "final") continue;
      const Reachability::Ways ways = reach_.waysInto(name);
      if (ways.from.empty() || reach_.leadsOut(name)) continue;
      view.fail("the view " + name + ", which " + *ways.from.begin() +
                " leads into, has no way out: no `back`, no arrow, and nothing in it that leads to another view");
    }
  }

  // Whatever a view still holds must stay within reach: an item still to be taken, or a clue still to be read for a
  // lock not yet solved. Asked of a game that never takes the item, or never solves the lock.
  void hiding() {
    const Reachability::Start start = newGame();
    // An item offered in several views may still be taken in another.
    std::map<int, int> offers;
    for (const auto& [name, view] : root_["views"].entries()) {
      for (const auto& [item, flag] : reach_.offeredIn(name)) ++offers[item];
    }
    for (const auto& [name, view] : root_["views"].entries()) {
      const Field hidden = view["hidden"];
      if (!hidden) continue;
      for (const auto& [item, flag] : offeredWithin(name)) {
        if (offers[item] == 1 && hideable(hidden.text(), start, flag)) {
          hidden.fail("the view can be hidden while item " + std::to_string(item) + " (\"" + flag +
                      "\") is still to be taken in it");
        }
      }
    }
    std::map<std::string, std::map<std::string, double>> clueViews;  // by lock, its least symbol's side in each view
    for (const auto& [view, locks] : shown_) {
      for (const auto& [lock, side] : locks) clueViews[lock][view] = side;
    }
    for (const auto& [lock, shown] : clueViews) {
      const std::string solved = reach_.solvedFlag(lock);
      if (solved.empty()) continue;
      // A view that draws one of the clue's symbols in a box of the stage less than ten points on its smaller side,
      // through its camera, shows it too small to read on a phone. One that shows it smaller than a close-up does, but
      // larger than that, still shows it: figures and shapes of a dozen points or so read well in a room.
      std::set<std::string> views;
      for (const auto& [view, side] : shown) {
        if (side >= kLeastSymbolSide) views.insert(view);
      }
      // A clue shown in several views is lost only once each of them can be shut.
      // Named where the view that shows it largest is shut.
      std::vector<std::pair<double, Shut>> shut;
      for (const std::string& view : views) {
        std::set<std::string> visiting;
        std::optional<Shut> each = shutFor(view, solved, visiting);
        if (!each) break;
        shut.emplace_back(shown.at(view), std::move(*each));
      }
      if (shut.size() != views.size() || shut.empty()) continue;
      const Shut& first = std::ranges::max_element(shut, {}, [](const auto& each) { return each.first; })->second;
      first.where.fail(first.why + " while " + first.drawing + " the clue to " + lock +
                       ", which may be unread or forgotten, and that lock is unsolved (\"" + solved + "\")");
    }
  }

  // How a view can be shut for good: the line that does it, what it does, and what draws the clue there.
  struct Shut {
    Field where;
    std::string why, drawing;
  };

  // How the view can be shut for good in a game that never sets `never`: by its own `hidden`, by its item leaving
  // the strip, or by every view that leads into it being shut; nothing if it stays within reach.
  std::optional<Shut> shutFor(const std::string& view, const std::string& never, std::set<std::string>& visiting) {
    if (!visiting.insert(view).second) return std::nullopt;
    const Field field = root_["views"][view];
    if (const Field hidden = field["hidden"]; hidden && hideable(hidden.text(), newGame(), never)) {
      return Shut{hidden, "the view can be hidden", "it draws"};
    }
    // An inner view is lost once every item that opens it can leave the strip.
    std::vector<Shut> items;
    for (const auto& [number, item] : root_["items"].entries()) {
      if (!item["view"] || item["view"].text() != view) continue;
      std::optional<Shut> gone = letGo(std::stoi(number), item, never);
      if (!gone) return std::nullopt;
      gone->drawing = "its inner view " + view + " draws";
      items.push_back(std::move(*gone));
    }
    if (!items.empty()) return items.front();
    if (reach_.newGame().shown.contains(view) || field["over"]) return std::nullopt;
    const Reachability::Ways ways = reach_.waysInto(view);
    std::set<std::string> from = ways.from;
    if (const Field back = field["back"]) from.insert(back.text());
    if (ways.byStep || from.empty()) return std::nullopt;
    std::optional<Shut> first;
    for (const std::string& way : from) {
      std::optional<Shut> each = shutFor(way, never, visiting);
      if (!each) return std::nullopt;
      if (!first) first = std::move(each);
    }
    first->drawing = view + ", under it, draws";
    return first;
  }

  // How the item can leave the strip for good, where no rule gives it again: by its `spent`, a `remove` step or a use
  // that keeps nothing, in a game that never sets `never`.
  std::optional<Shut> letGo(int item, const Field& field, const std::string& never) {
    if (gives(item) > 1) return std::nullopt;
    const std::string name = "item " + std::to_string(item);
    if (const Field spent = field["spent"]; spent && hideable(spent.text(), newGame(), never)) {
      return Shut{spent, name + " can be spent", ""};
    }
    const Reachability::Had& had = without(never);
    if (!had.canLetGo(item)) return std::nullopt;
    for (const Field& use : root_["uses"].list()) {
      if (use["item"].text() == std::to_string(item) && !use["keep"])
        return Shut{use["sets"], name + " can be used up", ""};
    }
    if (const std::optional<Field> step = stepAt(root_, "remove " + std::to_string(item), never)) {
      return Shut{*step, name + " can be taken from the strip", ""};
    }
    return std::nullopt;
  }

  // The first step of the document that reads as `line`, but in the steps of a puzzle that sets `never`.
  static std::optional<Field> stepAt(const Field& field, const std::string& line, const std::string& never) {
    if (field.isText() && field.text() == line) return field;
    std::vector<Field> inner;
    if (field.isMap()) {
      const bool solves = field["solved"].isText() && field["solved"].text() == never;
      for (auto& [key, value] : field.entries()) {
        if (!solves || key != "then") inner.push_back(value);
      }
    } else if (field.isList()) {
      inner = field.list();
    }
    for (const Field& each : inner) {
      if (std::optional<Field> found = stepAt(each, line, never)) return found;
    }
    return std::nullopt;
  }

  // How many pick-ups and `give` steps can put the item into the strip.
  int gives(int item) const {
    int count = 0;
    for (const auto& [name, view] : root_["views"].entries()) count += reach_.offeredIn(name).contains(item);
    const std::string line = "give " + std::to_string(item);
    const std::function<void(const Field&)> steps = [&](const Field& field) {
      if (field.isText()) count += field.text() == line;
      if (field.isMap()) {
        for (const auto& [key, value] : field.entries()) steps(value);
      } else if (field.isList()) {
        for (const Field& element : field.list()) steps(element);
      }
    };
    steps(root_);
    return count;
  }

  // The items offered in a view and in the close-ups that step back to it, which its hiding shuts too.
  std::map<int, std::string> offeredWithin(const std::string& view) const {
    std::map<int, std::string> offered = reach_.offeredIn(view);
    for (const auto& [name, inner] : root_["views"].entries()) {
      if (inner["back"] && inner["back"].text() == view) offered.merge(offeredWithin(name));
    }
    return offered;
  }

  // Whether the view, once open, can be hidden again in a game that never sets `never`.
  bool hideable(const std::string& hidden, Reachability::Start start, const std::string& never) const {
    start.pinned.insert(never);
    return reach_.canBecomeTrue(hidden, reach_.reach(start));
  }

  // A new game, in which a lock is solved only once a view that shows its clue has been entered.
  Reachability::Start newGame() const {
    Reachability::Start start = reach_.newGame();
    for (const auto& [view, locks] : clues_) {
      for (const std::string& lock : locks) start.clues[lock].insert(view);
    }
    return start;
  }

  // What a game can come to that never sets the flag.
  const Reachability::Had& without(const std::string& flag) {
    const auto known = without_.find(flag);
    if (known != without_.end()) return known->second;
    Reachability::Start start = newGame();
    start.pinned.insert(flag);
    return without_.emplace(flag, reach_.reach(start)).first->second;
  }

  // The flags of `condition` that are set for good once all of `done` are: no rule clears them, and without them
  // some of `done` cannot be set.
  std::set<std::string> impliedBy(const std::set<std::string>& done, const std::string& condition) {
    std::set<std::string> implied = done;
    for (const std::string& flag : reach_.flagsIn(condition)) {
      const auto values = fresh_.flags.find(flag);
      if (done.contains(flag) || values == fresh_.flags.end() || values->second.lowered) continue;
      const Reachability::Had& had = without(flag);
      const auto needs = [&](const std::string& work) { return fresh_.canBeSet(work) && !had.canBeSet(work); };
      if (std::ranges::any_of(done, needs)) implied.insert(flag);
    }
    return implied;
  }

  // What holds while a view's own rows of hints are asked: the view is not hidden, and an inner view's item is not
  // spent.
  std::vector<std::string> contextOf(const std::string& view) const {
    std::vector<std::string> context;
    if (const Field hidden = root_["views"][view]["hidden"]) context.push_back("not " + bracketed(hidden.text()));
    for (const auto& [number, item] : root_["items"].entries()) {
      if (item["view"] && item["view"].text() == view && item["spent"]) {
        context.push_back("not " + bracketed(item["spent"].text()));
      }
    }
    return context;
  }

  // A row that leads into a close-up must not answer once all that the close-up holds is done: the hint would send
  // the player into a view with nothing left to do.
  void hintRows(const Field& rows, const std::vector<std::string>& guards) {
    for (const Field& row : rows.list()) {
      if (row.isMap()) {
        for (const auto& [head, inner] : row.entries()) {
          std::vector<std::string> more = guards;
          if (head.starts_with("if ")) more.push_back(bracketed(head.substr(3)));
          hintRows(inner, more);
        }
        continue;
      }
      const std::string text = row.text();
      // `goto VIEW PATH` leads through a view, to a way on from it, rather than to what the view holds.
      Words words(text, row);
      if (!words.accept("goto")) continue;
      const std::string target = words.take();
      if (words.peek() != "id") continue;
      std::set<std::string> work = reach_.workOf(target);
      // A clue's work is done once its lock is solved.
      for (const std::string& lock : clues_[target]) {
        if (const std::string solved = reach_.solvedFlag(lock); !solved.empty()) work.insert(solved);
      }
      // And what its own hints still lead to there.
      for (const Field& own : root_["views"][target]["hints"].list()) {
        if (!own.isMap()) continue;
        for (const auto& [head, inner] : own.entries()) {
          Words words(head, own);
          if (words.accept("if") && words.accept("not") && words.peek(1).empty()) work.insert(words.take());
        }
      }
      if (work.empty()) continue;
      std::string condition = "true";
      for (const std::string& guard : guards) condition += " and " + guard;
      if (const Field hidden = root_["views"][target]["hidden"]) condition += " and not " + bracketed(hidden.text());
      if (reach_.possible(condition, reach_.anythingBut(impliedBy(work, condition))).canBeTrue) {
        row.fail("this hint leads into " + target + " even once its work is done (" + listed(work) + ")");
      }
    }
  }

  const LevelDocument document_;
  const Reachability reach_;
  const Field root_;
  const ShownClues shown_;                              // the side of each clue's least symbol in each view
  std::map<std::string, std::set<std::string>> clues_;  // the locks whose clues each view draws
  const Reachability::Had fresh_;                       // what a new game can come to
  std::map<std::string, Reachability::Had> without_;
};

}  // namespace

void checkDeadEnds(const LvxFile& file) {
  checkDeadEnds(file, file.level());
}

void checkDeadEnds(const LvxFile& file, const Json& level) {
  if (level.is_object()) Checks(file, level).run();
}

}  // namespace quorrel::pack
