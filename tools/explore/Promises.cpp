/*
 * Checks a game driven by script at moments when it has come to rest, stopping at the first check
 * that fails because require() throws. Purse and Belongings both compare against a snapshot taken
 * when they are constructed: Purse moves its snapshot forward after each check that passes, while
 * Belongings keeps the first one. leaveAndComeBack() takes a Belongings through a whole round
 * trip, filled in play, then held against the title and against the continued game.
 */
#include "explore/Promises.h"

#include <nlohmann/json.hpp>

#include "drive/Layout.h"
#include "drive/Locator.h"
#include "runtime/LevelClip.h"
#include "storage/ProgressRecord.h"

namespace quorrel {
namespace {

// In milliseconds of timePlayed(): settling for exactly 10'000 passes, 10'001 throws.
constexpr int kLongestWithoutInput = 10'000;

void require(bool kept, const std::string& breach) {
  if (!kept) throw DriveError(breach);
}

}  // namespace

void settleAndCheck(Player& player) {
  const std::int64_t start = player.driver().timePlayed();
  player.run("settle");
  // If settling ends outside play, or with the level not playing, neither the time, the items nor
  // the layout is checked.
  if (!player.inPlay() || !player.level().playing()) return;
  LevelClip& level = player.level();
  require(player.driver().timePlayed() - start <= kLongestWithoutInput, "input stayed off for more than 10 s");
  for (const int item : level.items()) {
    // The item being examined is the one exception, whose slot may be hidden.
    require(level.slotOf(item)->visible() || level.views.examined() == item,
            "item " + std::to_string(item) + " is held but hidden");
  }
  const std::vector<LayoutFinding> findings = layoutFindings(player.driver());
  // The message is built before require() is entered, so front() needs its own guard even though
  // an empty list passes.
  require(findings.empty(), findings.empty() ? "" : findings.front().text());
}

std::string_view nameOf(HintKind kind) {
  // The result is dereferenced without a comparison with the end, so each kind passed in needs its
  // row in kHintKindNames.
  return std::ranges::find(kHintKindNames, kind, &std::pair<HintKind, std::string_view>::first)->second;
}

void checkHintShown(Player& player) {
  LevelClip& level = player.level();
  const Hint &asked = level.hints.asked(), &given = level.hints.given(), showing = level.hints.showing();
  // The game shows nothing for an item that is not held, where a later row would have helped.
  require(asked.kind != HintKind::Item || level.inventory.holds(asked.item),
          "the hint asks for item " + std::to_string(asked.item) + ", which is not held");
  if (given.kind == HintKind::None) return;
  require(showing.kind == given.kind, "the " + std::string(nameOf(given.kind)) + " hint for \"" + given.path +
                                          "\" in " + player.driver().view() + " showed nothing");
  // Item 0 counts as no item and passes.
  require(!showing.item || level.inventory.holds(showing.item), "the hint asks for an item that is not held");
  // An item that only glows must open a view of its own when pressed; any other is used by dragging it somewhere.
  require(given.kind != HintKind::Item || !level.document.items.at(given.item).view.empty() ||
              level.itemUse.targetFor(given.item),
          "the hint shows item " + std::to_string(given.item) + ", which has no use here");
  Clip* target = player.driver().find(showing.path);
  require(target && !boundsInSight(*target).empty(),
          "the hint points at " + showing.path + ", which is not to be seen");
}

int Purse::coins() const {
  return player_.driver().shell().coins();
}

std::size_t Purse::goods() const {
  Driver& driver = player_.driver();
  std::size_t count = driver.recording().links.size();
  for (const char* list : {"SarrShownHint", "ZSarrShownHint"}) {
    if (driver.shell().record().has(list)) count += driver.shell().record().value(list).size();
  }
  // Outside play there is no level state to read, so the total covers only the links and the lists
  // of hints.
  if (!player_.inPlay()) return count;
  const LevelClip& level = player_.level();
  for (const auto& [name, view] : level.document.views) {
    if (view.skip) count += level.state.get(view.skip->solves);
    for (const RollSpec& roll : view.rolls) count += level.state.get("roll" + std::to_string(roll.number));
  }
  return count;
}

void Purse::check() {
  // Coins falling from 50 to 40 pass if goods rise from 3 to 4, and throw if goods stay at 3. Both
  // snapshots move only after this passes, so each check covers what happened since the last one.
  require(coins() >= coins_ || goods() > goods_, "coins were taken for nothing");
  coins_ = coins();
  goods_ = goods();
}

Belongings::Belongings(Player& player)
    : saved_(player.level().state.saved()), coins_(player.driver().shell().coins()), items_(player.level().items()) {
  const LevelClip& level = player.level();
  for (const auto& [flag, kind] : level.document.flags) {
    // Only flags of these two kinds that are set now are remembered; other kinds may change
    // without breaking the promise.
    if ((kind == FlagKind::Flag || kind == FlagKind::TextFlag) && level.state.get(flag)) flags_.push_back(flag);
  }
}

void Belongings::checkTitle(Player& player) const {
  require(player.driver().shell().coins() >= coins_, "coins were lost");
  // This works both ways: the button must show if the game was saved and must not if it wasn't.
  require(player.driver().visible("continuebtn") == saved_, saved_ ? "the saved game is gone" : "Continue is offered");
}

void Belongings::checkContinued(Player& player) const {
  // Without a save a new game was started, so nothing is owed.
  if (!saved_ || !player.inPlay()) return;
  LevelClip& level = player.level();
  for (const std::string& flag : flags_) require(level.state.get(flag), "\"" + flag + "\" was lost");
  for (const int item : items_) {
    // An item may be missing if the level now counts it as spent.
    require(level.inventory.holds(item) || level.document.items.at(item).spent(level),
            "item " + std::to_string(item) + " was lost");
  }
}

bool leaveAndComeBack(Player& player, int level, const std::function<void()>& leave) {
  // Taken before leaving, since it reads the level in play.
  const Belongings belongings(player);
  leave();
  if (player.inPlay()) return false;
  const std::string open = "open " + std::to_string(level);
  player.run(open);
  belongings.checkTitle(player);
  // For level 3 this runs "open 3 continue" or "open 3 new", after "open 3" alone has brought up
  // the title that checkTitle() reads.
  player.run(open + (belongings.saved() ? " continue" : " new"));
  belongings.checkContinued(player);
  return true;
}

}  // namespace quorrel
