/*
 * Wires up the views named start, inst and cong as each is entered, and leads from them into play
 * or back to the title. A new game empties the record first, then passes through the instructions
 * if the level has them. After an escape the score is worked out, the sound stopped, the escape
 * reported and the record emptied, in that order.
 */
#include "runtime/TitleViews.h"

#include "runtime/LevelClip.h"

namespace quorrel {

bool TitleViews::entered(std::string_view view, Clip& clip) {
  if (view != "start" && view != "inst" && view != "cong") return false;
  level_.endPlay();
  if (view == "start") title(clip);
  if (view == "inst") clip["backbtn"].onClick(level_.event([this] { level_.setUp(); }));
  if (view == "cong") congratulations(clip);
  return true;
}

void TitleViews::title(Clip& clip) {
  level_.state.resets();
  offerContinue();
  clip["title"].setLocalisedText(level_.document.title);
  Clip& popup = clip["sharedPopup"];
  popup.hide();
  clip["playbtn"].onClick(level_.event([this, &popup] {
    level_.run(Hook::TitlePress);
    // Asked at the press, not when the title is built, because resets() has just left a record
    // with no game in it.
    level_.state.saved() ? popup.show() : newGame();
  }));
  clip["continuebtn"].onClick(level_.event([this] {
    level_.run(Hook::TitlePress);
    level_.setUp();
  }));
  popup["btnContinue"].onClick(level_.event([this] { level_.setUp(); }));
  popup["btnPlay"].onClick(level_.event([this] { newGame(); }));
  clip["lan_btn"].onClick([this] { level_.host().main_langfun(); });
  clip["storebtn"].onClick([this] { level_.host().titlesStore(); });
  clip["MainMeneumc"].onClick([this] { level_.host().MainMenu(); });
}

void TitleViews::offerContinue() const {
  // No button is found while a view without one is showing, and then nothing happens.
  if (Clip* button = level_.views.find("continuebtn")) button->setVisible(level_.state.saved());
}

void TitleViews::newGame() {
  level_.clearRecord();
  level_.document.instructions ? level_.views.show("inst") : level_.setUp();
}

void TitleViews::congratulations(Clip& clip) {
  // Reckoned now and kept, because the play time is read from the state, whose record is emptied
  // below.
  score_ = std::to_string(level_.document.fixedScore.value_or(scoreFor(level_.state.timeCount())));
  clip["score"].setText(score_);
  clip["MainMeneumc"].onClick([this] {
    level_.host().playsound("arrowsnd");
    level_.host().MainMenu();
  });
  clip["playagnbtn"].onClick(level_.event([this] {
    level_.host().playsound("arrowsnd");
    level_.host().promofalsefun();
    playAgain();
  }));
  level_.host().soundoff();
  // The shell marks the escape and then empties the record, so no moment has neither on disk.
  level_.host().shared_object(level_.number);
  level_.clearRecord();
}

void TitleViews::playAgain() {
  level_.clearRecord();
  level_.views.show("start");
}

}  // namespace quorrel
