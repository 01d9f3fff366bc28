// Finds objects on the stage by the end of their path, and points at which a finger really reaches them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Stage.h"

namespace quorrel {

// Every visible clip that has a place in paths, bottom to top.
std::vector<Clip*> visibleObjects(Stage& stage);
// The topmost visible match, or null. A path is dotted names, each of a clip inside the one before at any depth.
Clip* findVisible(Stage& stage, std::string_view path);
// The same, but throws DriveError, saying whether it is hidden or does not exist.
Clip& requireVisible(Stage& stage, std::string_view path);

// Whatever takes touches and can be reached inside `root`, but for what only swallows them.
std::vector<Clip*> touchablesIn(Clip& root);

// Whether `clip` is drawn after all of `other`.
bool liesOver(const Clip& clip, const Clip& other);
// The part of its bounds that is on the stage and inside all masks.
Rect boundsInSight(const Clip& clip);
// As near to its centre as possible. A touch reaches a clip if that clip takes it, or else one inside it; one that
// takes no touches itself is also reached through an ancestor.
std::optional<Point> pointReaching(Clip& clip);
// The same, but throws DriveError, saying whether it is off the stage, switched off or covered.
Point requirePointReaching(Clip& clip);
// Where to drop something on it, whether or not it takes touches. Throws DriveError if it is off the stage.
Point requirePointOn(const Clip& clip);

}  // namespace quorrel
