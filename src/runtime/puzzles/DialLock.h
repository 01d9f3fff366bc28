// One dial that turns a face on at each press, round and round, and must stop on a row of targets in turn. Each target
// met lights its marker; a face that is not the next target changes nothing, and nothing is ever lost. The pieces are
// the dial, then its markers (1 dark, lit).
#pragma once

#include "runtime/puzzles/Puzzle.h"

namespace quorrel {

class DialLock : public Puzzle {
 public:
  DialLock(std::vector<int> targets, int faces, int start = 1)
      : targets_(std::move(targets)), faces_(faces), face_(start) {}

  bool press(int control) override;
  bool solved() const override { return met_ == targets_.size(); }
  void solve() override;
  std::vector<int> solution() const override;
  std::vector<int> pieces() const override;
  bool advanced() const override { return advanced_; }

 private:
  std::vector<int> targets_;
  int faces_, face_;
  std::size_t met_ = 0;
  bool advanced_ = false;
};

}  // namespace quorrel
