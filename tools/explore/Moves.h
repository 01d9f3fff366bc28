// What a player can do in a level at rest: the things to touch, the ways on, the strip's items and the live puzzles'
// controls. The random explorer chooses among them; the full search makes every one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "explore/Player.h"
#include "runtime/objects/SceneObject.h"

namespace quorrel {

struct ViewSpec;

class Moves {
 public:
  explicit Moves(Player& player) : player_(player) {}

  // A way to another view: a thing in the view that leads there, the back or close button, or an item's inner view.
  struct Way {
    std::string view, button;
    int item = 0;
  };

  // What takes touches in the view and those over it, but for the hints and the bought help.
  std::vector<Clip*> thingsInView();
  bool leadsAway(const Clip& clip);
  std::vector<Way> ways();
  void take(const Way& way);
  // A view may have several ways of one name, not all of them open.
  bool touchInView(const std::string& path);

  // Scrolls the strip until the item shows. Null if the strip cannot be worked now.
  Clip* bringIntoSight(int item);
  // Presses the item, moves it over `to` and lets go, with `held` run while it is held. False if it cannot be reached.
  bool drag(int item, Point to, const std::function<void()>& held = {});
  // One move of a puzzle. The moves' controls die with their view, which a settle or a wait may leave.
  bool make(const Move& move, const Lifetime::Watch& view);
  void closeNotes();

 private:
  LevelClip& level() { return player_.level(); }

  Player& player_;
};

}  // namespace quorrel
