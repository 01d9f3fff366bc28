// Ten keys, numbered by their digits, and a code. One press more than the code is long clears the attempt. With an
// OK key the code is taken only when that key is pressed while the entry equals it, and the entry runs on, up to a
// length past which further digits are ignored; a clear key empties it. The pieces are the digit keys, which stay down
// (2) until the entry is cleared.
#pragma once

#include "runtime/puzzles/Puzzle.h"

namespace quorrel {

// The controls after the ten digits, in this order, where the lock has them.
struct KeypadKeys {
  bool clear = false, enter = false;
};

class KeypadLock : public Puzzle {
 public:
  explicit KeypadLock(std::vector<int> code, KeypadKeys keys = {}) : code_(std::move(code)), keys_(keys) {}

  bool press(int control) override;
  bool solved() const override { return keys_.enter ? entered_ : typed_ == code_; }
  void solve() override;
  std::vector<int> solution() const override;
  std::vector<int> pieces() const override;
  std::string entry() const override;
  // The OK key pressed on an entry that is not the code.
  bool refused() const override { return refused_; }

 private:
  int clearKey() const { return keys_.clear ? 10 : -1; }
  int enterKey() const { return keys_.enter ? 10 + keys_.clear : -1; }

  std::vector<int> code_, typed_;
  KeypadKeys keys_;
  bool entered_ = false, refused_ = false;
};

}  // namespace quorrel
