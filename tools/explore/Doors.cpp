#include "explore/Doors.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "drive/Script.h"
#include "explore/Player.h"
#include "runtime/LevelClip.h"
#include "runtime/hints/HintRows.h"

namespace quorrel {
namespace {

constexpr int kGrid = 40;  // the spacing of the touches, about a fingertip

// Runs `look` in a copy of this process, which takes the game along as it stands, and returns what it wrote.
std::string inCopy(const std::function<std::string()>& look) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::string answer;
    try {
      answer = look();
    } catch (const std::exception& failure) {
      answer = std::string("!") + failure.what();
    }
    for (std::size_t written = 0; written < answer.size();) {
      const ssize_t n = ::write(pipe[1], answer.data() + written, answer.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  return answer;
}

const ViewSpec* viewNamed(const LevelClip& level, const std::string& name) {
  const auto found = level.document.views.find(name);
  return found == level.document.views.end() ? nullptr : &found->second;
}

// The views that what the view shows leads into: its hotspots and arrows, shown now.
std::set<std::string> waysShown(const LevelClip& level, const Clip& root) {
  std::set<std::string> ways;
  const std::function<void(const Clip&)> gather = [&](const Clip& clip) {
    if (!clip.shown()) return;
    if (const ViewSpec* view = viewNamed(level, clip.name()); view && view->records) ways.insert(view->name);
    for (const ClipPtr& child : clip.children()) gather(*child);
  };
  gather(root);
  return ways;
}

// Where a hint sends the player: into the close-up of the hotspot that it marks, or to the view that it names, or out
// by the way that the view's way-out marks.
std::string destination(const LevelClip& level, const Hint& hint) {
  const Clip* wayOut = hint.kind == HintKind::WayOut ? level.views.wayOut() : nullptr;
  const std::string path = wayOut ? wayOut->name() : hint.path;
  const std::string last = path.substr(path.rfind('.') + 1);
  if (const ViewSpec* view = viewNamed(level, last); view && view->records) return view->name;
  if (wayOut && last == "downbtn") return level.views.current()->back;
  return hint.kind == HintKind::GoTo ? hint.view : "";
}

std::string describe(const Hint& hint) {
  for (const auto& [kind, name] : kHintKindNames) {
    if (kind == hint.kind) return std::string(name) + (hint.path.empty() ? "" : " " + hint.path);
  }
  return "?";
}

class Doors {
 public:
  Doors(Player& player, DoorReport& report) : player_(player), report_(report) {}

  void look() {
    if (!player_.inPlay() || !player_.inFront()) return;
    LevelClip& level = player_.level();
    const ViewSpec* shown = level.views.current();
    if (!level.playing() || !level.inputOn() || level.views.busy() || !shown || !shown->records) return;
    const auto key = std::make_tuple(shown->name, level.state.revision(), level.inventory.items());
    if (!seen_.insert(key).second) return;
    ++report_.restingPoints;
    const Clip& root = *level.views.scenes().front()->clip;
    checkWhens(level, root);
    checkTouches(level, root);
    checkHint(level);
  }

 private:
  void find(const LevelClip& level, const std::string& what) {
    const std::string line = "level " + std::to_string(level.number) + ", " + what;
    if (std::ranges::find(report_.findings, line) == report_.findings.end()) report_.findings.push_back(line);
  }

  // A way in that its node's own condition hides is hidden, whatever the close-up's `hidden` says.
  void checkWhens(LevelClip& level, const Clip& root) {
    const std::function<void(const Clip&)> walk = [&](const Clip& clip) {
      if (!clip.shown()) return;
      const auto when = level.document.whens.find(clip.definition().tag);
      if (viewNamed(level, clip.name()) && when != level.document.whens.end() && !when->second(level)) {
        find(level, "view " + level.views.current()->name + ": the way into " + clip.name() +
                        " shows although its own condition does not hold");
      }
      for (const ClipPtr& child : clip.children()) walk(*child);
    };
    walk(root);
  }

  // Touches that reach the same things do the same, so one of each kind is made.
  void checkTouches(LevelClip& level, const Clip& root) {
    const std::string from = level.views.current()->name;
    const std::set<std::string> ways = waysShown(level, root);
    std::set<std::pair<const Clip*, std::vector<std::string>>> tried;
    for (int y = kGrid / 2; y < kStageRect.h; y += kGrid) {
      for (int x = kGrid / 2; x < kStageRect.w; x += kGrid) {
        const Point at{static_cast<double>(x), static_cast<double>(y)};
        const Clip* target = player_.driver().stage().touchTarget(at);
        // What takes the touch for itself does what the level's rules say of it.
        if (target && target != level.clip.parent()) continue;
        if (!tried.insert({target, level.views.copiesAt(at)}).second) continue;
        ++report_.touches;
        const std::string entered = inCopy([&] {
          player_.driver().press(at);
          player_.driver().release(at);
          const ViewSpec* now = player_.level().views.current();
          return now && now->name != from ? now->name : std::string();
        });
        if (!entered.empty() && entered[0] != '!' && !ways.contains(entered)) {
          find(level, "view " + from + ": a touch at " + std::to_string(x) + " " + std::to_string(y) + " enters " +
                          entered + ", which it shows no way into");
        }
      }
    }
  }

  // The hint is looked up as the button would, but nothing is charged, and in a copy of the game, since a row may run
  // a step: the copy follows it into the view that it leads to, and asks again there.
  void checkHint(LevelClip& level) {
    const std::string from = level.views.current()->name;
    const std::string answer = inCopy([&] {
      LevelClip& copy = player_.level();
      const std::optional<Hint> hint = firstAnswer(copy.views.current()->hints, copy);
      // A hint that costs coins must lead somewhere; a free glow that sends the player on may end the rows' say, but
      // must not be sent straight back, or a player who follows the glows goes round in a circle.
      const bool paid = hint && (hint->kind == HintKind::Scene || hint->kind == HintKind::GoTo);
      const bool free = hint && (hint->kind == HintKind::Pointer || hint->kind == HintKind::WayOut);
      if ((!paid && !free) || copy.views.current()->name != from) return std::string();
      const std::string to = destination(copy, *hint);
      const ViewSpec* target = to.empty() || to == from ? nullptr : viewNamed(copy, to);
      if (!target) return std::string();
      const std::string asked = "its hint (" + describe(*hint) + ") leads to " + to + ", whose hint gives ";
      const unsigned before = copy.state.revision();
      copy.handle([&] { copy.views.follow(*target); });
      player_.driver().settle();
      // A view whose visit changes something, such as a clue that counts as seen there, was worth the hint.
      const ViewSpec* now = copy.views.current();
      if (!now || now->name != target->name || copy.state.revision() != before) return std::string("-");
      const std::optional<Hint> next = firstAnswer(now->hints, copy);
      if (!next || next->kind == HintKind::None) return paid ? asked + "nothing" : std::string("-");
      if (destination(copy, *next) == from) return asked + "the way back (" + describe(*next) + ")";
      return std::string("-");
    });
    if (answer.empty()) return;
    ++report_.hints;
    if (answer != "-" && answer[0] != '!') find(level, "view " + from + ": " + answer);
  }

  Player& player_;
  DoorReport& report_;
  std::set<std::tuple<std::string, unsigned, std::vector<int>>> seen_;
};

}  // namespace

DoorReport checkDoors(const Ground& ground, const std::filesystem::path& walkthrough) {
  DoorReport report;
  Player player(ground.contentFolder, ground.downloads, std::filesystem::temp_directory_path(),
                Player::Saves::InMemory);
  Doors doors(player, report);
  forEachCommand(readScript(walkthrough), [&](std::string_view command) {
    player.run(std::string(command));
    doors.look();
  });
  return report;
}

}  // namespace quorrel
