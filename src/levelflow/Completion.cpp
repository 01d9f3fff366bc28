/*
 * Takes an escaped level through a fixed order: the end panels open, the level is counted, the
 * record is stored, and then analytics and the hooks are told. Counting follows the panels, so
 * whatever they read from the record is its state before this level was marked. The rating prompt
 * is built on entry to the Title screen, which must therefore come before the first escape.
 */
#include "levelflow/Completion.h"

#include <algorithm>
#include <array>

namespace quorrel {
namespace {

constexpr const char* kCountKey = "levels_completed_totally";
constexpr int kCountThatPromotes = 3;

constexpr bool isMilestone(int level) {
  constexpr std::array kMilestones{34, 105, 155, 174, 205, 235, 295};
  return std::ranges::find(kMilestones, level) != kMilestones.end();
}
constexpr bool endsSeries(int level) {
  // Besides 20 and the last level, these are 49, 74, 99 and so on up to 474. Level 99 is also a
  // multiple of 9, so it invites contact too.
  return level == 20 || level == kLastLevel || (level >= 49 && level <= 474 && level % 25 == 24);
}
constexpr bool invitesContact(int level) {
  return level % 9 == 0 && level != 225;
}

}  // namespace

Completion::Completion(FlowContext& flow, StoredLevels& stored, EndPanels& endPanels)
    : flow_(flow), record_(flow.shell.record), stored_(stored), endPanels_(endPanels) {
  flow_.shell.screens.onEnter(Screen::Title, [this] { rating_.emplace(flow_); });
}

void Completion::shared_object(int level, LevelRoot& root) {
  flow_.shell.sounds.soundoff();
  flow_.services.newRelease.outerfalse();
  stored_.DeleteFileCheck(level);
  record_.setInteger("LastEntryLevel", level);
  openPanels(level, root.score());
  if (ClipPtr more = flow_.shell.classes.getClass("MoreGames", "More")) root.place(std::move(more));
  count(level);
  root.clearRecord();
  record_.MainStorage();
  report(level);
  flow_.shell.sounds.playsound("congg_1");
}

// From the back to the front.
void Completion::openPanels(int level, const std::string& score) {
  endPanels_.open(level, score);
  flow_.economy.bonus.offer(level);
  if (isMilestone(level)) flow_.services.links.showLinkPanel();
  if (endsSeries(level)) flow_.services.links.showSeriesEnd();
  if (invitesContact(level)) flow_.services.contact.showAfterLevel();
  rating_->RateStrategy(level);
}

void Completion::count(int level) {
  // Asked before markCompleted below, or no level would ever count. A replay or a tutorial leaves
  // the number alone.
  if (!isTutorial(level) && !record_.completed(level)) record_.setInteger(kCountKey, record_.integer(kCountKey) + 1);
  record_.markCompleted(level);
  if (record_.integer(kCountKey) == kCountThatPromotes && !record_.flag("remindLater")) {
    flow_.services.promotion.newgamepromotionHandler();
  }
}

void Completion::report(int level) {
  AnalyticsLog& analytics = flow_.services.analytics;
  analytics.logSpendCoinsEvent(flow_.economy.hints.takeSpentCount(level), level);
  if (isTutorial(level)) {
    analytics.logTutLevelEndEvent(level);
  } else {
    analytics.logLevelEndEvent(level);
    flow_.hooks.submitScore();
  }
  flow_.hooks.CheckNetBeforeSave();
}

}  // namespace quorrel
