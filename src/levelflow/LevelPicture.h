// The small picture that stands for a level: its first room, or a closed door if the app does not carry the level.
#pragma once

#include "ui/ClassSpace.h"

namespace quorrel {

// Adds the file of first rooms to the class space, if the package has one. Throws LoadError.
void loadLevelPictures(ClassSpace& classes, const Content& package);

// Replaces what `holder` shows. At scale 1 the picture is 150 x 100 about the holder's origin.
void showLevelPicture(const ClassSpace& classes, Clip& holder, int level, double scale);

}  // namespace quorrel
