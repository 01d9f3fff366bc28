// The full-screen advert before a level and after playing again. A level never waits on one that has failed.
#pragma once

#include <functional>
#include <memory>

#include "ui/ShellContext.h"

namespace quorrel {

class Interstitials {
 public:
  explicit Interstitials(ShellContext& shell);

  void InitInterstitials();
  // Shows the loaded advert, or else asks for one.
  void ShowInterstitials();
  // Calls `loadLevel` once: when the advert is over or has failed, or at once if none is to be shown.
  void beforeLevel(std::function<void()> loadLevel);
  // Forgets the level that waits, as leaving the level page does by itself.
  void cancelWait();

  // What the network monitor reports, which the level page tells the player.
  bool isNetworkFailed() const { return isNetworkFailed_; }
  std::function<void()> onReachable = [] {};

 private:
  bool switchedOn() const;
  void LoadInterstitials();
  void continueLevel();
  void onConnection(bool reachable);

  ShellContext& shell_;
  std::unique_ptr<AdvertUnit> unit_;
  std::unique_ptr<NetworkMonitor> monitor_;
  std::function<void()> loadLevel_;
  bool adloaded_ = false;  // the next advert that loads is to be shown at once
  bool isNetworkFailed_ = false;
};

}  // namespace quorrel
