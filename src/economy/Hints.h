// Sells hints and hint rolls, and keeps the lists of the hints that have been paid for.
// Kind 0 is a scene hint, every other kind a close-up hint.
#pragma once

#include <string>

#include "economy/SpendPanel.h"

namespace quorrel {

class Hints {
 public:
  Hints(const Till& till, const RewardedVideos& videos);

  void hintPressed() { record_.setFlag("hintvar", false); }
  bool hintListed(int id, int kind) const;
  void listSceneHint(int id);
  // Charges without a question. Its panel opens only when the coins are too few.
  void deductHint1PuzzleCoins(LevelHost::Paid paid, int id, int kind);

  // A roll that is paid in this way is not counted as spent on hints.
  bool chargeRollUnasked();
  void deductHintPuzzleCoins(LevelHost::Paid paid);

  // The coins spent on that level's hints since this was last asked.
  int takeSpentCount(int level);

  SpendPanel hintPanel, rollPanel;

 private:
  std::string shownHintKey(int id) const;
  bool rollNeedsNoQuestion() const;
  void charge(const LevelHost::Paid& paid);

  Till till_;
  ProgressRecord& record_;
  const RewardedVideos& videos_;
  bool hintAsked_ = false;  // from then on rolls are charged unasked, until the next launch or restore
};

}  // namespace quorrel
