/*
 * Puts a game's files in place, then passes commands to the driver, with touch() built on
 * pointer() and pointer() on run(). Since run() writes a command down before giving it, the script
 * also holds the one that throws.
 */
#include "explore/Player.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include <fstream>

#include "drive/Locator.h"
#include "platform/local/StandIns.h"
#include "runtime/LevelClip.h"

namespace quorrel {

// options() runs while driver_ is being initialised: it reads folder_ and may fill saved_, so both
// must stay declared before driver_.
Player::Player(const std::string& contentFolder, const std::vector<std::string>& downloads,
               const std::filesystem::path& scratch, Saves saves)
    : folder_(scratch), driver_(options(contentFolder, downloads, saves)) {}

DriverOptions Player::options(const std::string& contentFolder, const std::vector<std::string>& downloads,
                              Saves saves) {
  namespace fs = std::filesystem;
  DriverOptions options{folder_.path(), contentFolder};
  for (const std::string& file : downloads) {
    const fs::path name = fs::path(file).filename();
    if (saves == Saves::InFolder) {
      // Throws if two downloads share a file name, where the in-memory branch keeps the later one.
      fs::copy_file(file, folder_.path() / name);
    } else {
      std::ifstream stream(file, std::ios::binary);
      saved_[name.string()] = std::string(std::istreambuf_iterator<char>(stream), {});
    }
  }
  if (saves == Saves::InMemory) {
    // The record of analytics is written and never read back.
    options.prepare = [this](Platform& platform) {
      platform.storage = std::make_unique<MemoryStorage>(saved_);
      platform.games = makeLocalGameServices(platform, std::make_unique<MemoryStorage>(cloud_));
      platform.analytics = makeLocalAnalytics(platform, [](const std::string&) { return true; });
    };
  }
  return options;
}

void Player::run(const std::string& command) {
  script_ += command + "\n";
  driver_.run(command);
}

void Player::pointer(const std::string& verb, Point point) {
  // Json writes a double with enough digits to read back the same, so a replay hits the same
  // point; std::to_string would stop at six decimals.
  run(verb + " " + Json(point.x).dump() + " " + Json(point.y).dump());
}

bool Player::touch(Clip* clip) {
  const std::optional<Point> point = clip && clip->shown() ? pointReaching(*clip) : std::nullopt;
  if (!point) return false;
  // Goes to the script alone, and before the press, which may destroy the clip.
  script_ += "# " + clip->path() + "\n";
  pointer("press", *point);
  pointer("release", *point);
  return true;
}

bool Player::inPlay() {
  return driver_.shell().level() && level().started();
}

bool Player::inFront() {
  // The topmost clip near the corner stands for the whole screen: if it lies outside the level's
  // parent, or nothing is there, the level is not in front.
  const Clip* front = driver_.stage().touchTarget({1, 1});
  return front && level().clip.parent()->contains(*front);
}

std::vector<Clip*> Player::touchables(Clip& root) {
  return touchablesIn(root);
}

}  // namespace quorrel
