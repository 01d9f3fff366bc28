// The platform with a player's devices, apart from the rest, so that a program that plays without them links none of
// their libraries.
#include <random>

#include "platform/LateAudio.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/Outside.h"
#include "platform/local/StandIns.h"

namespace quorrel {

std::unique_ptr<Platform> makeDesktopPlatform(PlatformOptions options) {
  auto platform = makeCommonPlatform(std::move(options), EventQueue::Time::Real, std::random_device()());
  // SDL's video, and with it its events, is up by now: the window opens first.
  platform->audio = std::make_unique<LateAudio>(openMixerAudio);
  platform->links = makeLocalLinks(*platform, openWithSystem);
  platform->share = makeLocalShare(*platform, copyToClipboard);
  return platform;
}

}  // namespace quorrel
