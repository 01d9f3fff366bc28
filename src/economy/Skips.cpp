/*
 * Charges for a skip, after the panel's question or, with the box ticked and coins enough, at
 * once.
 */
#include "economy/Skips.h"

namespace quorrel {

Skips::Skips(const Till& till, AnalyticsLog& analytics)
    : panel(till, {"mcSkipPuzzleContainer", "mcSkipPuzzle", kPrices.skip, Waiting::Skip, "dontshow_skipvar"}),
      till_(till),
      analytics_(analytics) {}

void Skips::deductSkipPuzzleCoins(LevelHost::Paid paid) {
  // The level is captured here, in case paid(true) changes it before the event is logged.
  const auto buy = [this, paid, level = till_.shell.ssst] {
    till_.coins.spend(kPrices.skip);
    paid(true);
    analytics_.logSpendPuzzleCoinsEvent(level);
  };
  panel.dontAsk() && panel.affordable() ? buy() : panel.offer({buy, [paid] { paid(false); }});
}

}  // namespace quorrel
