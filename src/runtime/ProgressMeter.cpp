/*
 * Counts the milestones reached so far, scales the count by a factor, and sends the result to both
 * the record and the interface.
 */
#include "runtime/ProgressMeter.h"

#include <algorithm>

#include "runtime/LevelClip.h"

namespace quorrel {

void ProgressMeter::startPlay() {
  reached_.clear();
  // The start factor serves this first reckoning alone; update() uses the usual one.
  reckon(level_.document.startFactor.value_or(level_.document.factor));
}

void ProgressMeter::update() {
  reckon(level_.document.factor);
}

void ProgressMeter::reckon(double factor) {
  const std::vector<Condition>& milestones = level_.document.milestones;
  reached_.resize(milestones.size());
  for (std::size_t i = 0; i < milestones.size(); ++i) reached_[i] = reached_[i] || milestones[i](level_);
  // The cast drops the fraction: 3 milestones at a factor of 2.5 give 7.
  int value = static_cast<int>(static_cast<double>(std::ranges::count(reached_, true)) * factor);
  if (level_.document.meterMost) value = std::min(value, *level_.document.meterMost);
  level_.state.recordProgress(value);
  show(value);
}

void ProgressMeter::show(int value) const {
  level_.interface["Txt"].setText(std::to_string(value));
  level_.interface[kMeterBar].goTo(value);
}

}  // namespace quorrel
