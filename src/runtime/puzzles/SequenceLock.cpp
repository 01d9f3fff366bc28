/*
 * Tracks progress through order_ as one count, correct_, from which the faces and lamps are
 * rebuilt at every call.
 */
#include "runtime/puzzles/SequenceLock.h"

namespace quorrel {

bool SequenceLock::press(int control) {
  if (solved()) return false;
  const bool right = order_[correct_] == control;
  correct_ = right ? correct_ + 1 : 0;
  slip_ = right ? std::nullopt : std::optional(control);
  return true;
}

std::vector<int> SequenceLock::pieces() const {
  std::vector<int> faces(buttons_ + lamps_, 1);
  const bool lampEach = lamps_ == buttons_;
  for (std::size_t i = 0; i < correct_; ++i) {
    // With counts, a button repeated in the order adds up: two right presses take it from 1 to 3.
    faces[order_[i]] = counts_ ? faces[order_[i]] + 1 : 2;
    if (lampEach) faces[buttons_ + order_[i]] = kLit;
    if (!lampEach && std::cmp_less(i, lamps_)) faces[buttons_ + i] = kLit;
  }
  if (slip_ && !counts_) faces[*slip_] = 2;
  if (progress_) faces.push_back(static_cast<int>(correct_) + 1);
  return faces;
}

}  // namespace quorrel
