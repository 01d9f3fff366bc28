/*
 * Turns numbered wheels by way of controls and compares them with the current answer. Each press
 * changes wheels_ in place, while solution and jammed try their presses on a copy, so asking never
 * moves the lock. aim rewrites the wheels' answers, which solved, solve and solution then read.
 */
#include "runtime/puzzles/CodeLock.h"

#include <algorithm>

namespace quorrel {

CodeLock::CodeLock(std::vector<Wheel> wheels, std::vector<Control> controls, bool wraps,
                   std::vector<std::vector<int>> others)
    : wheels_(std::move(wheels)), controls_(std::move(controls)), wraps_(wraps) {
  answers_.emplace_back();
  for (const Wheel& wheel : wheels_) answers_.front().push_back(wheel.answer);
  for (std::vector<int>& other : others) answers_.push_back(std::move(other));
}

bool CodeLock::press(int control) {
  const std::vector<int> before = pieces();
  for (const int index : controls_[control].wheels) {
    Wheel& wheel = wheels_[index];
    const int face = wheel.face + controls_[control].step;
    // Faces run from 1, so the wrap shifts to 0 and back: stepping -1 from face 1 of 5 gives (0 -
    // 1 + 5) % 5 + 1 = 5.
    wheel.face = wraps_ ? (face - 1 + wheel.faceCount) % wheel.faceCount + 1 : std::clamp(face, 1, wheel.faceCount);
  }
  return pieces() != before;
}

bool CodeLock::solved() const {
  return std::ranges::all_of(wheels_, [](const Wheel& wheel) { return !wheel.tested || wheel.face == wheel.answer; });
}

void CodeLock::solve() {
  for (Wheel& wheel : wheels_) wheel.face = wheel.answer;
}

void CodeLock::aim(int answer) {
  for (std::size_t i = 0; i < wheels_.size(); ++i) wheels_[i].answer = answers_.at(answer).at(i);
}

std::vector<int> CodeLock::solution() const {
  CodeLock lock = *this;
  std::vector<int> presses;
  for (int control = 0; control < std::ssize(controls_); ++control) {
    const Wheel& wheel = lock.wheels_[controls_[control].wheels.front()];
    while (wheel.tested && wheel.face != wheel.answer &&
           (wraps_ || (wheel.answer - wheel.face) * controls_[control].step > 0)) {
      lock.press(control);
      presses.push_back(control);
    }
  }
  // Controls are steered by their first wheel alone, so the others they turn may end up off; only
  // this check tells.
  return lock.solved() ? presses : std::vector<int>();
}

std::vector<int> CodeLock::pieces() const {
  std::vector<int> faces;
  for (const Wheel& wheel : wheels_) faces.push_back(wheel.face);
  return faces;
}

bool CodeLock::jammed(int control) const {
  const bool reversible = std::ranges::any_of(controls_, [](const Control& other) { return other.step < 0; });
  return !reversible && !CodeLock(*this).press(control);
}

}  // namespace quorrel
