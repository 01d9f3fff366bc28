/*
 * Opens links against coins. request keeps the item and, unless it may open at once, has the panel
 * put the question; open then works out the price, opens the link, marks it bought and only after
 * that takes the coins. The two subclasses differ in the record cell that their items read and
 * mark.
 */
#include "economy/PaidLinks.h"

#include <utility>

namespace quorrel {

void PaidLinks::request(Item item) {
  // repeatRequest passes item_ itself, and taking the item by value copies it before this move
  // overwrites it.
  item_ = std::move(item);
  const SpendPanel::Answers answers{.buy = [this] { open(); }, .watchAgain = [this] { open(); }};
  if (!item_.bought()) return panel_.offer(answers);
  // The box spares the player only the question that costs nothing.
  panel_.dontAsk() && !panel_.visible() ? open() : panel_.offerAgain(answers);
}

void PaidLinks::open() {
  // Worked out before markBought, after which bought() would make it 0.
  const int price = item_.bought() ? 0 : price_;
  if (!till_.coins.covers(price)) return repeatRequest();
  if (!shell().platform.links->open(item_.link)) return shell().sounds.Alertsound();
  item_.markBought();
  till_.coins.spend(price);
  till_.coins.updateCoins();
}

SolutionVideos::SolutionVideos(const Till& till)
    : PaidLinks(till,
                {"mcVideoPuzzleContainer", "mcVideoPuzzle", kPrices.video, Waiting::Video, "dontshow_videovar", true}) {
}

void SolutionVideos::deductvideoPuzzleCoins(int video, const std::string& link) {
  ProgressRecord& record = shell().record;
  const int level = shell().ssst;
  // The cell holds the level's own number as its mark: level 7 has bought video 2 when cell 7, 2
  // holds 7.
  request({link, [&record, level, video] { return record.cell("arrPuzzleEnabled", level, video) == level; },
           [&record, level, video] { record.setCell("arrPuzzleEnabled", level, video, level); }});
}

Walkthroughs::Walkthroughs(const Till& till)
    : PaidLinks(till, {"mcWalkthrough", "face", kPrices.walkthrough, Waiting::Walkthrough, "dontshow_videovar"}) {}

void Walkthroughs::deductWalkthroughCoins(const std::string& link) {
  ProgressRecord& record = shell().record;
  const int level = shell().ssst;
  request({link, [this, level] { return bought(level); },
           [&record, level] { record.setCell("arrWalkthroughEnabled", level, level); }});
}

bool Walkthroughs::bought(int level) const {
  return shell().record.cell("arrWalkthroughEnabled", level) == level;
}

}  // namespace quorrel
