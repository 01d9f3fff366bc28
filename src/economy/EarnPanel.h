// The panel that offers a rewarded video. It remembers which spend panel, if any, is waiting behind it.
#pragma once

#include <functional>

#include "economy/CoinBalance.h"
#include "economy/Gift.h"
#include "services/FilePanel.h"
#include "services/RewardedVideos.h"

namespace quorrel {

enum class Waiting { None, Skip, Walkthrough, Roll, Hint, Video };

class EarnPanel {
 public:
  EarnPanel(ShellContext& shell, CoinBalance& coins, RewardedVideos& videos, Gift& gift);

  void earnCoins(Waiting waiting);
  void hide() { panel_.hide(); }
  bool visible() const { return panel_.visible(); }

  // Asks for a video from any panel. Its spinner shows until the request is over.
  void watchVideo(Clip& spinner);
  void stopSpinners();

  Waiting selectedState = Waiting::None;
  std::function<void()> onClosed = [] {};

 private:
  void wire(Panel& panel, Gift& gift);

  ShellContext& shell_;
  CoinBalance& coins_;
  RewardedVideos& videos_;
  FilePanel panel_;
  std::vector<ClipPtr> spinners_;
};

}  // namespace quorrel
