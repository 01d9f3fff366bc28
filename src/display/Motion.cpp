/*
 * Computes where a clip stands at a given state: poseAt() finds the keyframes around it, ease()
 * bends the time between them, blend() mixes their poses, and transformOf() turns a pose into a
 * matrix. The functions keep no state.
 */
#include "display/Motion.h"

#include <cmath>
#include <numbers>

namespace quorrel {

double ease(Easing easing, double t) {
  // Makes the end exact: ExpoOut's formula gives only about 0.999 at t = 1.
  if (t >= 1) return 1;
  const double rest = 1 - t;
  constexpr double kOvershoot = 1.7;
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - rest * rest;
    case Easing::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * rest * rest;
    case Easing::ExpoOut: return 1 - std::pow(2, -10 * t);
    // Runs past the goal and comes back: at t = 0.5 it gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
    case Easing::BackOut: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
  }
  return t;
}

Pose blend(const Pose& from, const Pose& to, double t) {
  Pose pose;
  for (const auto field :
       {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::skewY, &Pose::alpha}) {
    pose.*field = std::lerp(from.*field, to.*field, t);
  }
  return pose;
}

Pose poseAt(const std::vector<Keyframe>& keys, int state) {
  // Needs keys in order of state. With keys at 0 and 10, state 5 gives t = 0.5, eased by the later
  // key's curve.
  const auto next = std::ranges::upper_bound(keys, state, {}, &Keyframe::state);
  if (next == keys.begin()) return next->pose;
  const Keyframe& previous = *(next - 1);
  if (next == keys.end() || previous.state == state) return previous.pose;
  const double t = static_cast<double>(state - previous.state) / (next->state - previous.state);
  return blend(previous.pose, next->pose, ease(next->easing, t));
}

Transform transformOf(const Pose& pose) {
  if (pose.rotation == 0 && pose.skewY == 0) return {pose.scaleX, 0, 0, pose.scaleY, pose.x, pose.y};
  constexpr double kRadians = std::numbers::pi / 180;
  const double sin = std::sin(pose.rotation * kRadians), cos = std::cos(pose.rotation * kRadians);
  // Scale and skew act first, then rotation and position.
  const Transform scaleAndSkew{pose.scaleX, pose.scaleX * std::tan(pose.skewY * kRadians), 0, pose.scaleY};
  return Transform{cos, sin, -sin, cos, pose.x, pose.y} * scaleAndSkew;
}

}  // namespace quorrel
