/*
 * Passes the shell's calls on to the runtime of one level, which the constructor builds inside a
 * clip that the root holds.
 */
#include "runtime/LevelRoot.h"

#include "runtime/LevelClip.h"

namespace quorrel {

void checkLevel(const LvxFile& file) {
  // Building the document is the whole check: a bad file throws here, and the result is dropped.
  const LevelDocument document(file);
}

LevelRoot::LevelRoot(Stage& stage, LvxFilePtr file, int number)
    : clip_(stage.make()), gameMc_(std::make_unique<LevelClip>(stage, *clip_, std::move(file), number)) {
  // While the level takes no input, touches still must not fall through to the shell.
  clip_->setArea(kStageRect);
  clip_->setSolid(true);
}

LevelRoot::~LevelRoot() {
  // The runtime still exists at this point, as gameMc_ is destroyed only after this body ends.
  gameMc_->itemUse.cancel();
  clip_->remove();
}

ClipPtr LevelRoot::clip() const {
  return clip_;
}
LevelClip& LevelRoot::gameMc() const {
  return *gameMc_;
}

void LevelRoot::getAccess(LevelHost& host) {
  gameMc_->call(host);
}

const std::string& LevelRoot::view() const {
  return gameMc_->views.label();
}
LevelSaveRecord LevelRoot::record() const {
  return gameMc_->state.record();
}
std::string LevelRoot::score() const {
  return gameMc_->title.score();
}

void LevelRoot::pause() {
  gameMc_->pause();
}
void LevelRoot::resume() {
  gameMc_->resume();
}
void LevelRoot::clearRecord() {
  gameMc_->clearRecord();
}
void LevelRoot::updateCoins() {
  gameMc_->controls.updateCoins();
}

void LevelRoot::place(ClipPtr element) {
  // Hiding comes first, because the next line moves `element` away.
  element->hide();
  gameMc_->clip.add(std::move(element));
}

void LevelRoot::playAgain() {
  gameMc_->handle([this] { gameMc_->title.playAgain(); });
}

bool LevelRoot::backKey() {
  bool closed = false;
  // Outside play, or in a level whose document does not let the key close a note, nothing runs and
  // the answer is false.
  if (gameMc_->playing() && gameMc_->document.backClosesNote)
    gameMc_->handle([&] { closed = gameMc_->hints.closeNote(); });
  return closed;
}

void LevelRoot::enableInput() {
  gameMc_->handle([this] { gameMc_->switchInput(true); });
}

}  // namespace quorrel
