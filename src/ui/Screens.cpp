/*
 * Changes screens one at a time: leave actions, then the new current screen, then enter actions.
 */
#include "ui/Screens.h"

#include <utility>

namespace quorrel {

void Screens::go(Screen screen) {
  next_ = screen;
  // A nested call only sets next_ for the outer loop; of several, the last wins.
  if (std::exchange(changing_, true)) return;
  while (const auto wanted = std::exchange(next_, std::nullopt)) {
    if (*wanted == current_) continue;
    for (const Action& action : exits_[current_]) action();
    current_ = *wanted;
    for (const Action& action : entries_[current_]) action();
  }
  changing_ = false;
}

}  // namespace quorrel
