#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <iostream>

namespace quorrel {
namespace {

constexpr int kVoices = 16;
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
// An effect is held decoded, and a small file from a server could stand for hours of sound.
constexpr double kLongestEffectSeconds = 30;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

int mixerVolume(double volume) {
  return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

SDL_RWops* reader(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Music openStream(const Sound& sound) {
  if (!sound.ogg || !sound.ogg->starts_with("OggS")) return nullptr;
  return Music(Mix_LoadMUSType_RW(reader(*sound.ogg), MUS_OGG, SDL_TRUE));
}

Chunk decode(const Sound& sound) {
  const Music stream = openStream(sound);
  if (!stream || Mix_MusicDuration(stream.get()) > kLongestEffectSeconds) return nullptr;
  return Chunk(Mix_LoadWAV_RW(reader(*sound.ogg), SDL_TRUE));
}

class MixerAudio : public Audio {
 public:
  MixerAudio() { Mix_AllocateChannels(kVoices); }

  ~MixerAudio() override {
    MixerAudio::stopAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool supported() const override { return true; }

  Channel play(const Sound& sound, double volume) override {
    Chunk chunk = decode(sound);
    if (!chunk) return 0;
    const int index = takeVoice();
    voices_[index] = {++lastChannel_, std::move(chunk)};
    Mix_Volume(index, mixerVolume(volume));
    Mix_PlayChannel(index, voices_[index].chunk.get(), std::max(sound.times, 1) - 1);
    return lastChannel_;
  }

  Channel loop(const Sound& sound, double volume) override {
    stop(loopChannel_);
    loop_ = openStream(sound);
    if (!loop_) return 0;
    loopBytes_ = sound.ogg;
    Mix_VolumeMusic(mixerVolume(volume));
    Mix_PlayMusic(loop_.get(), -1);
    return loopChannel_ = ++lastChannel_;
  }

  void setVolume(Channel channel, double volume) override {
    if (channel == 0) return;
    if (channel == loopChannel_) Mix_VolumeMusic(mixerVolume(volume));
    for (int index = 0; index < kVoices; ++index) {
      if (voices_[index].channel == channel) Mix_Volume(index, mixerVolume(volume));
    }
  }

  // The mixer halts a sound when it is freed.
  void stop(Channel channel) override {
    if (channel == loopChannel_) {
      loop_.reset();
      loopBytes_.reset();
    }
    for (Voice& voice : voices_) {
      if (voice.channel == channel) voice = {};
    }
  }

  void stopAll() override {
    stop(loopChannel_);
    voices_ = {};
  }

 private:
  struct Voice {
    Channel channel = 0;
    Chunk chunk;
  };

  // Frees the effects that have ended. With every voice sounding, the oldest gives way.
  int takeVoice() {
    for (int index = 0; index < kVoices; ++index) {
      if (!Mix_Playing(index)) voices_[index] = {};
    }
    return static_cast<int>(std::ranges::min_element(voices_, {}, &Voice::channel) - voices_.begin());
  }

  std::array<Voice, kVoices> voices_;
  std::shared_ptr<const std::string> loopBytes_;
  Music loop_;
  Channel loopChannel_ = 0;
  Channel lastChannel_ = 0;
};

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

// Without a sound card the ALSA library, which SDL loads by this name, writes each step of its failure to the error
// stream. The library stays loaded, so that SDL's load of it finds it with its handler set.
void quietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(ignoreAlsa);
  }
}

std::unique_ptr<Audio> noSound() {
  std::cerr << "quorrel: no sound: " << SDL_GetError() << '\n';
  return nullptr;
}

}  // namespace

std::unique_ptr<Audio> openMixerAudio() {
  static const bool quietened = (quietenAlsa(), true);
  (void)quietened;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return noSound();
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    auto none = noSound();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  return std::make_unique<MixerAudio>();
}

}  // namespace quorrel
