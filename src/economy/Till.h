// What everything that takes or gives coins in a level works with.
#pragma once

#include "economy/CoinBalance.h"
#include "economy/EarnPanel.h"

namespace quorrel {

struct Till {
  ShellContext& shell;
  CoinBalance& coins;
  EarnPanel& earn;
};

}  // namespace quorrel
