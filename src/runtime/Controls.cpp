#include "runtime/Controls.h"

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr int kIdle = 1, kPaused = 2;
constexpr int kNotYetTime = 800, kSayTime = 3600;
constexpr double kNotYetRise = 34;
// A line said after a touch on or near its own place stands high instead, just below the bar across the top and the
// arrow up, so that it does not lie over what was touched or what lies beside it.
constexpr double kSayHighFrom = 330, kSayHighAt = 128;

}  // namespace

Controls::Controls(LevelClip& level)
    : level_(level), pauseMc_(level.interface["pauseMc"]), sayAt_(level.interface["sayNote"].position()) {
  Clip& interface = level.interface;
  interface["pausebut"].onPress(level.event([this] { pauseGame(); }));
  pauseMc_["MC"].onClick(level.event([this] {
    pauseMc_.goTo(kIdle);
    soundreset();
  }));
  pauseMc_["MainMeneumc"].onClick([this] { level_.host().MainMenu(); });
  pauseMc_["ratebtn"].onClick([this] { level_.host().rFun(); });

  interface["btnMute"].onClick(level.event([this] {
    if (!level_.playing()) return;
    level_.hints.clear();
    level_.host().mutefun();
    showSoundButtons();
  }));
  interface["btnMute1"].onClick(level.event([this] {
    LevelHost& host = level_.host();
    level_.hints.clear();
    if (host.musicOn() && level_.document.musicStopsSounds) host.soundoff();
    host.mutefun1();
    host.levelsound1();
    showSoundButtons();
  }));

  interface["earnbtn"].onClick([this] { level_.host().shopfun(); });
  interface["walkthrough"].setVisible(!level.document.walkthrough.empty());
  interface["walkthrough"].onClick([this] { level_.host().deductWalkthroughCoins(level_.document.walkthrough); });
}

void Controls::startPlay() {
  pauseMc_.goTo(kIdle);
  level_.interface["walkthrough.jk.txt"].setText(std::to_string(level_.host().prices().walkthrough));
  hideResetNote();
  notYet_.renew();
  level_.interface["notYet"].hide();
  hideSay();
  showSoundButtons();
  updateCoins();
}

void Controls::updateCoins() const {
  level_.interface["txtCoins"].setText(std::to_string(level_.host().totalCoins()));
  level_.interface["walkthrough.jk"].setVisible(!level_.host().walkthroughBought());
}

void Controls::showSoundButtons() const {
  level_.interface["btnMute"].goTo(level_.host().effectsOn() ? 1 : 2);
  level_.interface["btnMute1"].goTo(level_.host().musicOn() ? 1 : 2);
}

void Controls::pauseGame() const {
  if (!level_.playing()) return;
  level_.clock.setPaused(true);
  level_.hints.clear();
  level_.host().soundoff();
  pauseMc_.goTo(kPaused);
}

void Controls::soundreset() const {
  const bool paused = pauseMc_.state() == kPaused;
  level_.clock.setPaused(paused);
  if (!paused && level_.playing()) level_.host().levelsound1();
}

void Controls::showResetNote() const {
  level_.interface["sayNote"].hide();
  level_.interface["resetNote"].show();
}
void Controls::hideResetNote() const {
  level_.interface["resetNote"].hide();
}

void Controls::showNotYet(Point at) {
  Clip& mark = level_.interface["notYet"];
  mark.setPosition({at.x, at.y - kNotYetRise});
  mark.show();
  notYet_.renew();
  level_.stage.after(kNotYetTime, notYet_, [&mark] { mark.hide(); });
}

void Controls::hideSay() {
  saying_.renew();
  level_.interface["sayNote"].hide();
}

void Controls::pressed() {
  if (saidAt_ != level_.stage.presses()) hideSay();
}

void Controls::say(const std::string& text) {
  Clip& note = level_.interface["sayNote"];
  hideResetNote();
  // One word at a time: the name of the item that was let go would draw the eye from the reason.
  level_.inventory.hideName();
  note["txt"].setLocalisedText(text);
  note.setPosition({sayAt_.x, level_.stage.pointer().y >= kSayHighFrom ? kSayHighAt : sayAt_.y});
  note.show();
  saidAt_ = level_.stage.presses();
  saying_.renew();
  level_.stage.after(kSayTime, saying_, [&note] { note.hide(); });
}

}  // namespace quorrel
