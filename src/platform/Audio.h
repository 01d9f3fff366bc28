// Plays Ogg sounds, each on a channel of its own. Without a sound device everything here does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorrel {

struct Sound {
  std::string name;
  // Shared, so that a sound plays on after the file it came from is closed.
  std::shared_ptr<const std::string> ogg;
  int times = 1;  // in a row
};

class Audio {
 public:
  // Never reused, so stopping a channel that has ended is harmless. 0 is no channel.
  using Channel = std::uint64_t;

  virtual ~Audio() = default;
  virtual bool supported() const = 0;
  // A volume is a fraction of the sound's full level.
  virtual Channel play(const Sound& sound, double volume) = 0;
  // Repeats until stopped, in place of the loop that was playing. It is decoded as it plays, so it may be long.
  virtual Channel loop(const Sound& sound, double volume) = 0;
  virtual void setVolume(Channel channel, double volume) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
};

}  // namespace quorrel
