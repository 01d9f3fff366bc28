// Makes the platform of a desktop computer: with its devices for a player, or without them for the driver and tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/local/Recording.h"

namespace quorrel {

struct PlatformOptions {
  std::string dataFolder;     // private storage; made if it is missing
  std::string contentFolder;  // the .lvx files that ship with the game
  Settings settings;
};

// The player's own folder for saves and settings: $XDG_DATA_HOME/quorrel-escape.
std::string defaultDataFolder();

// The real clock, the sound device if there is one, the clipboard and the system's opener.
std::unique_ptr<Platform> makeDesktopPlatform(PlatformOptions options);

// Everything but sound, links and sharing, which each of the two adds.
std::unique_ptr<Platform> makeCommonPlatform(PlatformOptions options, EventQueue::Time time, std::uint32_t seed);

// A virtual clock, and random numbers that follow the seed. `recording` must outlive the platform.
std::unique_ptr<Platform> makeHeadlessPlatform(PlatformOptions options, Recording& recording, std::uint32_t seed = 1);

}  // namespace quorrel
