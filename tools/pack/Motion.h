// What a drawing says about time: the states in which a node is present, and its keys.
// States may be given in percent, so they get their numbers only from the timeline that the node ends up in.
#pragma once

#include <string_view>
#include <vector>

#include "display/ClipDefinition.h"

namespace quorrel::pack {

// A state's number, or a percentage.
struct Mark {
  double value = 1;
  bool percent = false;

  static Mark parse(std::string_view text);
};

struct Span {
  Mark from, to;

  static Span parse(std::string_view text);
};

struct Key {
  Mark mark;
  Pose change;
  Easing easing = Easing::Linear;
};

std::vector<Key> parseKeys(std::string_view text);

struct StateRange {
  int first = 1, last = 1;

  bool contains(int state) const { return state >= first && state <= last; }
};

struct Timeline {
  int states = 0;
  StateRange opening;  // what 0% and 100% mean

  static Timeline of(int states) { return {states, {1, states}}; }
  int stateOf(Mark mark) const;
  StateRange rangeOf(const Span& span) const;
  // In order, and at most one for a state. Their poses are still changes.
  std::vector<Keyframe> keyframes(const std::vector<Key>& keys) const;
};

Pose poseAt(const std::vector<Keyframe>& keys, int state);
Transform transformOf(const Pose& pose);

}  // namespace quorrel::pack
