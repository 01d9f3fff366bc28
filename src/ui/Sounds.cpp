/*
 * Plays sounds by name through the platform's audio once the switch for their kind is on. It keeps
 * the channels of the track and of the shell's last effect, so that a later call can stop them.
 */
#include "ui/Sounds.h"

namespace quorrel {
namespace {

constexpr double kMusicVolume = 0.3;
constexpr double kShellEffectVolume = 0.5;
constexpr double kLevelEffectVolume = 0.8;

}  // namespace

void Sounds::mutefun() {
  record_.setFlag("effectsoundoff", !effectsOn());
  record_.MainStorage();
}

void Sounds::mutefun1() {
  record_.setFlag("Bgsoundoff", !musicOn());
  record_.MainStorage();
}

void Sounds::storeSwitches() {
  record_.setFlag("effectsoundoff", effectsOn());
  record_.setFlag("Bgsoundoff", musicOn());
  record_.MainStorage();
}

void Sounds::startMusic(std::string_view name) {
  // Comes before the switch is read, so music that is switched off or has no data leaves silence
  // and not the old track.
  stopMusic();
  if (const Sound track = named(name); track.ogg && musicOn()) music_ = audio_.loop(track, kMusicVolume);
}

void Sounds::Playsound(std::string_view name) {
  if (effectsOn()) shellEffect_ = playEffect(name, kShellEffectVolume);
}

void Sounds::playsound(std::string_view name) {
  if (effectsOn()) playEffect(name, kLevelEffectVolume);
}

void Sounds::playOwn(const std::string& name, std::shared_ptr<const std::string> ogg, int times) {
  if (ogg && effectsOn()) audio_.play({.name = name, .ogg = std::move(ogg), .times = times}, 1);
}

Audio::Channel Sounds::playEffect(std::string_view name, double volume) {
  // Runs for a level's effects too, so they cut off the shell's effect but not one another.
  audio_.stop(shellEffect_);
  const Sound effect = named(name);
  return effect.ogg ? audio_.play(effect, volume) : 0;
}

}  // namespace quorrel
