/*
 * Sells hints and rolls by two routes that meet in charge, which counts the coins for the level,
 * takes them and then reports paid(true). A declined panel reports paid(false). A request through
 * deductHint1PuzzleCoins also sets hintAsked_, which lets later rolls go through without their
 * question.
 */
#include "economy/Hints.h"

namespace quorrel {
namespace {

const char* listOf(int kind) {
  return kind == 0 ? "SarrShownHint" : "ZSarrShownHint";
}

}  // namespace

Hints::Hints(const Till& till, const RewardedVideos& videos)
    : hintPanel(till, {.holder = "mcHint11PuzzleContainer",
                       .face = "mcHint11Puzzle",
                       .price = kPrices.hint,
                       .waiting = Waiting::Hint,
                       .quietConfirm = true}),
      rollPanel(till, {"mcHintPuzzleContainer", "mcHintPuzzle", kPrices.hint, Waiting::Roll, "dontshow_hintvar"}),
      till_(till),
      record_(till.shell.record),
      videos_(videos) {
  record_.onRestore([this] { hintAsked_ = false; });
}

bool Hints::hintListed(int id, int kind) const {
  return record_.lists(listOf(kind), shownHintKey(id));
}

void Hints::listSceneHint(int id) {
  if (!hintListed(id, 0)) record_.append(listOf(0), shownHintKey(id));
}

void Hints::deductHint1PuzzleCoins(LevelHost::Paid paid, int id, int kind) {
  hintAsked_ = true;
  const auto buy = [this, paid, id, kind] {
    // A hint already on the list is handed over again without a charge.
    if (hintListed(id, kind)) return paid(true);
    // Listed before the charge, so that the write made by spending the coins stores both.
    record_.append(listOf(kind), shownHintKey(id));
    charge(paid);
  };
  hintPanel.affordable() ? buy() : hintPanel.offer({buy, [paid] { paid(false); }});
}

bool Hints::chargeRollUnasked() {
  if (!rollNeedsNoQuestion()) return false;
  till_.coins.spend(kPrices.hint);
  return true;
}

void Hints::deductHintPuzzleCoins(LevelHost::Paid paid) {
  const auto buy = [this, paid] { charge(paid); };
  rollNeedsNoQuestion() ? buy() : rollPanel.offer({buy, [paid] { paid(false); }});
}

int Hints::takeSpentCount(int level) {
  // Two hints at 5 give 10 here, and a second call gives 0, because reading also empties the cell.
  const int spent = record_.cell("SpentCount", level);
  record_.setCell("SpentCount", level, 0);
  return spent;
}

// Without a separator, the keys of different levels can coincide. Stored records hold them in this form.
std::string Hints::shownHintKey(int id) const {
  // Level 1 with id 12 and level 11 with id 2 both give 112.
  return std::to_string(till_.shell.ssst) + std::to_string(id);
}

bool Hints::rollNeedsNoQuestion() const {
  // Below the price the panel must open whatever was asked before, since it leads to the earn
  // panel.
  return (hintAsked_ || rollPanel.dontAsk()) && rollPanel.affordable();
}

void Hints::charge(const LevelHost::Paid& paid) {
  const int level = till_.shell.ssst;
  record_.setCell("SpentCount", level, record_.cell("SpentCount", level) + kPrices.hint);
  till_.coins.spend(kPrices.hint);
  // The levels at which hints emptied the purse while a video was at hand.
  if (till_.coins.totalCoins() == 0 && videos_.loaded()) record_.setCell("arrRewInstEnabled", level, level);
  paid(true);
}

}  // namespace quorrel
