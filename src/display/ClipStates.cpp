// A clip as a timeline: its states and labels, its playing, and how its children follow.
#include <utility>

#include "display/Clip.h"
#include "display/Motion.h"
#include "display/Stage.h"

namespace quorrel {

int Clip::state() const {
  return state_;
}
int Clip::stateCount() const {
  return std::max(definition_.states, 1);
}
bool Clip::playing() const {
  return run_.has_value();
}

// The label with the highest state not above the current one: with labels at 1 and 5, state 4
// gives the one at 1. Empty when no label lies at or before the state.
std::string Clip::label() const {
  std::string nearest;
  int nearestState = 0;
  for (const auto& [label, state] : labels_) {
    if (state <= state_ && state > nearestState) std::tie(nearest, nearestState) = std::tie(label, state);
  }
  return nearest;
}

std::optional<int> Clip::stateOf(std::string_view label) const {
  const auto found = labels_.find(std::string(label));
  return found == labels_.end() ? std::nullopt : std::optional(found->second);
}

void Clip::goTo(int state) {
  // Stopping comes first, so that a script run by enter() may start a new run and keep it. The
  // callback of the old run is dropped uncalled.
  stop();
  enter(state);
}

void Clip::goTo(std::string_view label) {
  if (const auto state = stateOf(label)) goTo(*state);
}

void Clip::playFrom(int state) {
  startRun(0, {});
  enter(state);
}

void Clip::playFrom(std::string_view label) {
  if (const auto state = stateOf(label)) playFrom(*state);
}

void Clip::play() {
  if (!run_) startRun(0, {});
}

void Clip::stop() {
  run_.reset();
}

void Clip::playOnce(int first, int last, std::function<void()> done) {
  startRun(last == 0 ? stateCount() : std::clamp(last, 1, stateCount()), std::move(done));
  enter(first);
}

void Clip::onState(std::function<void(int)> script) {
  script_ = script ? std::make_shared<std::function<void(int)>>(std::move(script)) : nullptr;
}

void Clip::startRun(int last, std::function<void()> done) {
  run_ = Run{stage_.now(), last, std::move(done)};
  stage_.animator_.addPlayer(*this);
}

void Clip::step() {
  const int last = run_->last;
  // A `last` of 0 loops: with 5 states, state 5 leads to 5 % 5 + 1 = 1. run_ is read unchecked, so
  // step() needs a run.
  if (last == 0) return enter(state_ % stateCount() + 1);
  // One state towards `last`, from either side: with `last` 3, state 7 leads to 6, and state 2 to
  // 3, which is the end.
  const int next = std::clamp(last, state_ - 1, state_ + 1);
  if (next != last) return enter(next);
  // The run is cleared before the script and the callback are called, so that either may start
  // another one without it being wiped here.
  const auto done = std::exchange(run_, std::nullopt)->done;
  enter(last);
  if (done) done();
}

void Clip::enter(int state) {
  state = std::clamp(state, 1, stateCount());
  if (state == state_) return;
  showState(state);
  // The script may replace itself, or drop the last other hold on this clip.
  if (const auto script = script_) {
    const ClipPtr self = shared_from_this();
    (*script)(state);
  }
}

void Clip::showState(int state) {
  state_ = state;
  for (const ClipPtr& child : children_) child->follow(state);
}

std::optional<int> Clip::stateForChildren() const {
  if (definition_.states > 0) return state_;
  return parent_ ? parent_->stateForChildren() : std::nullopt;
}

void Clip::follow(int timelineState) {
  const bool present = timelineState >= definition_.from && (definition_.to == 0 || timelineState <= definition_.to);
  if (present_ && !present) {
    noteChange();
    present_ = false;
    stopAll();
  }
  const bool entering = present && !present_;
  // This has to come before the keyed pose below, which the laid-out pose would otherwise
  // overwrite.
  if (entering) reset();
  if (!definition_.keys.empty()) setPose(poseAt(definition_.keys, timelineState));
  if (definition_.states == 0) {
    for (const ClipPtr& child : children_) child->follow(timelineState);
  }
  if (entering) {
    present_ = true;
    noteChange();
  }
}

void Clip::reset() {
  pose_ = definition_.pose;
  visible_ = definition_.visible;
  glow_.reset();
  stop();
  for (const ClipPtr& child : children_) {
    if (laidOutChild(*child)) child->reset();
  }
  // By showState() rather than enter(), so a reset runs no script of this clip. The children are
  // reset before it, so that they end up as this state has them.
  if (definition_.states > 0) showState(definition_.firstState);
  if (definition_.playing) play();
}

// One that the code added has no layout to go back to.
bool Clip::laidOutChild(const Clip& child) const {
  const ClipDefinition* first = definition_.children.data();
  // A laid-out child refers to an element of this very vector, so its address tells. std::less
  // orders unrelated pointers too, which a plain < need not do.
  return std::less_equal()(first, &child.definition_) &&
         std::less()(&child.definition_, first + definition_.children.size());
}

void Clip::stopAll() {
  stop();
  for (const ClipPtr& child : children_) {
    if (laidOutChild(*child)) child->stopAll();
  }
}

}  // namespace quorrel
