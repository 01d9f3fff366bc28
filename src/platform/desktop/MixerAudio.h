// Sound through SDL_mixer. Effects are decoded when they start; a loop is streamed from its Ogg bytes.
#pragma once

#include <memory>

#include "platform/Audio.h"

namespace quorrel {

// Null if there is no sound device.
std::unique_ptr<Audio> openMixerAudio();

}  // namespace quorrel
