#include "runtime/puzzles/KeypadLock.h"

#include <algorithm>

namespace quorrel {
namespace {

// How far past the code an entry that waits for its OK key runs on: enough to be seen to be wrong.
constexpr std::size_t kOverrun = 4;

}  // namespace

bool KeypadLock::press(int control) {
  refused_ = control == enterKey() && typed_ != code_;
  if (control == clearKey()) {
    const bool changed = !typed_.empty();
    typed_.clear();
    entered_ = false;
    return changed;
  }
  if (control == enterKey()) {
    entered_ = typed_ == code_;
    return entered_;
  }
  if (!keys_.enter) {
    typed_.push_back(control);
    if (typed_.size() > code_.size()) typed_.clear();
    return true;
  }
  if (typed_.size() >= code_.size() + kOverrun) return false;
  typed_.push_back(control);
  entered_ = false;
  return true;
}

void KeypadLock::solve() {
  typed_ = code_;
  entered_ = true;
}

std::vector<int> KeypadLock::solution() const {
  if (!keys_.enter) {
    std::vector<int> presses(typed_.empty() ? 0 : code_.size() + 1 - typed_.size(), 0);
    presses.insert(presses.end(), code_.begin(), code_.end());
    return presses;
  }
  std::vector<int> presses;
  const bool onTheWay = typed_.size() <= code_.size() && std::equal(typed_.begin(), typed_.end(), code_.begin());
  if (onTheWay) {
    presses.assign(code_.begin() + static_cast<std::ptrdiff_t>(typed_.size()), code_.end());
  } else if (keys_.clear) {
    presses.push_back(clearKey());
    presses.insert(presses.end(), code_.begin(), code_.end());
  } else {
    return {};
  }
  presses.push_back(enterKey());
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
