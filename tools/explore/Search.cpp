#include "explore/Search.h"

#include <malloc.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "display/LvxFile.h"
#include "drive/Locator.h"
#include "drive/Prospects.h"
#include "explore/Moves.h"
#include "explore/Promises.h"
#include "runtime/LevelClip.h"
#include "runtime/ProgressMeter.h"
#include "runtime/hints/HintEngine.h"
#include "runtime/objects/MazeObject.h"
#include "runtime/objects/Prop.h"
#include "runtime/objects/PuzzleObject.h"
#include "storage/LevelNumber.h"
#include "storage/ProgressRecord.h"

// Each state is played again from its script in one of several worker processes, which then forks once for every move
// from it: so every move starts from the very same game, and a state costs one replay however many moves it has.
// Processes rather than threads, since a game is one thread and fork() copies it whole.

namespace quorrel {
namespace {

namespace fs = std::filesystem;
using Fields = std::vector<std::string>;

// The parts of a resting state, each compared whole: the views, the record, the strip, the live puzzles, and what
// else the level keeps in memory or reads of the shell's.
constexpr std::size_t kParts = 5;
using Rest = std::array<std::string, kParts>;

std::string keyOf(const Rest& rest) {
  std::string key;
  for (const std::string& part : rest) key += part + '\n';
  return key;
}

// Messages between the processes: a count, then each field with its length.
void send(int fd, const Fields& fields) {
  std::string bytes = std::to_string(fields.size()) + '\n';
  for (const std::string& field : fields) bytes += std::to_string(field.size()) + '\n' + field;
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t written = ::write(fd, bytes.data() + sent, bytes.size() - sent);
    if (written <= 0) throw std::runtime_error("a search process has gone");
    sent += static_cast<std::size_t>(written);
  }
}

class Reader {
 public:
  explicit Reader(int fd) : fd_(fd) {}

  // Null at the end of the stream, or if it ends inside a message.
  std::optional<Fields> receive() {
    const std::optional<std::size_t> count = number();
    if (!count) return std::nullopt;
    Fields fields;
    for (std::size_t i = 0; i < *count; ++i) {
      const std::optional<std::size_t> size = number();
      if (!size || !fill(*size)) return std::nullopt;
      fields.push_back(buffer_.substr(0, *size));
      buffer_.erase(0, *size);
    }
    return fields;
  }

 private:
  std::optional<std::size_t> number() {
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos) {
      if (!more()) return std::nullopt;
    }
    const std::size_t value = std::stoul(buffer_.substr(0, end));
    buffer_.erase(0, end + 1);
    return value;
  }
  bool fill(std::size_t size) {
    while (buffer_.size() < size) {
      if (!more()) return false;
    }
    return true;
  }
  bool more() {
    char chunk[65536];
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
  }

  int fd_;
  std::string buffer_;
};

// What a move led to.
enum Outcome : char { kRest = 'r', kEscape = 'e', kBroken = 'b' };
// What the search leaves out of its states until a move shows that it matters: the flags that only the rows of hints
// read, and the shell's lists of the hints shown.
struct LeftOut {
  bool hinted = true, listed = true;
};
constexpr char kRowsAsked = 'r', kListsAsked = 'l';  // what a move asked that the states may leave out

// A game played to a resting state, with every move that a player could make from it.
class RestingGame {
 public:
  RestingGame(const Ground& ground, int level, LeftOut leftOut)
      : player_(ground.contentFolder, ground.downloads, fs::temp_directory_path(), Player::Saves::InMemory),
        number_(level),
        leftOut_(leftOut) {}

  void replay(const std::string& script) { player_.driver().runScript(script); }

  Rest rest() {
    LevelClip& level = player_.level();
    Rest rest;
    // A view's clips that stand still in a state of their own, as a guide's page, and what takes touches there.
    rest[0] = player_.driver().view() + " from " + level.state.currentlabel();
    const std::vector<const Clip*> puzzles = this->puzzles(false);
    for (const Scene* scene : level.views.scenes()) {
      rest[0] += "\n" + scene->view.name;
      poses(*scene->clip, puzzles, rest[0]);
      for (const Clip* thing : Player::touchables(*scene->clip)) {
        if (!inAny(puzzles, *thing)) rest[0] += " " + thing->path();
      }
    }
    rest[1] = level.state.saved() ? "saved" : "unsaved";
    for (const auto& [flag, kind] : level.document.flags) {
      const int value = level.state.get(flag);
      if (value && !onlyHinted(level.document, flag)) rest[1] += " " + flag + "=" + std::to_string(value);
    }
    // The strip's order changes only which items show at once, and the arrows reach the others.
    std::vector<int> items = level.items();
    std::ranges::sort(items);
    for (const int item : items) rest[2] += std::to_string(item) + " ";
    // A puzzle left half-set is told apart by what is still to be done to solve it.
    for (const Scene* scene : level.views.scenes()) {
      for (const auto& object : scene->objects.objects()) {
        const std::vector<Move> moves = object->solution();
        if (moves.empty()) continue;
        rest[3] += object->spec().name + ":";
        for (const Move& move : moves) {
          rest[3] += " " + (move.control ? move.control->path() : "") + "/" + std::to_string(move.duration);
        }
        rest[3] += "; ";
      }
    }
    rest[4] = memory();
    return rest;
  }

  // Touches, the ways back, items examined and dropped, puzzles solved or half-set, the back key and a restart.
  std::vector<std::function<void()>> moves() {
    LevelClip& level = player_.level();
    std::vector<std::function<void()>> all;
    // A live puzzle's controls are worked only towards its answer, or every setting of it would be a state.
    std::vector<Clip*> things = moves_.thingsInView();
    const std::vector<const Clip*> live = puzzles(true);
    std::erase_if(things, [&](const Clip* thing) { return inAny(live, *thing); });
    for (Clip* thing : things) all.push_back([this, thing] { player_.touch(thing); });
    for (const char* button : kButtons) {
      if (player_.driver().visible(button)) all.push_back([this, button] { player_.touch(button); });
    }
    const std::vector<Point> drops = dropPoints(things);
    for (const int item : level.items()) {
      all.push_back([this, item] { player_.touch(moves_.bringIntoSight(item)); });
      for (const Point point : drops) all.push_back([this, item, point] { moves_.drag(item, point); });
    }
    for (const auto& object : level.views.scenes().front()->objects.objects()) {
      const std::size_t steps = object->solution().size();
      for (const std::size_t part : {steps, steps / 2}) {
        if (part == 0) continue;
        all.push_back([this, &object, part] {
          const Lifetime::Watch view = player_.level().views.lifetime().watch();
          const std::vector<Move> moves = object->solution();
          for (std::size_t i = 0; i < part && i < moves.size() && moves_.make(moves[i], view);) ++i;
        });
      }
    }
    all.push_back([this] { backKey(); });
    all.push_back([this] { leave(); });
    return all;
  }

  // Whether a prop's stage waits for its delay or plays, so that a player may still act before it ends.
  bool stageUnderWay() {
    for (const Scene* scene : player_.level().views.scenes()) {
      for (const auto& object : scene->objects.objects()) {
        const auto* prop = dynamic_cast<const Prop*>(object.get());
        if (prop && prop->underWay()) return true;
      }
    }
    return false;
  }

  // What a player can do while a stage is under way, though the level may take no touch: the back key, the back and
  // close buttons, and leaving the game. The stage may end the level meanwhile, so what was stored is not asked
  // here; the game is continued as the moves' end does.
  std::vector<std::function<void()>> whileUnderWay() {
    // The back key where it asks whether to leave is answered by the back key again, which stays.
    std::vector<std::function<void()>> all{[this] {
      player_.run("back");
      settleAndCheck(player_);
      if (player_.inPlay() && !player_.inFront()) player_.run("back");
    }};
    for (const char* button : kButtons) {
      if (player_.driver().visible(button)) all.push_back([this, button] { player_.touch(button); });
    }
    all.push_back([this] { player_.run("restart"); });
    return all;
  }

  // Presses the bulb, pays for what it offers, and checks that the hint shows what it gives.
  void askHint() {
    if (!player_.touch("hint_btn")) return;
    settleAndCheck(player_);
    for (const char* confirm : {"mcHint11Puzzle.btnConfirm", "mcHintPuzzle.btnConfirm"}) {
      if (player_.touch(confirm)) settleAndCheck(player_);
    }
    // Where the coins are too few, the shell offers to earn more, and no hint shows.
    if (player_.inPlay() && player_.inFront()) checkHintShown(player_);
  }

  // Whether "cong" can still be reached from here, by the rules of the level's document: empty if it can, or else
  // what a new game could still come to and this one no longer can.
  std::string lost() {
    if (!prospects_) prospects_ = std::make_unique<Prospects>(player_.level());
    return prospects_->lost(player_.level());
  }

  // Lets the game come to rest in play again after a move. Throws DriveError if a promise is broken.
  Outcome finish() {
    settleAndCheck(player_);
    if (escaped()) return kEscape;
    if (!player_.inPlay()) {
      const std::string open = "open " + std::to_string(number_);
      player_.run(open);
      player_.run(open + (player_.driver().visible("continuebtn") ? " continue" : " new"));
      settleAndCheck(player_);
      // A game left while its way out opened goes out as it continues.
      if (escaped()) return kEscape;
    }
    if (!player_.inFront()) throw DriveError("a panel of the shell stays over the level");
    return kRest;
  }

  Player& player() { return player_; }

 private:
  static constexpr const char* kButtons[] = {"downbtn", "closeBtn"};

  void backKey() {
    leaveAndComeBack(player_, number_, [this] {
      player_.run("back");
      settleAndCheck(player_);
      if (player_.inPlay() && !player_.inFront()) player_.touch("exit_btn");
    });
  }
  void leave() {
    leaveAndComeBack(player_, number_, [this] { player_.run("restart"); });
  }

  // A puzzle's setting is told by its answer from there while it can be solved, and matters not at all otherwise:
  // every visit starts it afresh, and its answer is worked out from where it stands.
  static void poses(const Clip& clip, const std::vector<const Clip*>& puzzles, std::string& into) {
    for (const ClipPtr& child : clip.children()) {
      if (!child->visible() || std::ranges::find(puzzles, child.get()) != puzzles.end()) continue;
      if (child->stateCount() > 1 && !child->playing())
        into += " " + child->name() + "@" + std::to_string(child->state());
      poses(*child, puzzles, into);
    }
  }

  // The milestones that the meter has reached, which stay reached when their flags are cleared, where a line of the
  // document asks the pose of the meter's bar (nothing else reads them: the end panel's score is the time); each
  // prop's stage that the player saw waiting, which plays on the next visit rather than being jumped to, through the
  // steps of its object's states on the way; and all that the level can ask the shell. A node shown by a condition is
  // also seen, but that only fades it in or out on the next visit, to where it would stand anyway; and a stage whose
  // way holds no steps but sounds ends where the jump would have. The stages are named by their addresses, which every
  // process of the search shares, since the level's file and document are read before the first process is made.
  std::string memory() {
    LevelClip& level = player_.level();
    std::string memory = "meter";
    const auto asksMeter = [](const std::string& path) { return path.substr(path.rfind('.') + 1) == kMeterBar; };
    if (std::ranges::any_of(level.document.posesRead, asksMeter)) {
      for (const bool reached : level.meter.reached()) memory += reached ? " 1" : " 0";
    }
    if (nodes_.empty()) {
      for (const auto& [name, definition] : level.file->classes()) nodesOf(definition);
    }
    if (stepsOnTheWay_.empty()) findStages(level);
    memory += "\nwaiting";
    for (const auto& [thing, how] : level.state.seen()) {
      const auto steps = stepsOnTheWay_.find(thing);
      if (how || nodes_.contains(thing) || (steps != stepsOnTheWay_.end() && !steps->second)) continue;
      memory += " " + std::to_string(reinterpret_cast<std::uintptr_t>(thing));
    }
    const LevelHost& host = level.host();
    memory += "\nshell " + std::to_string(host.totalCoins()) + " " + std::to_string(host.effectsOn()) +
              std::to_string(host.musicOn()) + std::to_string(host.hintsUnlimited()) +
              std::to_string(host.skipsUnlimited()) + std::to_string(host.progressRewardClaimed(number_));
    // Which hints the shell lists as bought or free changes only what a hint costs, and only once a move has asked
    // the lists whether they hold one; they are only asked that, so each is told by the hints that it holds.
    const ProgressRecord& record = player_.driver().shell().record();
    for (const char* list : {"SarrShownHint", "ZSarrShownHint"}) {
      if (leftOut_.listed || !record.has(list)) continue;
      std::set<std::string> listed;
      for (const Json& hint : record.value(list)) listed.insert(hint.dump());
      memory += "\n" + std::string(list);
      for (const std::string& hint : listed) memory += " " + hint;
    }
    return memory;
  }

  // Every prop of the document is made once, as a copy on a clip of its own, which does nothing but hold its stages.
  void findStages(LevelClip& level) {
    for (const auto& [name, view] : level.document.views) {
      for (const ObjectSpec& object : view.objects) {
        const ClipPtr clip = level.stage.make();
        const std::unique_ptr<SceneObject> made = object.make({level, object, *clip, Role::Copy});
        const auto* prop = dynamic_cast<const Prop*>(made.get());
        if (!prop) continue;
        // Played rather than jumped to, the stage and those after it pass through the states before their ends.
        const std::vector<PropSpec::Stage>& stages = prop->stages().stages;
        const auto acts = [&](int state) { return object.states.contains(state) && !object.sounding.contains(state); };
        bool passes = false;
        for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage) {
          for (int state = stage->from; state < stage->to; ++state) passes = passes || acts(state);
          stepsOnTheWay_[&*stage] = passes;
        }
      }
    }
    stepsOnTheWay_.emplace(nullptr, false);  // made once, even for a level without props
  }

  void nodesOf(const ClipDefinition& definition) {
    nodes_.insert(&definition);
    for (const ClipDefinition& child : definition.children) nodesOf(child);
  }

  // Those that can be solved now, or all.
  std::vector<const Clip*> puzzles(bool live) {
    std::vector<const Clip*> puzzles;
    for (const Scene* scene : player_.level().views.scenes()) {
      for (const auto& object : scene->objects.objects()) {
        const SceneObject* puzzle = object.get();
        const bool kind = dynamic_cast<const PuzzleObject*>(puzzle) || dynamic_cast<const MazeObject*>(puzzle);
        if (kind && (!live || !object->solution().empty())) puzzles.push_back(&object->clip());
      }
    }
    return puzzles;
  }

  // A flag that nothing reads but the rows of hints changes only what a hint says. While no move asks those rows,
  // two states that differ in it alone make the same moves into states that differ in it alone; a move that asks
  // them is told to the search, which then starts again with every flag. The runtime's own uses of flags by name,
  // rather than through a line of the document, are kept.
  bool onlyHinted(const LevelDocument& document, const std::string& flag) const {
    return leftOut_.hinted && !document.flagsRead.contains(flag) && flag != document.saveMarker &&
           !document.derived.contains(flag) && !flag.starts_with("roll");
  }

  static bool inAny(const std::vector<const Clip*>& clips, const Clip& clip) {
    return std::ranges::any_of(clips, [&](const Clip* outer) { return outer->contains(clip); });
  }

  bool escaped() { return player_.driver().view() == "cong"; }

  // On each target of a rule of the view, whatever the item; on each way into a view that has rules, through which
  // an item is carried; and on the scene away from the strip.
  std::vector<Point> dropPoints(const std::vector<Clip*>& things) {
    LevelClip& level = player_.level();
    std::set<const Clip*> targets;
    for (const ItemUseRule& rule : level.document.uses) {
      const Clip* target = level.views.is(rule.view) ? level.find(rule.target) : nullptr;
      if (target && target->shown()) targets.insert(target);
    }
    for (const Clip* thing : things) {
      const auto into = [&](const ItemUseRule& rule) { return rule.view == thing->name(); };
      if (moves_.leadsAway(*thing) && std::ranges::any_of(level.document.uses, into)) targets.insert(thing);
    }
    std::vector<Point> points;
    for (const Clip* target : targets) {
      if (!boundsInSight(*target).empty()) points.push_back(requirePointOn(*target));
    }
    points.push_back({level.interface["mcContent.window"].bounds().x / 2, 240});
    return points;
  }

  Player player_;
  Moves moves_{player_};
  std::set<const void*> nodes_;  // the drawings of the level's file, which are seen as nodes shown by a condition
  // Of each prop's stage, whether its object has steps that do more than play sounds on a state that playing it or a
  // later stage passes through.
  std::map<const void*, bool> stepsOnTheWay_;
  std::unique_ptr<Prospects> prospects_;
  const int number_;
  const LeftOut leftOut_;
};

// What `work` returns, worked out in a process of its own, which copies this one, the game's saved files with it, and
// ends without tidying up. Null if that process failed, with its status.
std::optional<Fields> inChild(const std::function<Fields()>& work, int& status) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for a search process");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no search process");
  if (child == 0) {
    ::close(pipe[0]);
    send(pipe[1], work());
    ::_exit(0);
  }
  ::close(pipe[1]);
  Reader reader(pipe[0]);
  std::optional<Fields> result = reader.receive();
  ::close(pipe[0]);
  ::waitpid(child, &status, 0);
  return result;
}

// One move, which reports what it led to: the outcome, what went wrong, whether it asked the rows of hints or the
// lists of hints shown, the move's script and the state that it rests in. Where a stage is under way after it, each
// move that a player can make before the stage ends reports so too.
std::vector<Fields> tryMove(RestingGame& game, const std::function<void()>& move) {
  int status = 0;
  const std::optional<Fields> flat = inChild(
      [&] {
        const std::size_t start = game.player().script().size();
        const unsigned rows = HintEngine::rowsAsked(), lists = HintEngine::listsAsked();
        const auto finish = [&](const std::function<void()>& then) {
          Fields result{std::string(1, kRest), ""};
          try {
            if (then) then();
            result[0] = game.finish();
          } catch (const std::exception& failure) {
            result = {std::string(1, kBroken), failure.what()};
          }
          std::string asked;
          if (HintEngine::rowsAsked() != rows) asked += kRowsAsked;
          if (HintEngine::listsAsked() != lists) asked += kListsAsked;
          result.push_back(asked);
          result.push_back(game.player().script().substr(start));
          if (result[0][0] == kRest) {
            for (const std::string& part : game.rest()) result.push_back(part);
          }
          return result;
        };
        Fields all;
        const auto add = [&](const std::optional<Fields>& result, int ended) {
          const Fields fields =
              result ? *result
                     : Fields{std::string(1, kBroken), "the game ended with status " + std::to_string(ended), "", ""};
          all.push_back(std::to_string(fields.size()));
          std::ranges::copy(fields, std::back_inserter(all));
        };
        try {
          move();
        } catch (const std::exception& failure) {
          add(Fields{std::string(1, kBroken), failure.what(), "", game.player().script().substr(start)}, 0);
          return all;
        }
        if (game.stageUnderWay()) {
          for (const std::function<void()>& meanwhile : game.whileUnderWay()) {
            int ended = 0;
            const std::optional<Fields> result = inChild([&] { return finish(meanwhile); }, ended);
            add(result, ended);
          }
        }
        add(finish({}), 0);
        return all;
      },
      status);
  if (!flat) return {{std::string(1, kBroken), "the game ended with status " + std::to_string(status), "", ""}};
  std::vector<Fields> results;
  for (auto at = flat->begin(); at < flat->end();) {
    const auto end = at + 1 + std::stol(*at);
    results.emplace_back(at + 1, end);
    at = end;
  }
  return results;
}

// What went wrong when the bulb is pressed here, or nothing.
std::string checkHint(RestingGame& game) {
  int status = 0;
  const std::optional<Fields> result = inChild(
      [&] {
        try {
          game.askHint();
          return Fields{""};
        } catch (const std::exception& failure) {
          return Fields{std::string("after the bulb: ") + failure.what()};
        }
      },
      status);
  return result ? result->front() : "after the bulb, the game ended with status " + std::to_string(status);
}

// The state that the script leads to, then every move from there, each a count of fields and the fields.
Fields expand(RestingGame& game, const std::string& script) {
  try {
    game.replay(script);
    // A state from which "cong" can no longer be reached is reported at once, and its moves are not made.
    Fields response{keyOf(game.rest()), game.lost()};
    if (!response[1].empty()) return response;
    response.push_back(checkHint(game));
    for (const std::function<void()>& move : game.moves()) {
      for (Fields& result : tryMove(game, move)) {
        response.push_back(std::to_string(result.size()));
        std::ranges::move(result, std::back_inserter(response));
      }
    }
    return response;
  } catch (const std::exception& failure) {
    return {"", failure.what()};
  }
}

std::string openingScript(int level) {
  return "open " + std::to_string(level) + " new\nsettle\n";
}

// A worker: for each script that it is sent, from a game launched once for all of them, what expand() finds.
void serve(const Ground& ground, int level, LeftOut leftOut, int in, int out) {
  RestingGame launched(ground, level, leftOut);
  // Every script starts by opening the level anew, which is done here once for all of them.
  const std::string opening = openingScript(level);
  std::string failure;
  try {
    launched.replay(opening);
    launched.lost();  // the level's rules are read once here, for every state
  } catch (const std::exception& error) {
    failure = error.what();
  }
  Reader reader(in);
  while (const std::optional<Fields> request = reader.receive()) {
    const std::string& script = request->at(0);
    if (!failure.empty() || !script.starts_with(opening)) {
      send(out, {"", failure.empty() ? "the script does not open the level" : failure});
      continue;
    }
    int status = 0;
    const std::optional<Fields> response =
        inChild([&] { return expand(launched, script.substr(opening.size())); }, status);
    send(out, response ? *response : Fields{"", "the game ended with status " + std::to_string(status)});
  }
}

struct State {
  int parent;
  std::string script;  // from the parent's
  std::vector<int> next;
  bool escapes = false;
  bool dead = false;  // found so as soon as it was met
};

class Search {
 public:
  Search(const Ground& ground, int level, const SearchLimits& limits, LeftOut leftOut)
      : ground_(ground), level_(level), limits_(limits), leftOut_(leftOut) {}

  // What is left out of the states and should not be, since a move asked it: the rows of hints, so that the flags
  // that only they read may tell states apart, or the lists of hints shown.
  LeftOut asked() const { return {leftOut_.hinted && rowsAsked_, leftOut_.listed && listsAsked_}; }

  SearchReport run() {
    const auto start = std::chrono::steady_clock::now();
    startWorkers();
    states_.push_back({-1, openingScript(level_), {}});
    queue_.push_back(0);
    const auto late = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limits_.seconds;
    };
    bool stopped = false;
    while (true) {
      stopped = stopped || late() || asked().hinted || asked().listed || (limits_.untilDeadEnd && report_.deadEnds > 0);
      for (Worker& worker : workers_) {
        if (worker.state < 0 && !queue_.empty() && !stopped) {
          worker.state = queue_.front();
          queue_.pop_front();
          send(worker.to, {scriptOf(worker.state)});
        }
      }
      if (std::ranges::none_of(workers_, [](const Worker& worker) { return worker.state >= 0; })) break;
      awaitAnswer();
    }
    stopWorkers();
    report_.finished = !stopped || queue_.empty();
    report_.states = states_.size();
    report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report_.views = parts_[0].size();
    report_.records = parts_[1].size();
    report_.strips = parts_[2].size();
    report_.puzzles = parts_[3].size();
    report_.memories = parts_[4].size();
    if (report_.finished) findDeadEnds();
    findSplitting();
    return report_;
  }

 private:
  struct Worker {
    pid_t pid;
    int to, from;
    std::unique_ptr<Reader> reader;
    int state = -1;
  };

  void startWorkers() {
    for (int i = 0; i < std::max(1, limits_.processes); ++i) {
      int down[2], up[2];
      if (::pipe(down) != 0 || ::pipe(up) != 0) throw std::runtime_error("no pipe for a worker");
      const pid_t pid = ::fork();
      if (pid < 0) throw std::runtime_error("no process for a worker");
      if (pid == 0) {
        ::close(down[1]);
        ::close(up[0]);
        for (const Worker& other : workers_) {
          ::close(other.to);
          ::close(other.from);
        }
        serve(ground_, level_, leftOut_, down[0], up[1]);
        ::_exit(0);
      }
      ::close(down[0]);
      ::close(up[1]);
      workers_.push_back({pid, down[1], up[0], std::make_unique<Reader>(up[0])});
    }
  }

  void stopWorkers() {
    for (Worker& worker : workers_) {
      ::close(worker.to);
      ::close(worker.from);
      ::waitpid(worker.pid, nullptr, 0);
    }
  }

  void awaitAnswer() {
    std::vector<pollfd> fds;
    for (const Worker& worker : workers_) fds.push_back({worker.from, POLLIN, 0});
    ::poll(fds.data(), fds.size(), -1);
    for (std::size_t i = 0; i < fds.size(); ++i) {
      Worker& worker = workers_[i];
      if (worker.state < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const std::optional<Fields> answer = worker.reader->receive();
      if (!answer) throw std::runtime_error("a search process ended");
      take(std::exchange(worker.state, -1), *answer);
      ++report_.expanded;
    }
  }

  std::string scriptOf(int state) {
    std::vector<const std::string*> parts;
    for (int at = state; at >= 0; at = states_[at].parent) parts.push_back(&states_[at].script);
    std::string script;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) script += **part;
    return script;
  }

  void take(int from, const Fields& answer) {
    if (answer.at(0).empty()) return find("the game could not be played again to here: " + answer.at(1), from);
    if (from == 0) known_.emplace(answer[0], 0);
    if (const auto known = known_.find(answer[0]); known == known_.end() || known->second != from) {
      return find("the game did not come back to the same state", from);
    }
    if (!answer.at(1).empty()) {
      states_[from].dead = true;
      ++report_.deadEnds;
      if (report_.findings.size() < limits_.scripts) {
        report_.findings.push_back(
            {"\"cong\" cannot be reached from here: " + answer[1] + " can no longer be had", scriptOf(from)});
      }
      return;
    }
    if (!answer.at(2).empty()) find(answer[2], from);
    for (auto at = answer.begin() + 3; at < answer.end();) {
      const auto end = at + 1 + std::stol(*at);
      const Fields move(at + 1, end);
      at = end;
      ++report_.moves;
      rowsAsked_ = rowsAsked_ || move.at(2).find(kRowsAsked) != std::string::npos;
      listsAsked_ = listsAsked_ || move.at(2).find(kListsAsked) != std::string::npos;
      switch (move.at(0)[0]) {
        case kEscape: states_[from].escapes = true; break;
        case kBroken: find(move.at(1), from, move.at(3)); break;
        default: reach(from, move); break;
      }
    }
  }

  // The nearest way to each fault, once: many states lead to the same one.
  void find(const std::string& what, int from, const std::string& move = "") {
    if (faults_.insert(what).second) report_.findings.push_back({what, scriptOf(from) + move});
  }

  void reach(int from, const Fields& move) {
    Rest rest;
    for (std::size_t part = 0; part < kParts; ++part) {
      rest[part] = move.at(4 + part);
      parts_[part].insert(rest[part]);
    }
    const auto [known, fresh] = known_.emplace(keyOf(rest), static_cast<int>(states_.size()));
    if (fresh) {
      states_.push_back({from, move.at(3), {}});
      queue_.push_back(known->second);
    }
    states_[from].next.push_back(known->second);
  }

  // Backwards from the states with a move into "cong"; each state that is not reached is a dead end, and the first
  // of them on each way in, the nearest first, gets its script.
  void findDeadEnds() {
    std::vector<std::vector<int>> before(states_.size());
    std::vector<bool> live(states_.size());
    std::deque<int> open;
    for (std::size_t state = 0; state < states_.size(); ++state) {
      for (const int next : states_[state].next) before[next].push_back(static_cast<int>(state));
      if (states_[state].escapes) {
        live[state] = true;
        open.push_back(static_cast<int>(state));
      }
    }
    while (!open.empty()) {
      const int state = open.front();
      open.pop_front();
      for (const int earlier : before[state]) {
        if (!live[earlier]) open.push_back(earlier), live[earlier] = true;
      }
    }
    for (std::size_t state = 0; state < states_.size(); ++state) {
      if (live[state] || states_[state].dead) continue;
      ++report_.deadEnds;
      const int parent = states_[state].parent;
      if ((parent < 0 || live[parent]) && report_.findings.size() < limits_.scripts) {
        report_.findings.push_back({"\"cong\" cannot be reached from here", scriptOf(static_cast<int>(state))});
      }
    }
  }

  // Each flag that some records hold set and others not, by how evenly it divides them.
  void findSplitting() {
    std::map<std::string, std::size_t> set;
    for (const std::string& record : parts_[1]) {
      std::istringstream words(record);
      std::string word;
      words >> word;  // saved or not
      while (words >> word) ++set[word.substr(0, word.find('='))];
    }
    const std::size_t all = parts_[1].size();
    for (const auto& [flag, count] : set) {
      if (count < all) report_.splitting.emplace_back(flag, count);
    }
    const auto evenness = [all](const auto& entry) { return std::min(entry.second, all - entry.second); };
    std::ranges::stable_sort(report_.splitting, std::greater<>(), evenness);
    if (report_.splitting.size() > kSplitting) report_.splitting.resize(kSplitting);
  }

  static constexpr std::size_t kSplitting = 8;

  const Ground& ground_;
  const int level_;
  const SearchLimits limits_;
  const LeftOut leftOut_;
  bool rowsAsked_ = false, listsAsked_ = false;
  std::vector<Worker> workers_;
  std::vector<State> states_;
  std::deque<int> queue_;
  std::unordered_map<std::string, int> known_;
  std::array<std::set<std::string>, kParts> parts_;
  std::set<std::string> faults_;
  SearchReport report_;
};

// Every move is made in a copy of the process, which costs a copy of its page tables, and a fault for each page that
// the copy or the process writes afterwards. The heap is grown once to hold all that a game takes, large blocks
// included, and asks for pages of 2 MB: what the level's process loads before the workers are made lies on them, so
// that each copy of it takes a table for each 2 MB of that rather than each 4 KB. A page that a copy writes is split
// again, so the workers' own games gain little; measured, the search makes about a tenth more moves a second.
void onLargePages() {
  constexpr int kHeap = 256 << 20, kLargest = 32 << 20;  // the most that the heap can be made to hold at once
  ::mallopt(M_MMAP_THRESHOLD, kLargest);
  ::mallopt(M_TRIM_THRESHOLD, 4 * kHeap);
  ::mallopt(M_TOP_PAD, kHeap);
  void* volatile grown = std::malloc(kLargest / 2);  // volatile: a block freed unused may be left out
  std::free(grown);
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (!line.ends_with("[heap]")) continue;
    std::uintptr_t start = 0, end = 0;
    char dash = 0;
    std::istringstream(line) >> std::hex >> start >> dash >> end;
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  }
}

// Every game of the search loads the same few files many times over, the level's more than any: they are loaded once
// here, the level's with its pictures' shapes, which every touch and check of the layout reads, so that each process
// of the search copies them already worked out.
void prepareFiles(const Ground& ground, int level) {
  LvxFile::keepLoaded();
  const std::string name = levelFileName(level);
  fs::path path = fs::path(ground.contentFolder) / name;
  for (const std::string& download : ground.downloads) {
    if (fs::path(download).filename() == name) path = download;
  }
  std::ifstream stream(path, std::ios::binary);
  try {
    const LvxFilePtr file = LvxFile::load(std::string(std::istreambuf_iterator<char>(stream), {}));
    file->prepareShapes();
    LevelDocument::of(file);
  } catch (const LoadError&) {
    // The game finds that out for itself.
  }
}

}  // namespace

SearchReport searchAll(const Ground& ground, int level, const SearchLimits& limits) {
  onLargePages();
  prepareFiles(ground, level);
  // Started again, with what a move asked put back into the states, until no move asks what they leave out.
  LeftOut leftOut;
  SearchLimits rest = limits;
  double spent = 0;
  SearchReport report;
  while (true) {
    Search search(ground, level, rest, leftOut);
    report = search.run();
    report.seconds += spent;
    const LeftOut asked = search.asked();
    if (!asked.hinted && !asked.listed) break;
    leftOut.hinted = leftOut.hinted && !asked.hinted;
    leftOut.listed = leftOut.listed && !asked.listed;
    spent = report.seconds;
    rest.seconds = std::max(0.0, limits.seconds - spent);
  }
  report.hintedLeftOut = leftOut.hinted;
  report.listsLeftOut = leftOut.listed;
  return report;
}

}  // namespace quorrel
