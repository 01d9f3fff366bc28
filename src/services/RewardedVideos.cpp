/*
 * Keeps one rewarded advert unit and turns its events into calls on the listener. A request shows
 * a loaded video at once or leaves a wish that the next load fulfils; a dismissal, a failed show
 * and a failed load each end in videoEnded().
 */
#include "services/RewardedVideos.h"

#include <utility>

namespace quorrel {

void RewardedVideos::InitRewarded() {
  AdvertEvents events;
  events.onLoaded = [this] {
    // The wish is cleared as it is read, so a later load, such as the one that finish() starts,
    // doesn't open a video unasked.
    if (std::exchange(IWantToSeeVideoNow_, false) && loaded()) show();
  };
  events.onLoadError = [this](int) { onLoadError(); };
  events.onFailedToShow = [this] { finish(); };
  events.onShown = [this] { onShown(); };
  events.onReward = [this] { listener_->WatchVideoSuccess(); };
  events.onDismissed = [this] {
    notice_.hide();
    shell_.continueFun();
    finish();
  };
  Platform& platform = shell_.platform;
  unit_ = platform.adverts->createUnit(AdvertKind::Rewarded, platform.settings.text("rewarded_unit"), events);
  if (unit_) unit_->load();
}

void RewardedVideos::displayIncentivizedAd() {
  rewardbtnclk_ = true;
  if (!unit_) return listener_->videoEnded();
  if (showing_) return;
  if (loaded()) return show();
  IWantToSeeVideoNow_ = true;
  unit_->load();
}

void RewardedVideos::show() {
  showing_ = true;
  unit_->show();
}

void RewardedVideos::onLoadError() {
  IWantToSeeVideoNow_ = false;
  // The consent flag is tested first, so without it the player's click stays noted for a later
  // failure.
  if (shell_.record.flag("consent_showed") && std::exchange(rewardbtnclk_, false)) notice_.show();
  listener_->videoEnded();
}

void RewardedVideos::onShown() {
  shell_.deActivate();
  analytics_.logRewardVideoClickedEvent(listener_->videoPlace());
}

void RewardedVideos::finish() {
  showing_ = false;
  listener_->videoEnded();
  unit_->load();
}

}  // namespace quorrel
