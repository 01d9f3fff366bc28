// Music and effects by name, under the player's two switches.
// One track plays at a time, the shell's effects cut one another short, and a level's effects overlap.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "storage/ProgressRecord.h"
#include "ui/ClassSpace.h"

namespace quorrel {

class Sounds {
 public:
  Sounds(Audio& audio, const ClassSpace& classes, ProgressRecord& record)
      : audio_(audio), classes_(classes), record_(record) {}

  // The stored names read the opposite way: true means on.
  bool effectsOn() const { return record_.flag("effectsoundoff"); }
  bool musicOn() const { return record_.flag("Bgsoundoff"); }
  // Each flips and stores its switch, and neither starts nor stops a sound.
  void mutefun();   // effects
  void mutefun1();  // music
  void storeSwitches();

  // Each starts its track from the beginning, or stops the music when that is switched off.
  void gamesound1() { startMusic("bgm"); }
  void levelsound1() { startMusic("gamebg1"); }
  void stopMusic() { audio_.stop(music_); }
  void soundoff() { audio_.stopAll(); }

  void Playsound(std::string_view name);  // an effect of the shell
  void playsound(std::string_view name);  // an effect that a level asks for
  // A sound from a level's own file, at full volume.
  void playOwn(const std::string& name, std::shared_ptr<const std::string> ogg, int times = 1);

  void ClickSound() { Playsound("click"); }
  void Alertsound() { Playsound("alert"); }
  void CoinsAddShortSound() { Playsound("coinsAddShort"); }
  void PurchaseSound() { Playsound("inapp"); }
  void PlayVictorySound() { Playsound("victory"); }

 private:
  Sound named(std::string_view name) const { return {std::string(name), classes_.sound(name)}; }
  void startMusic(std::string_view name);
  Audio::Channel playEffect(std::string_view name, double volume);

  Audio& audio_;
  const ClassSpace& classes_;
  ProgressRecord& record_;
  Audio::Channel music_ = 0;
  Audio::Channel shellEffect_ = 0;
};

}  // namespace quorrel
