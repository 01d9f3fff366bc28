#include "explore/Player.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/Locator.h"
#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

DriverOptions withDownloads(const std::string& dataFolder, const std::string& contentFolder,
                            const std::vector<std::string>& downloads) {
  for (const std::string& file : downloads) {
    std::filesystem::copy_file(file, std::filesystem::path(dataFolder) / std::filesystem::path(file).filename());
  }
  return {dataFolder, contentFolder};
}

}  // namespace

Player::Player(const std::string& contentFolder, const std::vector<std::string>& downloads,
               const std::filesystem::path& scratch)
    : folder_(scratch), driver_(withDownloads(folder_.path(), contentFolder, downloads)) {}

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

bool Player::inFront() {
  const Clip* front = driver_.stage().touchTarget({1, 1});
  return front && level().clip.parent()->contains(*front);
}

std::vector<Clip*> Player::touchables(Clip& root) {
  return touchablesIn(root);
}

}  // namespace quorrel
