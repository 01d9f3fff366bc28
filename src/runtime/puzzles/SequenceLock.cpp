#include "runtime/puzzles/SequenceLock.h"

namespace quorrel {

bool SequenceLock::press(int control) {
  if (solved()) return false;
  correct_ = order_[correct_] == control ? correct_ + 1 : 0;
  return true;
}

std::vector<int> SequenceLock::pieces() const {
  std::vector<int> faces(lights_ ? 2 * buttons_ : buttons_, 1);
  for (std::size_t i = 0; i < correct_; ++i) {
    faces[order_[i]] = 2;
    if (lights_) faces[buttons_ + order_[i]] = kLit;
  }
  return faces;
}

}  // namespace quorrel
