/*
 * Collects typed keys in typed_ and compares them with the code, in one of two ways. Without an OK
 * key the entry itself decides, and overflowing empties it. With one, entered_ records the outcome
 * of the OK press, and typing another character withdraws it. solution starts from whatever has
 * been typed so far.
 */
#include "runtime/puzzles/KeypadLock.h"

#include <algorithm>
#include <numeric>

namespace quorrel {
namespace {

// How far past the code an entry that waits for its OK key runs on: enough to be seen to be wrong.
constexpr std::size_t kOverrun = 4;

}  // namespace

std::size_t KeypadLock::longest() const {
  if (keys_.fields.empty()) return code_.size() + kOverrun;
  return static_cast<std::size_t>(std::accumulate(keys_.fields.begin(), keys_.fields.end(), 0));
}

bool KeypadLock::press(int control) {
  // Worked out before the branches, so every press renews it. A missing clear or OK key is
  // numbered -1, which no control matches.
  refused_ = control == enterKey() && typed_ != code_ && !matched_;
  flashing_ = keys_.flashes && control < characterKeys() ? std::optional(control) : std::nullopt;
  if (control == clearKey()) {
    const bool changed = !typed_.empty();
    typed_.clear();
    entered_ = matched_ = false;
    return changed;
  }
  if (control == enterKey()) {
    entered_ = typed_ == code_ || matched_;
    return entered_;
  }
  if (!keys_.enter) {
    typed_.push_back(control);
    // The extra key is dropped with the rest: after a wrong four-key entry, the fifth press leaves
    // nothing typed.
    if (typed_.size() > code_.size()) typed_.clear();
    return true;
  }
  if (typed_.size() >= longest()) return false;
  typed_.push_back(control);
  entered_ = false;
  matched_ = matched_ || (keys_.holds && typed_ == code_);
  return true;
}

void KeypadLock::solve() {
  typed_ = code_;
  entered_ = true;
}

std::vector<int> KeypadLock::solution() const {
  if (!keys_.enter) {
    // Pads with key 0 until the entry overflows and empties: with 3 typed of a 4-key code, 4 + 1 -
    // 3 = 2 presses.
    std::vector<int> presses(typed_.empty() ? 0 : code_.size() + 1 - typed_.size(), 0);
    presses.insert(presses.end(), code_.begin(), code_.end());
    return presses;
  }
  std::vector<int> presses;
  if (matched_) return {enterKey()};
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
  std::vector<int> faces(keys_.characters.size(), 1);
  if (keys_.flashes) {
    if (flashing_) faces[*flashing_] = 2;
    return faces;
  }
  for (const int digit : typed_) faces[digit] = 2;
  return faces;
}

std::string KeypadLock::entry() const {
  std::string text;
  auto field = keys_.fields.begin();
  int left = field == keys_.fields.end() ? -1 : *field;
  for (const int key : typed_) {
    // The gap waits for the next field's first character, so a field just filled shows no trailing
    // spaces.
    if (left == 0 && ++field != keys_.fields.end()) {
      text += "  ";
      left = *field;
    }
    text += keys_.characters[static_cast<std::size_t>(key)];
    --left;
  }
  return text;
}

}  // namespace quorrel
