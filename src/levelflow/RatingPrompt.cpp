/*
 * Drives two panels: one takes the stars and then turns into a thank-you or a store view, the
 * other offers the support contact. RateStrategy resets the first panel before each showing;
 * UserStars stores the answer at once and changes the view after a short delay. Later prompts are
 * stopped by the flag under kAnsweredKey in the record.
 */
#include "levelflow/RatingPrompt.h"

namespace quorrel {
namespace {

constexpr const char* kAnsweredKey = "Rate_Now";  // true once the asking has ended
constexpr int kStars = 5;
constexpr int kLevelsBetweenPrompts = 5;
constexpr int kFeedbackDelayMs = 100;
constexpr int kAnswerDelayMs = 150;

std::string starName(int star) {
  return "s" + std::to_string(star);
}

}  // namespace

RatingPrompt::RatingPrompt(FlowContext& flow)
    : shell_(flow.shell),
      rate_(shell_, Layer::Panels, "RatePanel", "RatePanel"),
      feedback_(shell_, Layer::Panels, "FeedPanel", "FeedPanel") {
  for (int star = 1; star <= kStars; ++star) rate_.onClick(starName(star), [this, star] { UserStars(star); });
  // Closing here leaves the flag as it is, so a player who gave no stars is asked again.
  closeOnPress(rate_, "btnClose");
  closeOnPress(rate_, "no_btn");
  closeOnPress(rate_, "yes_btn", [&flow] {
    flow.shell.record.setFlag(kAnsweredKey, true);
    flow.shell.record.MainStorage();
    flow.services.links.RateMe();
  });
  closeOnPress(feedback_, "latr_btn");
  closeOnPress(feedback_, "email_btn", [&flow] { flow.services.contact.ContactFun(); });
}

void RatingPrompt::RateStrategy(int level) {
  if (level % kLevelsBetweenPrompts != 0 || shell_.record.flag(kAnsweredKey)) return;
  // The panel is reused: without these resets the stars and thanks of an earlier answer would
  // still show.
  light(0);
  showThanks(false);
  showStoreView(false);
  rate_.show();
}

void RatingPrompt::UserStars(int stars) {
  light(stars);
  const Lifetime& owner = rate_.clip().lifetime();
  if (stars == 1) {
    storeAnswer(0, false);
    feedback_.show();
    shell_.stage.after(kFeedbackDelayMs, owner, [this] { rate_.hide(); });
  } else if (stars <= 3) {
    storeAnswer(3, true);
    shell_.stage.after(kAnswerDelayMs, owner, [this] { showThanks(true); });
  } else {
    storeAnswer(5, false);
    shell_.stage.after(kAnswerDelayMs, owner, [this] { showStoreView(true); });
  }
}

void RatingPrompt::light(int stars) {
  // Frame 2 is lit, frame 1 is not: three stars put s1 to s3 on 2, s4 and s5 on 1.
  for (int star = 1; star <= kStars; ++star) rate_[starName(star)].goTo(star <= stars ? 2 : 1);
}

void RatingPrompt::showThanks(bool shown) {
  rate_["initRate.stars"].setVisible(!shown);
  rate_["initRate.en_txt3"].setVisible(!shown);
  rate_["initRate.en_txt4"].setVisible(shown);
}

void RatingPrompt::showStoreView(bool shown) {
  rate_["initRate"].setVisible(!shown);
  rate_["playRate"].setVisible(shown);
}

// The grade is not the star count: one star is stored as 0, two or three as 3, four or five as 5.
void RatingPrompt::storeAnswer(int grade, bool askAgain) {
  shell_.record.setInteger("starRating", grade);
  shell_.record.setFlag(kAnsweredKey, !askAgain);
  shell_.record.MainStorage();
}

void RatingPrompt::closeOnPress(Panel& panel, std::string_view button, Panel::Action after) {
  panel.onPress(button, [this, &panel, after = std::move(after)] {
    shell_.sounds.ClickSound();
    panel.hide();
    if (after) after();
  });
}

}  // namespace quorrel
