// Ten keys, numbered by their digits, and a code. One press more than the code is long clears the attempt.
// The pieces are the keys, which stay down (2) until then.
#pragma once

#include "runtime/puzzles/Puzzle.h"

namespace quorrel {

class KeypadLock : public Puzzle {
 public:
  explicit KeypadLock(std::vector<int> code) : code_(std::move(code)) {}

  bool press(int control) override;
  bool solved() const override { return typed_ == code_; }
  void solve() override { typed_ = code_; }
  std::vector<int> solution() const override;
  std::vector<int> pieces() const override;
  std::string entry() const override;

 private:
  std::vector<int> code_, typed_;
};

}  // namespace quorrel
