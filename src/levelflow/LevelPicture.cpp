/*
 * Looks a level's picture up by its class name and falls back to a state of the shared
 * UnknownLevel picture.
 */
#include "levelflow/LevelPicture.h"

namespace quorrel {

void loadLevelPictures(ClassSpace& classes, const Content& package) {
  const std::string file = "thumbnails.lvx";
  if (package.exists(file)) classes.load(file);
}

void showLevelPicture(const ClassSpace& classes, Clip& holder, int level, double scale) {
  ClipPtr picture = classes.getClass("Level" + std::to_string(level));
  if (!picture) {
    picture = classes.getClass("UnknownLevel");
    // States count from 1: with 4 of them, level 10 shows 10 % 4 + 1 = 3.
    picture->goTo(level % picture->stateCount() + 1);
  }
  picture->setScale(scale);
  holder.removeChildren();
  holder.add(std::move(picture));
}

}  // namespace quorrel
