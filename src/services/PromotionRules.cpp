/*
 * Decides from the progress record whether the promotion may appear, and writes each answer back
 * there. A request first gets its day, then passes over an unanswered panel, then asks tooEarly
 * and admit. A panel that loads and shows is marked, and the player's answer either postpones it
 * or closes the gate until a campaign with a later id starts over.
 */
#include "services/PromotionRules.h"

#include "services/Version.h"

namespace quorrel {
namespace {

// In milliseconds: the second day begins after 24 hours and ends one second short of 48.
constexpr double kSecondDayStart = 86'400'000, kSecondDayEnd = 172'799'000;
constexpr int kMaxPostponements = 5;
// The values of `promoshowed`.
constexpr int kUnanswered = 1, kAnswered = 2;

}  // namespace

PromotionOccasion PromotionRules::dayAt(std::int64_t epochMs) {
  const auto now = static_cast<double>(epochMs);
  // `stvalue` says that the timer runs, and `entry` since when.
  if (!record_.flag("stvalue")) {
    record_.setFlag("stvalue", true);
    record_.setNumber("entry", now);
  }
  const double elapsed = now - record_.number("entry");
  if (elapsed < kSecondDayStart) return PromotionOccasion::Day1;
  return elapsed <= kSecondDayEnd ? PromotionOccasion::Day2 : PromotionOccasion::Later;
}

void PromotionRules::passOverUnanswered() {
  if (record_.integer("promoshowed") == kUnanswered) postpone(1);
}

bool PromotionRules::tooEarly(PromotionOccasion occasion) const {
  // Either three completed levels or a session number of 3 is enough to end this rule before the
  // day does.
  return occasion == PromotionOccasion::Day1 && record_.integer("levels_completed_totally") < 3 &&
         record_.integer("SessionNumber") < 3;
}

bool PromotionRules::admit(const Campaign& campaign, PromotionOccasion occasion, const std::string& appVersion) {
  if (occasion == PromotionOccasion::Icon) return false;
  // The ids are compared as texts, so "10" sorts before "9". The reset has to come before the
  // gate, which reads the flags that it clears.
  if (campaign.switchedOn && record_.text("ChangeIdNewCheck") < campaign.id) startOver();
  // Done as its own step because it stores the version, even when the gate alone would do. A
  // higher app version lets the panel through on the first day although the gate refuses.
  const bool byVersion = occasion == PromotionOccasion::Day1 && firstAtVersion(appVersion);
  return passGate(campaign, occasion) || byVersion;
}

void PromotionRules::markLoaded(const Campaign& campaign) {
  record_.setText("ChangeIdNewCheck", campaign.id);
  record_.setText("NewgameNameIdChange", campaign.id);
}

void PromotionRules::markShown() {
  record_.setInteger("promoshowed", kUnanswered);
}

void PromotionRules::remindLater() {
  postpone(0);
}

void PromotionRules::never() {
  record_.setInteger("promoshowed", kAnswered);
  // Only the panel is closed off. The title is not marked as taken, so the badge may stay.
  record_.setFlag("dont_showN", true);
}

void PromotionRules::accept() {
  record_.setInteger("promoshowed", kAnswered);
  markTaken();
}

void PromotionRules::markTaken() {
  record_.setFlag("dont_showN", true);
  record_.setFlag("get_now", true);
}

bool PromotionRules::lastReminder() const {
  // After four postponements the next one is the fifth and last.
  return postponements() >= kMaxPostponements - 1;
}

void PromotionRules::startOver() {
  if (postponements() >= 1) {
    // The next dayAt then starts the timer afresh, and the player is on the first day again.
    record_.setFlag("stvalue", false);
    record_.setNumber("entry", 0);
  }
  for (const char* key : {"dont_showN", "remindLater", "get_now"}) record_.setFlag(key, false);
  record_.setInteger("remind_me", 0);
}

bool PromotionRules::firstAtVersion(const std::string& appVersion) {
  const auto version = versionNumber(appVersion);
  // An unreadable version, or one not above the stored one, does not count as new.
  if (!version || record_.number("lastVer") >= *version) return false;
  record_.setNumber("lastVer", *version);
  return true;
}

bool PromotionRules::passGate(const Campaign& campaign, PromotionOccasion occasion) {
  if (!campaign.switchedOn || record_.flag("dont_showN")) return false;
  // After the last postponement only the exit panel brings it up, and before that never.
  if ((postponements() >= kMaxPostponements) != (occasion == PromotionOccasion::Quit)) return false;
  if (!record_.flag("remindLater")) return true;
  // With maxSession 2, differences of 0, 1 and 2 are refused and 3 passes.
  if (record_.integer("SessionNumber") - record_.integer("SessionCheckFull") <= campaign.maxSession) return false;
  // The wait is over for good once passed; only another postponement starts a new one.
  record_.setFlag("remindLater", false);
  return true;
}

void PromotionRules::postpone(int launchCount) {
  record_.setInteger("promoshowed", kAnswered);
  // Both numbers get the same value, so the wait starts at a difference of 0 whichever count is
  // given. The session number is also read by tooEarly and by the new-release frame, which a
  // postponement therefore affects.
  record_.setInteger("SessionNumber", launchCount);
  record_.setInteger("SessionCheckFull", launchCount);
  record_.setFlag("remindLater", true);
  record_.setInteger("remind_me", postponements() + 1);
}

}  // namespace quorrel
