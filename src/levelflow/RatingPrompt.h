// Asks for one to five stars after every fifth level, until an answer ends the asking.
// Four or five stars lead on to the store, and a single one to the support contact.
#pragma once

#include "levelflow/FlowContext.h"
#include "ui/Panel.h"

namespace quorrel {

class RatingPrompt {
 public:
  explicit RatingPrompt(FlowContext& flow);

  // Opens the prompt if it is due after that level.
  void RateStrategy(int level);

 private:
  void UserStars(int stars);
  void light(int stars);
  void showThanks(bool shown);
  void showStoreView(bool shown);
  void storeAnswer(int grade, bool askAgain);
  void closeOnPress(Panel& panel, std::string_view button, Panel::Action after = {});

  ShellContext& shell_;
  Panel rate_;
  Panel feedback_;
};

}  // namespace quorrel
