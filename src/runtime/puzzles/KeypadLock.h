// Keys that each type one character, ten digits by default, and a code. One press more than the code is long clears
// the attempt. With an OK key the code is taken only when that key is pressed while the entry equals it, and the entry
// runs on, up to a length past which further keys are ignored; a clear key empties it. An entry may be split into
// fields that fill in turn, such as a number and its PIN, and then it holds no more than they do. A lock that holds
// its code keeps the OK key live once the entry has equalled the code, whatever is typed after it. The pieces are the
// character keys, which stay down (2) until the entry is cleared; on a lock whose keys flash, only the key just pressed
// is down, until the lock relaxes, so that the keys do not tell what was typed.
#pragma once

#include <optional>
#include <utility>

#include "runtime/puzzles/Puzzle.h"

namespace quorrel {

// What the lock has besides its code: the characters of its keys, in the order of its controls, then the clear key
// and the OK key, where it has them; whether it holds its code; and the lengths of its fields.
struct KeypadKeys {
  bool clear = false, enter = false, holds = false, flashes = false;
  std::string characters = "0123456789";
  std::vector<int> fields = {};
};

class KeypadLock : public Puzzle {
 public:
  explicit KeypadLock(std::vector<int> code, KeypadKeys keys = {}) : code_(std::move(code)), keys_(std::move(keys)) {}

  bool press(int control) override;
  bool solved() const override { return keys_.enter ? entered_ : typed_ == code_; }
  void solve() override;
  std::vector<int> solution() const override;
  std::vector<int> pieces() const override;
  bool relax() override { return std::exchange(flashing_, std::nullopt).has_value(); }
  std::string entry() const override;
  // The OK key pressed on an entry that is not the code.
  bool refused() const override { return refused_; }

 private:
  int characterKeys() const { return static_cast<int>(keys_.characters.size()); }
  int clearKey() const { return keys_.clear ? characterKeys() : -1; }
  int enterKey() const { return keys_.enter ? characterKeys() + keys_.clear : -1; }
  std::size_t longest() const;

  std::vector<int> code_, typed_;
  KeypadKeys keys_;
  bool entered_ = false, refused_ = false, matched_ = false;
  std::optional<int> flashing_;
};

}  // namespace quorrel
