/*
 * Steps a dial round its faces and counts the targets met in order; solution replays presses on a
 * copy until that count is full.
 */
#include "runtime/puzzles/DialLock.h"

namespace quorrel {

bool DialLock::press(int /*control*/) {
  advanced_ = false;
  // Also keeps met_ from indexing past the last target below.
  if (solved()) return false;
  face_ = face_ % faces_ + 1;
  advanced_ = face_ == targets_[met_];
  if (advanced_) ++met_;
  return true;
}

void DialLock::solve() {
  face_ = targets_.back();
  met_ = targets_.size();
}

std::vector<int> DialLock::solution() const {
  DialLock lock = *this;
  std::vector<int> presses;
  while (!lock.solved()) {
    lock.press(0);
    presses.push_back(0);
  }
  return presses;
}

std::vector<int> DialLock::pieces() const {
  std::vector<int> faces{face_};
  for (std::size_t i = 0; i < targets_.size(); ++i) faces.push_back(i < met_ ? kLit : 1);
  return faces;
}

}  // namespace quorrel
