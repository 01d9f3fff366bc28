// A returning player in the sample level, which sells a hint, a roll, a skip, a video and a walkthrough.
#pragma once

#include <filesystem>

#include "support/ReturningPlayer.h"

namespace quorrel {

class CoinsFixture : public ReturningPlayer {
 protected:
  static constexpr int kLevel = 25;

  CoinsFixture() { std::filesystem::copy_file(QUORREL_FIXTURES_DIR "/sample.lvx", folder / levelFileName(kLevel)); }

  void play(const Json& keys = Json::object()) {
    launch(keys);
    game->open(kLevel, Driver::Opening::New);
  }
};

}  // namespace quorrel
