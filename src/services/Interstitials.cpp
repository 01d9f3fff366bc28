/*
 * Holds a level back while a full-screen advert is loaded and shown, then lets it go on. The
 * waiting level is kept in a member, and each way an advert can end, by dismissal, a load error or
 * a failure to show, leads to continueLevel, which runs it.
 */
#include "services/Interstitials.h"

#include <utility>

namespace quorrel {

Interstitials::Interstitials(ShellContext& shell) : shell_(shell) {
  shell.screens.onEnter(Screen::Adverts, [this] {
    monitor_ = shell_.platform.network->monitor([this](bool reachable) { onConnection(reachable); });
  });
  shell.screens.onLeave(Screen::LevelPage, [this] { cancelWait(); });
}

void Interstitials::InitInterstitials() {
  AdvertEvents events;
  events.onLoaded = [this] {
    // An advert that was loaded ahead finds the flag down and stays in the unit for the next
    // level.
    if (!std::exchange(adloaded_, false)) return;
    switchedOn() ? ShowInterstitials() : continueLevel();
  };
  events.onLoadError = [this](int) { continueLevel(); };
  events.onFailedToShow = [this] { continueLevel(); };
  events.onShown = [this] { shell_.deActivate(); };
  events.onDismissed = [this] {
    shell_.continueFun();
    LoadInterstitials();
    continueLevel();
  };
  Platform& platform = shell_.platform;
  unit_ = platform.adverts->createUnit(AdvertKind::Interstitial, platform.settings.text("interstitial_unit"), events);
  LoadInterstitials();
}

void Interstitials::ShowInterstitials() {
  if (switchedOn()) unit_->loaded() ? unit_->show() : unit_->load();
}

void Interstitials::beforeLevel(std::function<void()> loadLevel) {
  loadLevel_ = std::move(loadLevel);
  // With no advert ready, the level waits for one only if the record says that the consent was
  // shown.
  if (!switchedOn() || !(unit_->loaded() || shell_.record.flag("consent_showed"))) return continueLevel();
  // Set before the load is asked for, so that its answer finds the flag already up.
  adloaded_ = !unit_->loaded();
  ShowInterstitials();
}

void Interstitials::cancelWait() {
  adloaded_ = false;
  loadLevel_ = {};
}

bool Interstitials::switchedOn() const {
  return unit_ && !shell_.record.flag("ad_remove");
}

void Interstitials::LoadInterstitials() {
  if (switchedOn()) unit_->load();
}

void Interstitials::continueLevel() {
  // Left set, it would show a later advert in the middle of play.
  adloaded_ = false;
  // The member is emptied before the call, so a second report from the advert cannot start the
  // level again.
  if (const auto loadLevel = std::exchange(loadLevel_, {})) loadLevel();
}

void Interstitials::onConnection(bool reachable) {
  // Only a return after a loss loads again. A first report of a reachable network does not, since
  // the flag starts as false.
  const bool wasLost = std::exchange(isNetworkFailed_, !reachable);
  if (reachable) onReachable();
  if (reachable && wasLost && unit_ && !unit_->loaded()) LoadInterstitials();
}

}  // namespace quorrel
