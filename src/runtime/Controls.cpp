#include "runtime/Controls.h"

#include <array>

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr int kIdle = 1, kPaused = 2;
constexpr int kNotYetTime = 800, kSayTime = 3600;
// A line springs up from a little smaller each time it is said, so that one said again, in the same words and the
// same place, still shows that the touch was answered; while it stands, a badge beside its end counts how often it was.
constexpr int kSayPopTime = 280;
constexpr double kSayPopScale = 0.8;
constexpr double kNotYetRise = 34;
// The heights at which a line may stand, in the order in which they are tried: low over the scene, clear of the arrow
// down; high, just below the arrow up; and at the very top, under the bar across it.
constexpr std::array kSayHeights = {392.0, 128.0, 72.0};
// How far a line keeps from a control, and from the point that was touched.
constexpr double kSayControlMargin = 6, kSayTouchMargin = 24;
// What a line must never cover weighs more than all the props that it could lie over.
constexpr double kSayOverControl = 1000;

// The padlock that a lock's drawing wears while it waits.
void waitingMarks(const Clip& clip, std::vector<const Clip*>& found) {
  if (!clip.visible() || !clip.present()) return;
  if (clip.name() == "waiting") return found.push_back(&clip);
  for (const ClipPtr& child : clip.children()) waitingMarks(*child, found);
}

void touchTakers(const Clip& clip, std::vector<const Clip*>& found) {
  if (!clip.visible() || !clip.present() || !clip.inputEnabled()) return;
  if (clip.takesTouches()) {
    found.push_back(&clip);
    return;
  }
  for (const ClipPtr& child : clip.children()) touchTakers(*child, found);
}

}  // namespace

Controls::Controls(LevelClip& level) : level_(level), pauseMc_(level.interface["pauseMc"]) {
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

void Controls::nameRoom(const std::string& room) const {
  Clip& name = level_.interface["roomName"];
  name.setVisible(!room.empty());
  if (!room.empty()) name["txt"].setLocalisedText(room);
}

void Controls::hideSay() {
  saying_.renew();
  level_.interface["sayNote"].hide();
  times_ = 0;
  standing_ = false;
}

void Controls::pressed() {
  if (saidAt_ == level_.stage.presses()) return;
  Clip& note = level_.interface["sayNote"];
  // The count goes on only if this press finds the line still shown; hidden, it comes back as said anew.
  standing_ = note.visible();
  saying_.renew();
  note.hide();
}

Point Controls::sayPlace(std::optional<Point> touched) const {
  Clip& note = level_.interface["sayNote"];
  const Point at = note.position();
  const std::vector<Scene*> scenes = level_.views.scenes();
  if (const int pinned = scenes.empty() ? 0 : scenes.front()->view.lineAt) {
    return {at.x, kSayHeights.at(static_cast<std::size_t>(pinned - 1))};
  }
  // The line is its pill and, once it counts, the badge beside its end.
  Clip& badge = note["again"];
  const Rect box = badge.visible() ? note["pill"].bounds().united(badge.bounds()) : note["pill"].bounds();
  // Controls are the interface's and a room's arrows, its hint rolls and its skip buttons; the rest are props.
  std::vector<const Clip*> controls, props;
  touchTakers(level_.interface, controls);
  // The padlocks of locks that wait, on them and above a touch, show what the line is about: it keeps clear of them as
  // of a control.
  if (Clip& padlock = level_.interface["notYet"]; padlock.visible()) controls.push_back(&padlock);
  for (const Scene* scene : scenes) waitingMarks(*scene->clip, controls);
  std::vector<const ClipDefinition*> kinds;
  for (const char* name :
       {"Arrow_left", "Arrow_right", "Arrow_up", "Arrow_down", "HintRoll", "SkipButton", "VideoButton"}) {
    kinds.push_back(level_.file->findClass(name));
  }
  for (const Scene* scene : scenes) {
    for (const ClipPtr& child : scene->clip->children()) {
      if (std::ranges::find(kinds, &child->definition()) != kinds.end()) {
        touchTakers(*child, controls);
      } else {
        touchTakers(*child, props);
      }
    }
  }
  const auto cost = [&](double y) {
    const Rect line = {box.x, box.y + y - at.y, box.w, box.h};
    double total = touched && line.grown(kSayTouchMargin).contains(*touched) ? kSayOverControl : 0;
    for (const Clip* control : controls) {
      if (control != &note && !note.contains(*control) && line.grown(kSayControlMargin).overlaps(control->bounds())) {
        total += kSayOverControl;
      }
    }
    // What is many times the size of the bar is the ground of the scene, or a wall, rather than a prop on it.
    for (const Clip* prop : props) {
      const Rect drawn = prop->bounds(), covered = line.intersected(drawn);
      const double area = drawn.w * drawn.h;
      if (!covered.empty() && area < line.w * line.h * 4) total += covered.w * covered.h / area;
    }
    return total;
  };
  double best = kSayHeights.front(), least = cost(best);
  for (const double y : kSayHeights) {
    if (const double c = cost(y); c < least) {
      best = y;
      least = c;
    }
  }
  return {at.x, best};
}

void Controls::say(const std::string& text) {
  Clip& note = level_.interface["sayNote"];
  hideResetNote();
  // One word at a time: the name of the item that was let go would draw the eye from the reason.
  level_.inventory.hideName();
  note["txt"].setLocalisedText(text);
  const bool again = text == line_ && (note.visible() || standing_);
  if (!again) times_ = 0;
  if (!again || saidAt_ != level_.stage.presses()) ++times_;
  line_ = text;
  standing_ = false;
  note["again"].setVisible(times_ > 1);
  if (times_ > 1) note["again.txt"].setText("\u00d7" + std::to_string(times_));
  level_.stage.stopTween(note);
  note.setScale(1);
  note.setPosition(sayPlace(level_.stage.pointer()));
  note.show();
  note.setScale(kSayPopScale);
  level_.stage.tween(note, {.scale = 1}, kSayPopTime, {}, Easing::BackOut);
  saidAt_ = level_.stage.presses();
  saying_.renew();
  level_.stage.after(kSayTime, saying_, [&note] { note.hide(); });
}

}  // namespace quorrel
