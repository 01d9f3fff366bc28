// A row of wheels that opens when each tested wheel shows its face. A control turns one wheel or several, either way.
// It may take several answers: the wheels' own, and others of as many faces.
#pragma once

#include "runtime/puzzles/Puzzle.h"

namespace quorrel {

class CodeLock : public Puzzle {
 public:
  struct Wheel {
    int face, faceCount, answer;
    bool tested = true;
  };
  struct Control {
    std::vector<int> wheels;
    int step = 1;
  };

  CodeLock(std::vector<Wheel> wheels, std::vector<Control> controls, bool wraps,
           std::vector<std::vector<int>> others = {});

  bool press(int control) override;
  bool solved() const override;
  void solve() override;
  void aim(int answer) override;
  std::vector<int> solution() const override;
  std::vector<int> pieces() const override;
  bool jammed(int control) const override;
  std::vector<int> turns(int control) const override { return controls_.at(control).wheels; }

 private:
  std::vector<Wheel> wheels_;
  std::vector<Control> controls_;
  bool wraps_;
  std::vector<std::vector<int>> answers_;  // the first is the wheels' own
};

}  // namespace quorrel
