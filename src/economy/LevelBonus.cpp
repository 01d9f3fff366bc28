/*
 * Offers a level's bonus, which is taken in one of two ways: by the claim button, or by a video
 * whose reward Economy sends to payForVideo while open() holds. Both end in pay, which puts the
 * level on the claimed list, and offer passes over listed levels.
 */
#include "economy/LevelBonus.h"

#include <utility>

namespace quorrel {
namespace {

constexpr const char* kClaimedLevels = "_LevelBonusClaimedlvl";
constexpr int kPlainCoins = 5, kVideoCoins = 10;
constexpr int kRaisedY = -75, kSlideMs = 800, kLingerMs = 360;
constexpr int kCoinSoundState = 3;

}  // namespace

LevelBonus::LevelBonus(const Till& till, AnalyticsLog& analytics)
    : till_(till),
      analytics_(analytics),
      panel_(till.shell, Layer::Panels, "levelBonus_mc", "levelBonus", [this](Panel& panel) { wire(panel); }) {
  till.shell.screens.onLeave(Screen::LevelPage, [this] { panel_.hide(); });
}

void LevelBonus::offer(int level) {
  if (level == kLastLevel || till_.shell.record.lists(kClaimedLevels, level)) return;
  level_ = level;
  claimed_ = false;
  // The delayed hide in ClaimBonus is bound to closing_, so renewing it keeps one left from an
  // earlier claim from closing this offer.
  closing_.renew();
  till_.shell.sounds.PlayVictorySound();
  panel_["coin"].goTo(1);
  Clip& card = panel_["~card"];
  card.setPosition({0, 0});
  till_.shell.stage.tween(card, {.y = kRaisedY}, kSlideMs);
  panel_.show();
}

void LevelBonus::payForVideo() {
  panel_.hide();
  pay(kVideoCoins);
}

void LevelBonus::wire(Panel& panel) {
  till_.coins.showIn(panel["coinTxt"]);
  panel.onClick("claim", [this] { ClaimBonus(); });
  panel.onClick("watchAD", [this] {
    if (!claimed_) till_.earn.watchVideo(panel_["pros"]);
  });
  panel["coin"].onState([this](int state) {
    if (state == kCoinSoundState) till_.shell.sounds.Playsound("coincollect");
  });
}

void LevelBonus::ClaimBonus() {
  // Set before the coin animation runs, so a second press does nothing, and a video that ends
  // meanwhile pays the usual reward instead of the bonus.
  if (std::exchange(claimed_, true)) return;
  till_.shell.sounds.CoinsAddShortSound();
  panel_["coin"].playOnce(2, 0, [this] {
    pay(kPlainCoins);
    analytics_.logLevelBonusEvent();
    till_.shell.stage.after(kLingerMs, closing_, [this] { panel_.hide(); });
  });
}

void LevelBonus::pay(int coins) {
  ProgressRecord& record = till_.shell.record;
  // The list changes first, so the write in add stores it with the coins.
  if (!record.lists(kClaimedLevels, level_)) record.append(kClaimedLevels, level_);
  till_.coins.add(coins);
  till_.coins.updateCoins();
  till_.shell.sounds.PurchaseSound();
}

}  // namespace quorrel
