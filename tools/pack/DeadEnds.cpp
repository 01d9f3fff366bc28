#include "pack/DeadEnds.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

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

// The locks whose clues each view draws, by the view.
std::map<std::string, std::set<std::string>> cluesByView(const LvxFile& file, const Json& level) {
  std::map<std::string, std::set<std::string>> clues;
  const std::function<void(const ClipDefinition&, std::set<std::string>&)> gather = [&](const ClipDefinition& clip,
                                                                                        std::set<std::string>& into) {
    if (clip.tag.starts_with(kClueTag)) into.insert(clip.tag.substr(kClueTag.size()));
    for (const ClipDefinition& child : clip.children) gather(child, into);
  };
  for (const auto& [name, view] : level["views"].items()) {
    if (const ClipDefinition* drawing = file.findClass(name)) gather(*drawing, clues[name]);
  }
  return clues;
}

class Checks {
 public:
  Checks(const LvxFile& file, const Json& level)
      : document_(file, level),
        reach_(file, level),
        root_(level, "/level"),
        clues_(cluesByView(file, level)),
        fresh_(reach_.reach(newGame())) {}

  void run() {
    uses();
    hiding();
    for (const auto& [name, view] : root_["views"].entries()) hintRows(view["hints"], contextOf(name));
    for (const auto& [flag, rows] : root_["needs"].entries()) hintRows(rows, {"not " + flag});
  }

 private:
  // A use that takes its item, sets a flag that no line reads and runs nothing has used the item up for nothing.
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
    for (const Field& use : root_["uses"].list()) {
      if (use["then"] || use["keep"]) continue;
      const std::string flag = use["sets"].text();
      if (read.contains(flag)) continue;
      use["sets"].fail("this use takes item " + use["item"].text() + " away and sets \"" + flag +
                       "\", which nothing reads, and runs nothing: the item is lost for nothing");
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
    std::map<std::string, std::vector<std::string>> clueViews;  // by lock
    for (const auto& [view, locks] : clues_) {
      for (const std::string& lock : locks) clueViews[lock].push_back(view);
    }
    for (const auto& [lock, views] : clueViews) {
      const std::string solved = reach_.solvedFlag(lock);
      if (solved.empty()) continue;
      // A clue shown in several views is lost only once each of them can be hidden.
      const auto lost = [&](const std::string& view) {
        const Field hidden = root_["views"][view]["hidden"];
        return hidden && hideable(hidden.text(), start, solved);
      };
      if (!std::ranges::all_of(views, lost)) continue;
      root_["views"][views.front()]["hidden"].fail("the view can be hidden while its clue to " + lock +
                                                   " may be unread and that lock unsolved (\"" + solved + "\")");
    }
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
