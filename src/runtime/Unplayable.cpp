// Stands in for the runtime until there is one, and refuses every level. Delete it then.
#include "runtime/LevelRoot.h"

namespace quorrel {

class LevelClip {};

LevelRoot::LevelRoot(Stage&, LvxFilePtr, int) {
  throw LoadError("there is no level runtime yet");
}
LevelRoot::~LevelRoot() = default;
ClipPtr LevelRoot::clip() const {
  return clip_;
}
void LevelRoot::getAccess(LevelHost&) {}
const std::string& LevelRoot::view() const {
  return clip_->name();
}
LevelSaveRecord LevelRoot::record() const {
  return {};
}
std::string LevelRoot::score() const {
  return {};
}
void LevelRoot::pause() {}
void LevelRoot::resume() {}
void LevelRoot::clearRecord() {}
void LevelRoot::playAgain() {}
void LevelRoot::updateCoins() {}
void LevelRoot::enableInput() {}
LevelClip& LevelRoot::gameMc() const {
  return *gameMc_;
}

}  // namespace quorrel
