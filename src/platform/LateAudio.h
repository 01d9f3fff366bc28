// Sound whose device opens on a thread of its own, so that the first frames need not wait for it (a sound device
// can take a tenth of a second and more to open). Until it is open, effects are not heard and the loop asked for is
// kept, to start once it is.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Audio.h"

namespace quorrel {

class LateAudio : public Audio {
 public:
  // `open` runs on the thread; null from it is silence.
  explicit LateAudio(std::function<std::unique_ptr<Audio>()> open);
  ~LateAudio() override;

  bool supported() const override;
  Channel play(const Sound& sound, double volume) override;
  Channel loop(const Sound& sound, double volume) override;
  void setVolume(Channel channel, double volume) override;
  void stop(Channel channel) override;
  void stopAll() override;

 private:
  // The channel of the loop asked for before the device opened; the device's own channels never reach it.
  static constexpr Channel kEarlyLoop = Channel{1} << 63;

  void opened(std::unique_ptr<Audio> device);
  Channel own(Channel channel) const { return channel == kEarlyLoop ? earlyLoopOnDevice_ : channel; }

  mutable std::mutex mutex_;
  std::unique_ptr<Audio> device_;
  bool failed_ = false;
  struct Loop {
    Sound sound;
    double volume;
  };
  std::optional<Loop> earlyLoop_;
  Channel earlyLoopOnDevice_ = 0;
  std::thread opening_;
};

}  // namespace quorrel
