// Draws the stand-ins' advert, consent form and leaderboard over everything else, as real services draw their own.
// It is the platform's presenter for as long as it lives. A platform with real services has no need of it.
#pragma once

#include "display/Stage.h"
#include "platform/Platform.h"
#include "platform/local/StandInPresenter.h"

namespace quorrel {

class StandInCards : public StandInPresenter {
 public:
  StandInCards(Stage& stage, Platform& platform);
  StandInCards(const StandInCards&) = delete;
  StandInCards& operator=(const StandInCards&) = delete;
  ~StandInCards() override;

  // Each throws LoadError if standins.lvx cannot be loaded.
  void showAdvert(int seconds, bool rewarded, std::function<void(bool watched)> onClosed) override;
  void showConsentForm(std::function<void(bool accepted)> onAnswer) override;
  void showLeaderboard(const std::vector<LeaderboardRow>& rows) override;

 private:
  Clip& open(std::string_view className, std::string name);

  Stage& stage_;
  Platform& platform_;
  LvxFilePtr file_;
  ClipPtr layer_;
};

}  // namespace quorrel
