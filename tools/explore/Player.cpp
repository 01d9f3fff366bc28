#include "explore/Player.h"

#include <nlohmann/json.hpp>

#include "drive/Locator.h"
#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

void collectTouchables(Clip& clip, std::vector<Clip*>& found) {
  if (!clip.visible() || !clip.present() || !clip.inputEnabled()) return;
  if (clip.takesTouches() && !clip.definition().solid && pointReaching(clip)) found.push_back(&clip);
  for (const ClipPtr& child : clip.children()) collectTouchables(*child, found);
}

}  // namespace

void Player::run(const std::string& command) {
  script_ += command + "\n";
  driver_.run(command);
}

void Player::pointer(const std::string& verb, Point point) {
  run(verb + " " + Json(point.x).dump() + " " + Json(point.y).dump());
}

bool Player::touch(Clip* clip) {
  const std::optional<Point> point = clip && clip->shown() ? pointReaching(*clip) : std::nullopt;
  if (!point) return false;
  script_ += "# " + clip->path() + "\n";
  pointer("press", *point);
  pointer("release", *point);
  return true;
}

bool Player::inPlay() {
  return driver_.shell().level() && level().started();
}

std::vector<Clip*> Player::touchables(Clip& root) {
  std::vector<Clip*> found;
  collectTouchables(root, found);
  return found;
}

}  // namespace quorrel
