// What must hold however a level is played. A broken promise throws DriveError.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "explore/Player.h"
#include "runtime/hints/Hint.h"

namespace quorrel {

// Lets everything come to rest. Input must be on again in time, no item hidden, and the screen's layout sound.
void settleAndCheck(Player& player);

// The hint button has been pressed, and nothing has interrupted what followed.
void checkHintShown(Player& player);
std::string_view nameOf(HintKind kind);

// Coins never go without something to show for them.
class Purse {
 public:
  explicit Purse(Player& player) : player_(player), coins_(coins()), goods_(goods()) {}
  void check();

 private:
  int coins() const;
  std::size_t goods() const;

  Player& player_;
  int coins_;
  std::size_t goods_;
};

// What a player has when leaving a game, all of which must be there on continuing it.
class Belongings {
 public:
  explicit Belongings(Player& player);

  bool saved() const { return saved_; }
  void checkTitle(Player& player) const;
  void checkContinued(Player& player) const;

 private:
  bool saved_;
  int coins_;
  std::vector<int> items_;
  std::vector<std::string> flags_;
};

// Leaves the game as `leave` does, and, if it was left, opens the level again and continues what was stored, or
// starts anew where nothing was. False if the game was not left.
bool leaveAndComeBack(Player& player, int level, const std::function<void()>& leave);

}  // namespace quorrel
