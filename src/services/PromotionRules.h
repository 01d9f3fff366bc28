// When the new-game promotion may be shown, and what the player's answers change. It knows nothing of pictures or
// servers. Its state is in the progress record, and reaches the file with that record's next write.
#pragma once

#include <cstdint>
#include <string>

#include "services/Campaign.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

// Who asks: a launch or a completion on one of the player's days, the exit panel, or the news panel for its icon.
enum class PromotionOccasion { Day1, Day2, Later, Quit, Icon };

class PromotionRules {
 public:
  explicit PromotionRules(ProgressRecord& record) : record_(record) {}

  // Starts the day timer, if it is not running.
  PromotionOccasion dayAt(std::int64_t epochMs);
  // A panel that was left unanswered counts as put off.
  void passOverUnanswered();
  // On the first day, a new player is left alone.
  bool tooEarly(PromotionOccasion occasion) const;
  // Starts a new campaign afresh, and uses up whatever lets the panel through.
  bool admit(const Campaign& campaign, PromotionOccasion occasion, const std::string& appVersion);

  void markLoaded(const Campaign& campaign);
  void markShown();
  void remindLater();
  void never();
  void accept();
  // Taking the title ends its campaign, wherever it is taken.
  void markTaken();

  int postponements() const { return record_.integer("remind_me"); }
  bool lastReminder() const;

 private:
  void startOver();
  bool firstAtVersion(const std::string& appVersion);
  bool passGate(const Campaign& campaign, PromotionOccasion occasion);
  void postpone(int launchCount);

  ProgressRecord& record_;
};

}  // namespace quorrel
