/*
 * Plays the part of an advert service, with a script deciding how each step turns out. A unit goes
 * from load to loaded to show; the presenter then puts up the advert, and the unit reports back
 * through its events. Handlers may destroy the unit at any of these steps, so callbacks that come
 * later hold a weak pointer to alive_ and do nothing once it has expired.
 */
#include "platform/local/Script.h"
#include "platform/local/StandInPresenter.h"
#include "platform/local/StandIns.h"

namespace quorrel {
namespace {

constexpr int kInterstitialSeconds = 1;
constexpr int kRewardedSeconds = 5;
constexpr int kNoAdvertToGive = 3;

Script scriptOf(Platform& platform, AdvertKind kind) {
  return {platform, kind == AdvertKind::Rewarded ? "adverts.rewarded" : "adverts.interstitial"};
}

class LocalUnit : public AdvertUnit {
 public:
  LocalUnit(Platform& platform, AdvertKind kind, AdvertEvents events)
      : platform_(platform), kind_(kind), events_(std::move(events)) {}

  bool loaded() const override { return loaded_; }

  void load() override {
    const Script script = scriptOf(platform_, kind_);
    // A second load while one is pending is ignored. With "never" no event follows, and loading_
    // stays false.
    if (loading_ || script.says("never")) return;
    loading_ = true;
    script.answer(whileAlive([this](bool ok) {
      loading_ = false;
      loaded_ = ok;
      if (ok) return tell(events_.onLoaded);
      // The handler is copied out first, because it may destroy this unit and events_ with it.
      if (const auto onError = events_.onLoadError) onError(kNoAdvertToGive);
    }));
  }

  void show() override {
    // The advert is used up at once, even if showing it then fails, so another show needs another
    // load. What was there before is carried into the answer.
    const bool hadAdvert = std::exchange(loaded_, false);
    Script(platform_, "adverts.show").answer(whileAlive([this, hadAdvert](bool ok) {
      if (!ok || !hadAdvert || !platform_.presenter) return tell(events_.onFailedToShow);
      present();
    }));
  }

 private:
  void present() {
    const bool rewarded = kind_ == AdvertKind::Rewarded;
    platform_.presenter->showAdvert(rewarded ? kRewardedSeconds : kInterstitialSeconds, rewarded,
                                    whileAlive([this, rewarded](bool watched) {
                                      // The reward is posted ahead of the dismissal, and only for
                                      // a rewarded advert that was watched. Each post checks again
                                      // that the unit lives, since the handler before it may have
                                      // destroyed it.
                                      if (rewarded && watched) tellLater(events_.onReward);
                                      tellLater(events_.onDismissed);
                                    }));
    tell(events_.onShown);
  }

  std::function<void(bool)> whileAlive(std::function<void(bool)> action) const {
    return [alive = std::weak_ptr(alive_), action = std::move(action)](bool value) {
      if (!alive.expired()) action(value);
    };
  }

  // By value: the handler may destroy this unit.
  static void tell(std::function<void()> event) {
    if (event) event();
  }

  void tellLater(const std::function<void()>& event) {
    platform_.events.post([alive = std::weak_ptr(alive_), event] {
      if (!alive.expired()) tell(event);
    });
  }

  Platform& platform_;
  AdvertKind kind_;
  AdvertEvents events_;
  bool loading_ = false;
  bool loaded_ = false;
  // The unit is the sole lasting owner, so this expires with it; the character's value is never
  // used.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class LocalAdverts : public Adverts {
 public:
  explicit LocalAdverts(Platform& platform) : platform_(platform) {}

  bool supported() const override { return Script(platform_, "adverts").supported(); }
  bool supports(AdvertKind kind) const override { return supported() && scriptOf(platform_, kind).supported(); }

  std::unique_ptr<AdvertUnit> createUnit(AdvertKind kind, const std::string& /*unitId*/, AdvertEvents events) override {
    if (!supports(kind)) return nullptr;
    return std::make_unique<LocalUnit>(platform_, kind, std::move(events));
  }

 private:
  Platform& platform_;
};

}  // namespace

std::unique_ptr<Adverts> makeLocalAdverts(Platform& platform) {
  return std::make_unique<LocalAdverts>(platform);
}

}  // namespace quorrel
