/*
 * Turns the text of keys and spans into marks, and those into keyframes, state ranges, poses and
 * transforms. A mark is a state number or a percentage, which has no state until a Timeline
 * resolves it against its opening. The keyframes that come out are what poseAt blends between.
 * Malformed text throws Mistake, while marks beyond the timeline are clamped.
 */
#include "pack/Motion.h"

#include <algorithm>
#include <cmath>

#include "pack/Sources.h"
#include "pack/SvgGeometry.h"

namespace quorrel::pack {

namespace {

// Keeps a rounding error just above a whole number from pushing ceil on to the next state.
constexpr double kTolerance = 1e-6;

void applySetting(Key& key, const std::string& name, const std::string& value) {
  static const std::map<std::string, Easing> kEasings = {{"linear", Easing::Linear},
                                                         {"in", Easing::In},
                                                         {"out", Easing::Out},
                                                         {"inout", Easing::InOut},
                                                         {"back", Easing::BackOut}};
  static const std::map<std::string, double Pose::*> kFields = {
      {"x", &Pose::x},         {"y", &Pose::y},         {"scaleX", &Pose::scaleX},  {"scaleY", &Pose::scaleY},
      {"skewY", &Pose::skewY}, {"alpha", &Pose::alpha}, {"rotate", &Pose::rotation}};
  if (name == "ease") {
    if (!kEasings.contains(value)) throw Mistake("unknown easing '" + value + "'");
    key.easing = kEasings.at(value);
  } else if (name == "scale") {
    key.change.scaleX = key.change.scaleY = Value(value).number();
  } else {
    if (!kFields.contains(name)) throw Mistake("a key cannot set '" + name + "'");
    key.change.*kFields.at(name) = Value(value).number();
  }
}

}  // namespace

Mark Mark::parse(std::string_view text) {
  const bool percent = text.ends_with('%');
  return {Value(std::string(text.substr(0, text.size() - percent))).number(), percent};
}

Span Span::parse(std::string_view text) {
  // A lone mark such as "5" serves as both ends, "20-" runs to 100%, and a leading dash leaves the
  // start at a default Mark.
  const auto marks = split(text, "- ");
  if (marks.empty() || marks.size() > 2) throw Mistake("'" + std::string(text) + "' is not a range of states");
  return {text.starts_with('-') ? Mark{} : Mark::parse(marks[0]),
          text.ends_with('-') ? Mark{100, true} : Mark::parse(marks.back())};
}

std::vector<Key> parseKeys(std::string_view text) {
  std::vector<Key> keys;
  for (const std::string& entry : split(text, ";")) {
    const auto words = split(entry, ":=, \n\t");
    if (words.empty()) continue;
    // A mark and its pairs make an odd count: "20: x=30 alpha=0" splits into five words.
    if (words.size() % 2 == 0) throw Mistake("'" + entry + "' is not a key such as '20: x=30 alpha=0'");
    // Each key starts afresh, so a field it leaves out has its default, not the previous key's
    // value.
    Key key{Mark::parse(words[0])};
    for (std::size_t i = 1; i < words.size(); i += 2) applySetting(key, words[i], words[i + 1]);
    keys.push_back(key);
  }
  return keys;
}

int Timeline::stateOf(Mark mark) const {
  // With an opening from 1 to 21, 50% gives 11; a plain number is the state itself, not yet
  // clamped.
  const double state = mark.percent ? std::lerp<double>(opening.first, opening.last, mark.value / 100) : mark.value;
  return static_cast<int>(std::lround(state));
}

StateRange Timeline::rangeOf(const Span& span) const {
  const auto firstFrom = [&](double percent) {
    return opening.first + static_cast<int>(std::ceil((opening.last - opening.first) * percent / 100 - kTolerance));
  };
  StateRange range{stateOf(span.from), stateOf(span.to)};
  // 0% reaches back to state 1 and 100% on to the last state, even outside the opening. With an
  // opening from 1 to 21, 49% ends at 10 and 50% starts at 11.
  if (span.from.percent) range.first = span.from.value <= 0 ? 1 : firstFrom(span.from.value);
  // "0%-49%" ends just before "50%-100%" begins.
  if (span.to.percent) range.last = span.to.value >= 100 ? states : firstFrom(span.to.value + 1) - 1;
  // The range can be empty, with first above last: an opening from 1 to 5 turns "30%-40%" into 3
  // to 2.
  return {std::max(range.first, 1), std::min(range.last, states)};
}

std::vector<Keyframe> Timeline::keyframes(const std::vector<Key>& keys) const {
  // Sorts the frames by state. Past the opening's first state a later key replaces an earlier one
  // on the same state; up to it, the earlier one stays.
  std::map<int, Keyframe> byState;
  for (const Key& key : keys) {
    const int state = std::clamp(stateOf(key.mark), 1, states);
    // On a short timeline several keys fall on one state; the pose at rest must survive.
    if (state > opening.first || !byState.contains(state)) byState[state] = {state, key.change, key.easing};
  }
  // Without a key on state 1, the earliest key's pose holds from there.
  if (!keys.empty()) byState.try_emplace(1, Keyframe{1, byState.begin()->second.pose});
  std::vector<Keyframe> frames;
  for (const auto& [state, frame] : byState) frames.push_back(frame);
  return frames;
}

Pose poseAt(const std::vector<Keyframe>& keys, int state) {
  if (keys.empty()) return {};
  // Needs keys in rising order of state without repeats, as keyframes returns them; the division
  // below then never meets zero.
  const auto next = std::ranges::upper_bound(keys, state, {}, &Keyframe::state);
  if (next == keys.begin()) return next->pose;
  if (next == keys.end()) return keys.back().pose;
  const Keyframe& before = *(next - 1);
  // Between keys at 10 and 20, state 15 has a share of 0.5.
  const double share = static_cast<double>(state - before.state) / (next->state - before.state);
  Pose pose;
  for (auto field : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::skewY, &Pose::alpha}) {
    pose.*field = std::lerp(before.pose.*field, next->pose.*field, share);
  }
  return pose;
}

Transform transformOf(const Pose& pose) {
  // The rightmost applies first, so the offset is neither scaled, skewed nor turned.
  return translation({pose.x, pose.y}) * rotation(pose.rotation) * skewingY(pose.skewY) *
         scaling(pose.scaleX, pose.scaleY);
}

}  // namespace quorrel::pack
