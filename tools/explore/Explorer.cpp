#include "explore/Explorer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "drive/Locator.h"
#include "explore/Promises.h"
#include "runtime/LevelClip.h"
#include "storage/LevelNumber.h"

namespace quorrel {
namespace {

// So many visits to views without a new flag is a dead end.
constexpr int kPatience = 2500;
constexpr int kTriesAVisit = 3, kMostTriesAVisit = 12;
// In percent: of an interruption after a move, and of the moves that are not needed to get on.
constexpr int kInterruptions = 3, kHints = 10, kPurchases = 15, kWrongDrops = 5, kMuddles = 20;
// Just after a flag is first set, as after a pick-up or a solved lock, while what follows it may still be playing:
// of an interruption then, and of a hint at the next visit.
constexpr int kInterruptionsAfterProgress = 12, kHintsAfterProgress = 40;

class Explorer {
 public:
  Explorer(Player& player, int level, unsigned seed) : player_(player), number_(level), random_(seed) {}

  void play() {
    open(" new");
    purse_.emplace(player_);
    for (int idle = 0; !escaped(); ++idle) {
      if (madeProgress()) idle = 0;
      if (idle == kPatience) throw DriveError("no way on was found; the last view was " + player_.driver().view());
      visit();
    }
  }

 private:
  bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }
  template <typename List>
  auto anyOf(const List& list) {
    return list[random_() % list.size()];
  }

  LevelClip& level() { return player_.level(); }
  bool escaped() { return player_.driver().view() == "cong"; }
  bool stillIn(const std::string& view) { return player_.inPlay() && player_.driver().view() == view; }
  void open(const std::string& how) { player_.run("open " + std::to_string(number_) + how); }

  bool madeProgress() {
    const std::size_t before = everSet_.size();
    for (const auto& [flag, kind] : level().document.flags) {
      if (level().state.get(flag)) everSet_.insert(flag);
    }
    return everSet_.size() > before;
  }

  void visit() {
    const std::string view = player_.driver().view();
    lastVisit_[view] = ++visits_;
    using Activity = void (Explorer::*)();
    std::vector<Activity> activities{&Explorer::seekHelp, &Explorer::workPuzzles, &Explorer::useItems,
                                     &Explorer::tryThings};
    std::rotate(activities.begin(), activities.begin() + random_() % activities.size(), activities.end());
    for (const Activity activity : activities) {
      if (stillIn(view)) (this->*activity)();
    }
    if (stillIn(view)) moveOn();
    if (player_.inPlay() && !level().views.current()->records) player_.wait(100);
  }

  // After every move. False if it was interrupted.
  bool follow() {
    const bool fresh = player_.inPlay() && freshFlags();
    progressed_ = progressed_ || fresh;
    const bool interrupted = chance(fresh ? kInterruptionsAfterProgress : kInterruptions);
    if (interrupted) interrupt(fresh);
    settleAndCheck(player_);
    if (!escaped()) answerShell();
    purse_->check();
    return !interrupted && player_.inPlay();
  }

  // True if a flag is set that was not at the last move.
  bool freshFlags() {
    bool fresh = false;
    for (const auto& [flag, kind] : level().document.flags) {
      if (level().state.get(flag) && followed_.insert(flag).second) fresh = true;
    }
    return fresh;
  }

  // Soon after progress, half of the interruptions leave the game, so that it is continued from what was stored
  // while the progress still plays out.
  void interrupt(bool soon = false) {
    player_.wait(static_cast<int>(random_() % (soon ? 1500 : anyOf(std::vector{50, 400, 1200, 4000}))));
    if (!player_.inPlay()) return;
    purse_->check();
    switch (soon && chance(50) ? 4 + random_() % 2 : random_() % 6) {
      case 0: player_.touch("downbtn"); break;
      case 1:
        if (!level().items().empty()) player_.touch(level().slotOf(anyOf(level().items())));
        break;
      case 2:
        if (player_.touch("pausebut")) player_.wait(static_cast<int>(random_() % 2000));
        player_.touch("pauseMc.MC");
        break;
      case 3:
        player_.run("background");
        player_.wait(static_cast<int>(random_() % 2000));
        player_.run("foreground");
        break;
      case 4: comeBack([this] { player_.run("restart"); }); break;
      default:
        comeBack([this] {
          player_.run("back");
          player_.touch("exit_btn");
        });
    }
  }

  void comeBack(const std::function<void()>& leave) {
    const Belongings belongings(player_);
    leave();
    if (player_.inPlay()) return;
    open("");
    belongings.checkTitle(player_);
    open(belongings.saved() ? " continue" : " new");
    belongings.checkContinued(player_);
    purse_.emplace(player_);
  }

  // Works whatever panel of the shell lies over the level, at random, until it is gone.
  void answerShell() {
    for (int tries = 0; !escaped(); ++tries) {
      if (tries == kPatience) throw DriveError("a panel cannot be left");
      if (!player_.inPlay()) {
        open("");
        open(player_.driver().visible("continuebtn") ? " continue" : " new");
        purse_.emplace(player_);
        continue;
      }
      const Clip* front = player_.driver().stage().touchTarget({1, 1});
      if (level().clip.parent()->contains(*front)) return;
      const std::vector<Clip*> buttons = Player::touchables(player_.driver().stage().root());
      buttons.empty() ? player_.wait(1000) : void(player_.touch(anyOf(buttons)));
      settleAndCheck(player_);
      purse_->check();
    }
  }

  void seekHelp() {
    const std::string view = player_.driver().view();
    if (const auto& roll = level().views.current()->roll; roll && chance(kPurchases)) {
      const std::string name = "hint" + std::to_string(roll->number);
      if (player_.touch(name + ".icon") && follow()) player_.touch(name + ".sheet");
    }
    for (const char* button : {"skip", "video"}) {
      if (!stillIn(view) || !level().views.current()->skip || !chance(kPurchases)) continue;
      if (player_.touch(button + level().views.current()->skip->suffix)) follow();
    }
    if (!stillIn(view) || !chance(progressed_ ? kHintsAfterProgress : kHints)) return;
    progressed_ = false;
    if (player_.touch("hint_btn") && follow()) checkHintShown(player_);
  }

  void closeNotes() {
    player_.touch("mcHintContainer.btnclose");
    player_.touch("sheet");
  }

  void workPuzzles() {
    closeNotes();
    const Lifetime::Watch view = level().views.lifetime().watch();
    for (const auto& object : level().views.scenes().front()->objects.objects()) {
      const std::vector<Move> moves = object->solution();
      if (moves.empty()) continue;
      const std::size_t count = chance(kMuddles) ? random_() % moves.size() : moves.size();
      for (std::size_t i = 0; i < count && make(moves[i], view);) ++i;
      follow();
      return;
    }
  }

  // The moves' controls die with their view, which a settle or a wait may leave.
  bool make(const Move& move, const Lifetime::Watch& view) {
    if (!view.expired() && !level().inputOn()) player_.run("settle");
    if (view.expired()) return false;
    if (move.duration == 0) return player_.touch(move.control);
    const std::optional<Point> point = move.control ? pointReaching(*move.control) : std::nullopt;
    if (point) player_.pointer("press", *point);
    player_.wait(move.duration);
    if (point && !view.expired()) player_.pointer("release", *point);
    return true;
  }

  void useItems() {
    closeNotes();
    std::vector<int> usable, all;
    for (const int item : level().items()) {
      if (!level().document.items.at(item).view.empty()) continue;
      all.push_back(item);
      if (level().itemUse.targetFor(item)) usable.push_back(item);
    }
    if (!all.empty() && chance(kWrongDrops)) {
      drag(anyOf(all), {static_cast<double>(random_() % 800), static_cast<double>(random_() % 480)});
    } else if (!usable.empty()) {
      const int item = anyOf(usable);
      drag(item, requirePointOn(*level().itemUse.targetFor(item)));
    }
  }

  // Null if the strip cannot be worked now.
  Clip* bringIntoSight(int item) {
    while (const int side = level().inventory.sideOf(*level().slotOf(item))) {
      if (!player_.touch(side < 0 ? "mcUpLeft" : "mcDownRight")) return nullptr;
      player_.run("settle");
    }
    return level().slotOf(item);
  }

  void drag(int item, Point to) {
    Clip* slot = bringIntoSight(item);
    const std::optional<Point> from = slot ? pointReaching(*slot) : std::nullopt;
    if (!from) return;
    player_.pointer("press", *from);
    player_.pointer("move", to);
    if (chance(kInterruptions)) interrupt();
    player_.pointer("release", to);
    follow();
  }

  bool leadsAway(const Clip& clip) { return level().document.views.contains(clip.name()); }

  std::vector<Clip*> thingsInView() {
    std::vector<Clip*> things;
    for (const Scene* scene : level().views.scenes()) {
      for (const ClipPtr& child : scene->clip->children()) {
        if (child->name().starts_with("hint")) continue;
        std::ranges::copy(Player::touchables(*child), std::back_inserter(things));
      }
    }
    std::erase_if(
        things, [](const Clip* clip) { return clip->name().starts_with("skip") || clip->name().starts_with("video"); });
    return things;
  }

  // One of those with the lowest score.
  template <typename Thing, typename Score>
  Thing least(std::vector<Thing> things, Score score) {
    const int lowest = score(*std::ranges::min_element(things, {}, score));
    std::erase_if(things, [&](const Thing& thing) { return score(thing) > lowest; });
    return anyOf(things);
  }

  std::vector<int> objectStates() {
    std::vector<int> states;
    for (const Scene* scene : level().views.scenes()) {
      for (const auto& object : scene->objects.objects()) states.push_back(object->clip().state());
    }
    return states;
  }

  // A try that moves something is not counted, since many things take several touches in a row.
  void tryThings() {
    const std::string view = player_.driver().view();
    const auto tries = [&](const Clip* clip) -> int& { return tries_[view + clip->path()]; };
    for (int all = 0, vain = 0; all < kMostTriesAVisit && vain < kTriesAVisit && stillIn(view); ++all) {
      closeNotes();
      std::vector<Clip*> things = thingsInView();
      for (const Clip* thing : things) checkSize(*thing);
      std::erase_if(things, [&](const Clip* clip) { return leadsAway(*clip); });
      if (things.empty()) return;
      Clip* thing = least(things, tries);
      ++tries(thing);
      const std::vector<int> before = objectStates();
      player_.touch(thing);
      if (!follow() || objectStates() == before) ++vain;
    }
  }

  // To where it has not been for longest.
  void moveOn() {
    struct Way {
      std::string view, button;
      int item = 0;
    };
    closeNotes();
    const ViewSpec& here = *level().views.current();
    const std::string label = here.label;  // a restart on the way ends the level that holds `here`
    std::vector<Way> ways;
    for (const Clip* clip : thingsInView()) {
      if (leadsAway(*clip)) ways.push_back({clip->name(), clip->path()});
    }
    if (!here.back.empty()) ways.push_back({here.back, "downbtn"});
    if (here.item) ways.push_back({"", "closeBtn"});
    for (const int item : level().items()) {
      const std::string& inner = level().document.items.at(item).view;
      if (here.records && !inner.empty()) ways.push_back({inner, "", item});
    }
    if (ways.empty()) return player_.wait(500);
    const Way way = chance(kMuddles) ? anyOf(ways) : least(ways, [&](const Way& w) { return lastVisit_[w.view]; });
    if (!way.view.empty()) lastVisit_[way.view] = ++visits_;
    way.item ? player_.touch(bringIntoSight(way.item)) : touchInView(way.button);
    follow();
    if (stillIn(label)) player_.wait(500);  // a guide may hold the player back for a while
  }

  // A view may have several ways of one name, not all of them open.
  bool touchInView(const std::string& path) {
    for (Clip* clip : thingsInView()) {
      if (clip->path() == path) return player_.touch(clip);
    }
    return player_.touch(path);
  }

  Player& player_;
  const int number_;
  std::mt19937 random_;
  std::optional<Purse> purse_;
  std::set<std::string> everSet_, followed_;
  bool progressed_ = false;
  std::map<std::string, int> lastVisit_, tries_;
  int visits_ = 0;
};

}  // namespace

std::optional<Finding> explore(const Ground& ground, int level, unsigned seed) {
  Player player(ground.contentFolder, ground.downloads);
  try {
    Explorer(player, level, seed).play();
    return std::nullopt;
  } catch (const std::exception& failure) {
    return Finding{failure.what(), player.script()};
  }
}

std::vector<int> levelsOn(const Ground& ground) {
  std::vector<int> levels;
  for (int level = 1; level <= kLastTutorial; ++level) {
    const std::string name = levelFileName(level);
    const bool downloaded = std::ranges::any_of(
        ground.downloads, [&](const std::string& file) { return std::filesystem::path(file).filename() == name; });
    if (downloaded || std::filesystem::exists(ground.contentFolder + "/" + name)) levels.push_back(level);
  }
  return levels;
}

}  // namespace quorrel
