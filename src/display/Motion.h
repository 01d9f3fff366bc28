// The arithmetic of movement: easing curves, and the poses between two others or between keyframes.
#pragma once

#include <vector>

#include "display/ClipDefinition.h"

namespace quorrel {

// From 0 at t = 0 to 1 at t = 1.
double ease(Easing easing, double t);
Pose blend(const Pose& from, const Pose& to, double t);
// `keys` is not empty. Before the first and after the last, their pose holds.
Pose poseAt(const std::vector<Keyframe>& keys, int state);
Transform transformOf(const Pose& pose);

}  // namespace quorrel
