#include "explore/Explorer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "drive/Locator.h"
#include "economy/CoinBalance.h"
#include "explore/Moves.h"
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
// One game in so many plays by the hints alone, and one in two of those follows the level's guide where it has one.
constexpr unsigned kGuidedEvery = 3;
// So many hints followed in a row that bring no new flag and no new view lead nowhere.
constexpr int kHintsWithoutProgress = 30;
// In percent, by the hints: of an interruption after a move that set something playing, which leaves the game
// within a second, and of one while a followed guide leads and shows its hints by itself.
constexpr int kInterruptionsWhilePlaying = 20, kInterruptionsOnTour = 50;
// In percent, by the hints: of a drag that is held for a while, as one begun while the hint's hand still moves. In
// milliseconds: the longest wait after the bulb before the hint is followed.
constexpr int kLateDrops = 50, kEagerness = 300;
// In seconds.
constexpr int kLongestAdvert = 60;

class Explorer {
 public:
  Explorer(Player& player, int level, unsigned seed)
      : player_(player),
        number_(level),
        random_(seed),
        guided_(seed % kGuidedEvery == 0),
        touring_(guided_ && seed / kGuidedEvery % 2 == 1) {}

  void play() {
    open(" new");
    purse_.emplace(player_);
    for (int idle = 0; !escaped(); ++idle) {
      const bool progress = madeProgress();
      if (progress) idle = 0;
      if (sawNewView() || progress) {
        inVain_ = 0;
        followedIn_.clear();
      }
      if (idle == kPatience) throw DriveError("no way on was found; the last view was " + player_.driver().view());
      if (inVain_ == kHintsWithoutProgress) throw DriveError("the hints lead nowhere; the last " + lastHint_);
      guided_ ? followHint() : visit();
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

  bool sawNewView() { return player_.inPlay() && seen_.insert(player_.driver().view()).second; }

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
    const bool playing = guided_ && player_.inPlay() && !level().inputOn() && guideButtons().onward.empty();
    const bool interrupted = chance(playing ? onTour() ? kInterruptionsOnTour : kInterruptionsWhilePlaying
                                    : fresh ? kInterruptionsAfterProgress
                                            : kInterruptions);
    if (interrupted) interrupt(fresh, playing);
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
  // while the progress still plays out. While a move's effect plays, every one does, within a second of the move.
  void interrupt(bool soon = false, bool playing = false) {
    player_.wait(static_cast<int>(random_() % (playing ? 1000
                                               : soon  ? 1500
                                                       : anyOf(std::vector{50, 400, 1200, 4000}))));
    if (!player_.inPlay()) return;
    purse_->check();
    switch (playing || (soon && chance(50)) ? 4 + random_() % 2 : random_() % 6) {
      case 0: player_.touch("downbtn"); break;
      case 1:
        if (!level().items().empty()) player_.touch(level().slotOf(anyOf(level().items())));
        break;
      case 2:
        if (player_.touch("pausebut")) player_.wait(static_cast<int>(random_() % 2000));
        // An opening that was about to start when the game was paused keeps the panel's button off while it plays.
        if (!player_.touch("pauseMc.MC")) {
          player_.run("settle");
          player_.touch("pauseMc.MC");
        }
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

  // A game continued plays its view from the start, as a board turned halfway that turns again from its first
  // stop: the hints that lead through it count afresh.
  void comeBack(const std::function<void()>& leave) {
    if (leaveAndComeBack(player_, number_, leave)) purse_.emplace(player_);
    inVain_ = 0;
    followedIn_.clear();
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
      if (inFront()) return;
      if (!guided_ || !payForHelp()) {
        const std::vector<Clip*> buttons = Player::touchables(player_.driver().stage().root());
        buttons.empty() ? player_.wait(1000) : void(player_.touch(anyOf(buttons)));
      }
      settleAndCheck(player_);
      purse_->check();
    }
  }

  // Whoever plays by the hints pays for them, and watches a video to the end for the coins when they are too few.
  bool payForHelp() {
    Driver& driver = player_.driver();
    if (driver.visible("advert")) {
      for (int second = 0; !driver.text("advert.seconds").empty(); ++second) {
        if (second == kLongestAdvert) throw DriveError("an advert does not end");
        player_.wait(1000);
      }
      return player_.touch("advert.ad_close");
    }
    // Once the coins cover a solution video, the panel that earns them stays up over the video's own: it is closed
    // to buy the video.
    if (driver.visible("mcEarnCoins") && driver.visible("mcVideoPuzzleContainer") &&
        driver.shell().coins() >= kPrices.video) {
      return player_.touch("mcEarnCoins.btnClose");
    }
    return player_.touch("mcHint11Puzzle.btnConfirm") || player_.touch("mcHintPuzzle.btnConfirm") ||
           player_.touch("mcEarnCoins.mcWatchVideo");
  }

  void seekHelp() {
    const std::string view = player_.driver().view();
    // Their numbers are taken first: buying one may end the level, and the view's rolls with it.
    std::vector<int> rolls;
    for (const RollSpec& roll : level().views.current()->rolls) rolls.push_back(roll.number);
    for (const int number : rolls) {
      if (!stillIn(view) || !chance(kPurchases)) continue;
      const std::string name = "hint" + std::to_string(number);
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

  // A followed guide may hold the hint button, as a tour does that shows its hints by itself.
  bool onTour() { return touring_ && player_.inPlay() && !level().document.guards.hint(level()); }

  // One move by the hints alone: goes on with the level's guide, or asks for a hint and does what it shows.
  void followHint() {
    lastVisit_[player_.driver().view()] = ++visits_;
    const auto [onward, away] = guideButtons();
    if (const std::vector<Clip*>& buttons = touring_ || away.empty() ? onward : away; !buttons.empty()) {
      player_.touch(anyOf(buttons));
      follow();
      return;
    }
    ++inVain_;
    const std::optional<Hint> hint = askHint();
    if (!hint) return;
    lastHint_ = "was " + describe(*hint);
    // The same hint again where nothing came of following it, as a pointer on a board to be turned or a text that
    // tells of a lock in another view: the player looks about by themselves before following it once more.
    const auto [followed, first] = followedIn_.try_emplace(player_.driver().view(), lastHint_);
    if (!first && followed->second == lastHint_) {
      followedIn_.erase(followed);
      return visit();
    }
    followed->second = lastHint_;
    Clip* marked = player_.driver().find(hint->path);
    switch (hint->kind) {
      // A guide that leads may show a puzzle's answer in a picture of its own.
      case HintKind::None: return onTour() ? solvePuzzles() : stepBack();
      case HintKind::Text: return solvePuzzles();
      case HintKind::WayOut:
        if (marked && level().views.current()->isRoom()) return leaveRoom(*marked);
        break;
      case HintKind::Item:
        // Over another item's inner view, an item to be looked at shows the way out of that one first.
        if (marked && marked != level().slotOf(hint->item) && !isStripArrow(*marked) &&
            marked != level().views.wayOut()) {
          return drag(hint->item, requirePointOn(*marked));
        }
        break;
      default: break;
    }
    if (marked) tapOn(*marked);
  }

  // The glow on a way out of a room says that the room holds nothing more for now, not which room does: of its ways
  // to other rooms, the one to where the player has not been for longest.
  void leaveRoom(Clip& marked) {
    std::vector<Clip*> ways{&marked};
    for (Clip* clip : thingsInView()) {
      if (leadsAway(*clip) && level().document.views.at(clip->name()).isRoom()) ways.push_back(clip);
    }
    tapOn(*least(ways, [&](const Clip* way) { return lastVisit_[way->name()]; }));
  }

  // Where the mark is, whatever lies over it there.
  void tapOn(Clip& marked) {
    if (!player_.touch(&marked)) {
      const Point point = requirePointOn(marked);
      player_.pointer("press", point);
      player_.pointer("release", point);
    }
    follow();
  }

  std::string describe(const Hint& hint) {
    std::string text = std::string(nameOf(hint.kind)) + " hint";
    if (hint.item) text += " for item " + std::to_string(hint.item);
    if (!hint.path.empty()) text += " at " + hint.path;
    return text + " in " + player_.driver().view();
  }

  bool isStripArrow(const Clip& clip) { return clip.name() == "mcUpLeft" || clip.name() == "mcDownRight"; }

  // What the bulb shows, paid for as asked. Null if play was interrupted on the way.
  std::optional<Hint> askHint() {
    closeNotes();
    if (!player_.touch("hint_btn")) {
      player_.wait(1000);
      return player_.inPlay() ? std::optional(level().hints.showing()) : std::nullopt;
    }
    // The hand that drags an item is followed while it moves, as an eager player would.
    player_.wait(static_cast<int>(random_() % kEagerness));
    if (player_.inPlay() && inFront() && level().hints.given().kind == HintKind::Item &&
        level().hints.showing().kind == HintKind::Item) {
      checkHintShown(player_);
      purse_->check();
      return level().hints.showing();
    }
    if (!follow()) return std::nullopt;
    // The rows answered, but the coins were too few: the video watched for them pays for it at the next press.
    if (level().hints.asked().kind != HintKind::None && level().hints.given().kind == HintKind::None &&
        player_.touch("hint_btn") && !follow()) {
      return std::nullopt;
    }
    checkHintShown(player_);
    // Nothing answered: the button may be asleep while a guide shows hints by itself.
    if (level().hints.given().kind == HintKind::None) player_.wait(1000);
    return player_.inPlay() ? std::optional(level().hints.showing()) : std::nullopt;
  }

  bool inFront() { return player_.inFront(); }

  // While the hints say nothing, the player steps back to look elsewhere.
  void stepBack() {
    for (const char* way : {"downbtn", "closeBtn"}) {
      if (player_.touch(way)) return void(follow());
    }
    player_.wait(500);
  }

  // As a note shows how: every move of the puzzles in the view, none of them wrong.
  void solvePuzzles() {
    closeNotes();
    const Lifetime::Watch view = level().views.lifetime().watch();
    for (const auto& object : level().views.scenes().front()->objects.objects()) {
      const std::vector<Move> moves = object->solution();
      if (moves.empty()) continue;
      for (const Move& move : moves) {
        if (!make(move, view)) break;
      }
      follow();
      return;
    }
  }

  // The buttons of a guide that lies over the views: those that go on with it, and those that turn it down or skip it.
  struct GuideButtons {
    std::vector<Clip*> onward, away;
  };
  GuideButtons guideButtons() {
    GuideButtons buttons;
    if (!player_.inPlay()) return buttons;
    for (const Scene* scene : level().views.scenes()) {
      if (!scene->view.over) continue;
      for (Clip* clip : Player::touchables(*scene->clip)) {
        const std::string& name = clip->name();
        (name.starts_with("no") || name.find("skip") != std::string::npos ? buttons.away : buttons.onward)
            .push_back(clip);
      }
    }
    return buttons;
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

  void drag(int item, Point to) {
    const bool dragged = moves_.drag(item, to, [&] {
      if (chance(kInterruptions)) interrupt();
      // A hint's hand may still be on its way.
      if (guided_ && chance(kLateDrops)) player_.wait(static_cast<int>(random_() % 1500));
    });
    if (dragged) follow();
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
      std::erase_if(things, [&](const Clip* clip) { return leadsAway(*clip); });
      if (things.empty()) return;
      Clip* thing = least(things, tries);
      ++tries(thing);
      const std::vector<int> before = objectStates();
      const std::size_t ways = moves_.ways().size();
      player_.touch(thing);
      if (!follow() || objectStates() == before) ++vain;
      // A touch that opened a way on, as a cupboard that now shows a way into its close-up, is followed before the
      // next touch shuts it again.
      if (stillIn(view) && moves_.ways().size() > ways) return;
    }
  }

  // To where it has not been for longest.
  void moveOn() {
    closeNotes();
    const std::string label = level().views.current()->label;  // a restart on the way ends the level that holds it
    const std::vector<Moves::Way> ways = moves_.ways();
    if (ways.empty()) return player_.wait(500);
    const Moves::Way way =
        chance(kMuddles) ? anyOf(ways) : least(ways, [&](const Moves::Way& w) { return lastVisit_[w.view]; });
    if (!way.view.empty()) lastVisit_[way.view] = ++visits_;
    moves_.take(way);
    follow();
    if (stillIn(label)) player_.wait(500);  // a guide may hold the player back for a while
  }

  void closeNotes() { moves_.closeNotes(); }
  bool leadsAway(const Clip& clip) { return moves_.leadsAway(clip); }
  std::vector<Clip*> thingsInView() { return moves_.thingsInView(); }
  bool make(const Move& move, const Lifetime::Watch& view) { return moves_.make(move, view); }

  Player& player_;
  Moves moves_{player_};
  const int number_;
  std::mt19937 random_;
  std::optional<Purse> purse_;
  const bool guided_, touring_;
  std::set<std::string> everSet_, followed_, seen_;
  bool progressed_ = false;
  int inVain_ = 0;
  std::string lastHint_;
  std::map<std::string, int> lastVisit_, tries_;
  // The hint last followed in each view since the last progress.
  std::map<std::string, std::string> followedIn_;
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
