/*
 * Builds its cards from one layout file, loaded for the first card and then kept, and shows them
 * on a layer of its own. A click on a closing button takes the card away and then reports to the
 * caller. The advert also counts down once a second and reports whether it got to zero.
 */
#include "ui/StandInCards.h"

#include "ui/Button.h"

namespace quorrel {
namespace {

constexpr std::size_t kLeaderboardRows = 5;

// The states of an advert's countdown.
enum CountdownFace { kCounting = 1, kRewardComing, kRewardEarned, kOver };

struct Countdown {
  explicit Countdown(int seconds) : secondsLeft(seconds) {}
  int secondsLeft;
  Lifetime ticking;
};

void closeOn(
    Clip& card, std::string_view button, std::function<void()> then = [] {}) {
  // The card goes before the callback runs, so a callback that opens another card does not find
  // this one still showing.
  clickButton(card[button], [&card, then = std::move(then)] {
    card.remove();
    then();
  });
}

void showCountdown(Clip& card, int secondsLeft, bool rewarded) {
  const CountdownFace running = rewarded ? kRewardComing : kCounting, ended = rewarded ? kRewardEarned : kOver;
  // The enum's values are the frames of the countdown clip, so their order must match it. A
  // rewarded advert with 3 seconds left shows frame 2 and "3"; at 0 it shows frame 3 and no
  // number.
  card["countdown"].goTo(secondsLeft > 0 ? running : ended);
  card["seconds"].setText(secondsLeft > 0 ? std::to_string(secondsLeft) : "");
}

}  // namespace

StandInCards::StandInCards(Stage& stage, Platform& platform)
    : stage_(stage), platform_(platform), layer_(stage.make()) {
  platform_.presenter = this;
}

StandInCards::~StandInCards() {
  // The platform keeps a bare pointer to this object, so it must be cleared before the object
  // goes.
  platform_.presenter = nullptr;
  layer_->remove();
}

Clip& StandInCards::open(std::string_view className, std::string name) {
  if (!file_) file_ = LvxFile::load(platform_.content->read("standins.lvx").value_or(""));
  const ClipPtr card = stage_.make(file_, className, std::move(name));
  if (!card) throw LoadError("standins.lvx has no class " + std::string(className));
  return stage_.root().add(layer_).add(card);
}

void StandInCards::showAdvert(int seconds, bool rewarded, std::function<void(bool watched)> onClosed) {
  Clip& card = open("AdvertCard", "advert");
  // The close button owns the countdown, so the ticking ends with the card.
  const auto countdown = std::make_shared<Countdown>(seconds);
  closeOn(card, "ad_close", [countdown, onClosed = std::move(onClosed)] {
    countdown->ticking.renew();
    // An advert of 5 seconds that is closed with 2 left reports false.
    onClosed(countdown->secondsLeft == 0);
  });
  showCountdown(card, seconds, rewarded);
  // The tick holds the card and the countdown by reference, so it must have ended before either
  // goes; renewing the Lifetime is what ends it.
  stage_.every(1000, countdown->ticking, [&card, &countdown = *countdown, rewarded] {
    if (--countdown.secondsLeft == 0) countdown.ticking.renew();
    showCountdown(card, countdown.secondsLeft, rewarded);
  });
}

void StandInCards::showConsentForm(std::function<void(bool accepted)> onAnswer) {
  Clip& form = open("ConsentForm", "consent");
  closeOn(form, "consent_accept", [onAnswer] { onAnswer(true); });
  closeOn(form, "consent_decline", [onAnswer] { onAnswer(false); });
}

void StandInCards::showLeaderboard(const std::vector<LeaderboardRow>& rows) {
  Clip& board = open("Leaderboard", "leaderboard");
  closeOn(board, "leaderboard_close");
  board["empty"].setVisible(rows.empty());
  for (std::size_t index = 0; index < kLeaderboardRows; ++index) {
    Clip& row = board["row" + std::to_string(index + 1)];
    row.setVisible(index < rows.size());
    // Skips the text where rows[index] would run past the end: two entries fill row1 and row2, and
    // row3 to row5 stay hidden. A sixth entry is not shown.
    if (!row.visible()) continue;
    row["player"].setText(rows[index].player);
    row["score"].setText(std::to_string(rows[index].score));
  }
}

}  // namespace quorrel
