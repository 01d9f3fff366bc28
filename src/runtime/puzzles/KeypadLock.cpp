#include "runtime/puzzles/KeypadLock.h"

namespace quorrel {

bool KeypadLock::press(int control) {
  typed_.push_back(control);
  if (typed_.size() > code_.size()) typed_.clear();
  return true;
}

std::vector<int> KeypadLock::solution() const {
  std::vector<int> presses(typed_.empty() ? 0 : code_.size() + 1 - typed_.size(), 0);
  presses.insert(presses.end(), code_.begin(), code_.end());
  return presses;
}

std::vector<int> KeypadLock::pieces() const {
  std::vector<int> faces(10, 1);
  for (const int digit : typed_) faces[digit] = 2;
  return faces;
}

std::string KeypadLock::entry() const {
  std::string text;
  for (const int digit : typed_) text += static_cast<char>('0' + digit);
  return text;
}

}  // namespace quorrel
