// The views before and after play: the title with its saved-game pop-up, the instructions, and the congratulations.
#pragma once

#include <string>
#include <string_view>

#include "display/Clip.h"

namespace quorrel {

class LevelClip;

class TitleViews {
 public:
  explicit TitleViews(LevelClip& level) : level_(level) {}

  // Brings the view to life if it is one of these, and says whether it is.
  bool entered(std::string_view view, Clip& clip);
  void offerContinue() const;
  void playAgain();
  const std::string& score() const { return score_; }

 private:
  void title(Clip& clip);
  void congratulations(Clip& clip);
  void newGame();

  LevelClip& level_;
  std::string score_;
};

}  // namespace quorrel
