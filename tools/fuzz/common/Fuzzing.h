// What the whole-game fuzz target needs: a new install in a folder of its own, with whatever the input makes of its
// files, and a few moves at random to play what the game accepted.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "support/ScratchFolder.h"

namespace quorrel {

// The packed content of the ordinary build, or that of $QUORREL_CONTENT.
std::string contentFolder();
std::string fixture(const std::string& name);

// A player who has been here before, past the first launch's questions.
class FuzzInstall {
 public:
  FuzzInstall();

  void put(const std::string& name, std::string_view bytes);
  // Launches the game on the folder, as it stands.
  Driver& launch();
  const ScratchFolder& folder() const { return folder_; }
  Settings settings;

 private:
  ScratchFolder folder_;
  std::optional<Driver> game_;
};

// Touches what can be touched, at random, and lets each touch settle. What a player cannot do ends it; a crash, a
// hang or a sanitizer's report is what is looked for.
void playAround(Driver& game, std::uint32_t seed, int moves);

// Level 25 downloaded as the bytes of that file: the level page shows an error, or the level opens and is played a
// little.
void playDownloaded(std::string_view file, std::uint32_t seed);

// A number to choose moves by, from the input.
std::uint32_t seedOf(std::string_view bytes);

}  // namespace quorrel
