// Buttons that must be pressed in one order. A wrong press clears all progress, and its button stays down only until
// the lock relaxes, so that the press is seen. The pieces are the buttons (1 up, 2 down), then their lamps if any:
// with one lamp to each button, a button's lamp lights at its right press; with any other number they light one by one,
// a count of the right presses so far.
// A lock that counts shows on each button one more than the right presses that it has taken, in place of up and down.
// One with a progress display ends its pieces with a dial whose face is one more than the right presses so far.
#pragma once

#include "runtime/puzzles/Puzzle.h"

namespace quorrel {

class SequenceLock : public Puzzle {
 public:
  SequenceLock(std::vector<int> order, int buttons, int lamps, bool counts = false, bool progress = false)
      : order_(std::move(order)), buttons_(buttons), lamps_(lamps), counts_(counts), progress_(progress) {}

  bool press(int control) override;
  bool solved() const override { return correct_ == order_.size(); }
  void solve() override { correct_ = order_.size(); }
  std::vector<int> solution() const override { return {order_.begin() + correct_, order_.end()}; }
  std::vector<int> pieces() const override;
  bool relax() override { return std::exchange(slip_, std::nullopt).has_value(); }
  bool refused() const override { return slip_.has_value(); }

 private:
  std::vector<int> order_;
  int buttons_, lamps_;
  bool counts_, progress_;
  std::size_t correct_ = 0;
  std::optional<int> slip_;  // the wrong button, while it is down
};

}  // namespace quorrel
