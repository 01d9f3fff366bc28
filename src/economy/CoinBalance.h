// The player's coins. Every change is stored at once and shown wherever the balance stands.
#pragma once

#include <memory>
#include <vector>

#include "runtime/LevelHost.h"
#include "ui/ShellContext.h"

namespace quorrel {

inline constexpr LevelHost::Prices kPrices{.hint = 5, .skip = 10, .video = 5, .walkthrough = 100};

class CoinBalance {
 public:
  explicit CoinBalance(ShellContext& shell);

  int totalCoins() const { return shell_.record.integer("tcoin"); }
  bool covers(int price) const { return totalCoins() >= price; }

  void add(int coins);
  // The price must be covered. Whatever else the purchase has changed in the record goes into the same write.
  void spend(int price) { add(-price); }
  // Stores and shows the balance as it is. Only this brings the record's unread key `totalCoins` up to date.
  void updateCoins();

  // From now on the text shows the balance, for as long as it exists.
  void showIn(Clip& text);

 private:
  void showBalance();

  ShellContext& shell_;
  std::vector<std::weak_ptr<Clip>> texts_;
};

}  // namespace quorrel
