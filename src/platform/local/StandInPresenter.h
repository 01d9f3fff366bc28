// Draws what a real service would draw for itself: an advert, the consent form, the leaderboard.
// The stand-ins declare it, and something that can reach the stage implements it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorrel {

struct LeaderboardRow {
  std::string player;
  int score = 0;
};

class StandInPresenter {
 public:
  virtual ~StandInPresenter() = default;
  // `watched` tells whether the countdown had run out when the card was closed.
  virtual void showAdvert(int seconds, bool rewarded, std::function<void(bool watched)> onClosed) = 0;
  virtual void showConsentForm(std::function<void(bool accepted)> onAnswer) = 0;
  // The best score comes first.
  virtual void showLeaderboard(const std::vector<LeaderboardRow>& rows) = 0;
};

}  // namespace quorrel
