// Audio where there is no sound device. It plays nothing, but notes in a Recording what it was asked to play.
#pragma once

#include "platform/Audio.h"
#include "platform/local/Recording.h"

namespace quorrel {

class SilentAudio : public Audio {
 public:
  explicit SilentAudio(Recording* recording = nullptr) : recording_(recording) {}

  bool supported() const override { return recording_ != nullptr; }

  Channel play(const Sound& sound, double /*volume*/) override {
    if (recording_) recording_->sounds.push_back(sound.name);
    return ++lastChannel_;
  }

  Channel loop(const Sound& sound, double /*volume*/) override {
    if (recording_) recording_->music = sound.name;
    return loopChannel_ = ++lastChannel_;
  }

  void setVolume(Channel /*channel*/, double /*volume*/) override {}

  void stop(Channel channel) override {
    if (recording_ && channel == loopChannel_) recording_->music.clear();
  }

  void stopAll() override {
    if (recording_) ++recording_->silenced;
    stop(loopChannel_);
  }

 private:
  Recording* recording_;
  Channel loopChannel_ = 0;
  Channel lastChannel_ = 0;
};

}  // namespace quorrel
