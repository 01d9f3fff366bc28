// A returning player who has downloaded the sample level, which sells one of everything that costs coins.
#pragma once

#include <filesystem>

#include "storage/LevelNumber.h"
#include "support/ReturningPlayer.h"

namespace quorrel {

class SamplePlayer : public ReturningPlayer {
 protected:
  static constexpr int kLevel = 25;

  SamplePlayer() { install(kLevel); }

  void install(int level) {
    std::filesystem::copy_file(QUORREL_CONTENT_DIR "/../fixtures/Game25.lvx", folder / levelFileName(level),
                               std::filesystem::copy_options::skip_existing);
  }
  void play(const Json& keys = Json::object()) {
    launch(keys);
    game->open(kLevel, Driver::Opening::New);
  }
  // Plays the sample through as that level, and puts off the rating prompt.
  void escape(int level = kLevel) {
    install(level);
    game->open(level, Driver::Opening::New);
    const std::string script = read(QUORREL_SOURCE_DIR "/tests/fixtures/sample/walkthrough.txt");
    game->runScript(script.substr(script.find('\n')));
    if (game->visible("RatePanel")) game->tap("btnClose");
  }

  // Keeps only what had been written before the app's background handling.
  void crashAndContinue() {
    const ScratchFolder before;
    std::filesystem::copy(folder.path(), before.path(), std::filesystem::copy_options::recursive);
    game.reset();
    std::filesystem::remove_all(folder.path());
    std::filesystem::rename(before.path(), folder.path());
    game.emplace(DriverOptions{folder.path(), QUORREL_CONTENT_DIR, settings});
    game->open(kLevel, Driver::Opening::Continue);
  }
};

}  // namespace quorrel
