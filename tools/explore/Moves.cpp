/*
 * Reads the running level for what a player could do next and carries the choice out through
 * Player's touches and commands. A Way holds names and paths instead of clips, so take() looks its
 * target up afresh. Drags and item views first scroll the strip by bringIntoSight().
 */
#include "explore/Moves.h"

#include <algorithm>

#include "drive/Locator.h"
#include "runtime/LevelClip.h"

namespace quorrel {

std::vector<Clip*> Moves::thingsInView() {
  std::vector<Clip*> things;
  for (const Scene* scene : level().views.scenes()) {
    for (const ClipPtr& child : scene->clip->children()) {
      // Tested on a scene's direct child, so whatever lies inside it, such as hint3.icon, is
      // dropped with it.
      if (child->name().starts_with("hint")) continue;
      std::ranges::copy(Player::touchables(*child), std::back_inserter(things));
    }
  }
  std::erase_if(things,
                [](const Clip* clip) { return clip->name().starts_with("skip") || clip->name().starts_with("video"); });
  return things;
}

bool Moves::leadsAway(const Clip& clip) {
  return level().document.views.contains(clip.name());
}

std::vector<Moves::Way> Moves::ways() {
  const ViewSpec& here = *level().views.current();
  std::vector<Way> ways;
  for (const Clip* clip : thingsInView()) {
    if (leadsAway(*clip)) ways.push_back({clip->name(), clip->path()});
  }
  if (!here.back.empty()) ways.push_back({here.back, "downbtn"});
  if (here.item) ways.push_back({"", "closeBtn"});
  for (const int item : level().items()) {
    const std::string& inner = level().document.items.at(item).view;
    // The empty button goes unused: a nonzero item sends take() to the strip instead.
    if (here.records && !inner.empty()) ways.push_back({inner, "", item});
  }
  return ways;
}

void Moves::take(const Way& way) {
  way.item ? player_.touch(bringIntoSight(way.item)) : touchInView(way.button);
}

bool Moves::touchInView(const std::string& path) {
  for (Clip* clip : thingsInView()) {
    if (clip->path() == path) return player_.touch(clip);
  }
  return player_.touch(path);
}

Clip* Moves::bringIntoSight(int item) {
  // The side is measured again after each settled scroll: negative goes up-left, positive
  // down-right, and 0 ends the loop.
  while (const int side = level().inventory.sideOf(*level().slotOf(item))) {
    if (!player_.touch(side < 0 ? "mcUpLeft" : "mcDownRight")) return nullptr;
    player_.run("settle");
  }
  return level().slotOf(item);
}

bool Moves::drag(int item, Point to, const std::function<void()>& held) {
  Clip* slot = bringIntoSight(item);
  const std::optional<Point> from = slot ? pointReaching(*slot) : std::nullopt;
  if (!from) return false;
  player_.pointer("press", *from);
  player_.pointer("move", to);
  if (held) held();
  // Sent whatever `held` did, so that no press is left open. True means the gesture was made, not
  // that the item was accepted.
  player_.pointer("release", to);
  return true;
}

bool Moves::make(const Move& move, const Lifetime::Watch& view) {
  if (!view.expired() && !level().inputOn()) player_.run("settle");
  // The settle above may itself have ended the view, and move.control with it.
  if (view.expired()) return false;
  if (move.duration == 0) return player_.touch(move.control);
  const std::optional<Point> point = move.control ? pointReaching(*move.control) : std::nullopt;
  if (point) player_.pointer("press", *point);
  // With a duration of 800, press and release lie 800 ms apart. Without a reachable control the
  // time still passes, and the move counts as made.
  player_.wait(move.duration);
  if (point && !view.expired()) player_.pointer("release", *point);
  return true;
}

void Moves::closeNotes() {
  player_.touch("mcHintContainer.btnclose");
  player_.touch("sheet");
}

}  // namespace quorrel
