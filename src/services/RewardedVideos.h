// The video that the player asks for in exchange for coins. What it pays is the listener's affair.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/AnalyticsLog.h"
#include "ui/ShellContext.h"

namespace quorrel {

class RewardedVideos {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    // Where the player asked, as analytics calls it.
    virtual std::string videoPlace() const = 0;
    virtual void WatchVideoSuccess() = 0;
    // The request is over, with or without a video.
    virtual void videoEnded() = 0;
  };

  RewardedVideos(ShellContext& shell, AnalyticsLog& analytics, Panel& notice)
      : shell_(shell), analytics_(analytics), notice_(notice) {}

  // Must be set before the launch ends.
  void setListener(Listener& listener) { listener_ = &listener; }

  void InitRewarded();
  // Shows the loaded video, or the next one as soon as it has loaded.
  void displayIncentivizedAd();
  bool loaded() const { return unit_ && unit_->loaded(); }

 private:
  void show();
  void onLoadError();
  void onShown();
  void finish();

  ShellContext& shell_;
  AnalyticsLog& analytics_;
  Panel& notice_;
  Listener* listener_ = nullptr;
  std::unique_ptr<AdvertUnit> unit_;
  bool IWantToSeeVideoNow_ = false;
  bool rewardbtnclk_ = false;  // the player has asked for a video since the notice was last shown
  bool showing_ = false;
};

}  // namespace quorrel
