/*
 * Forwards calls to a device that a second thread opens, with one mutex guarding the state both
 * threads touch. Until the device arrives, loop() stores the latest request and hands out
 * kEarlyLoop. Then opened() starts that loop, and own() translates the channel that the caller
 * still holds.
 */
#include "platform/LateAudio.h"

namespace quorrel {

// open() returns before opened() takes the lock, so callers do not wait on the mutex while the
// device opens.
LateAudio::LateAudio(std::function<std::unique_ptr<Audio>()> open)
    : opening_([this, open = std::move(open)] { opened(open()); }) {}

LateAudio::~LateAudio() {
  // The thread uses this object's members, so it must end before they are destroyed.
  opening_.join();
}

void LateAudio::opened(std::unique_ptr<Audio> device) {
  const std::lock_guard lock(mutex_);
  failed_ = !device;
  device_ = std::move(device);
  if (device_ && earlyLoop_) earlyLoopOnDevice_ = device_->loop(earlyLoop_->sound, earlyLoop_->volume);
  earlyLoop_.reset();
}

bool LateAudio::supported() const {
  const std::lock_guard lock(mutex_);
  return device_ ? device_->supported() : !failed_;
}

Audio::Channel LateAudio::play(const Sound& sound, double volume) {
  const std::lock_guard lock(mutex_);
  return device_ ? device_->play(sound, volume) : 0;
}

Audio::Channel LateAudio::loop(const Sound& sound, double volume) {
  const std::lock_guard lock(mutex_);
  if (device_) return device_->loop(sound, volume);
  if (failed_) return 0;
  earlyLoop_ = Loop{sound, volume};
  return kEarlyLoop;
}

void LateAudio::setVolume(Channel channel, double volume) {
  const std::lock_guard lock(mutex_);
  if (device_) device_->setVolume(own(channel), volume);
  if (earlyLoop_ && channel == kEarlyLoop) earlyLoop_->volume = volume;
}

void LateAudio::stop(Channel channel) {
  const std::lock_guard lock(mutex_);
  if (device_) device_->stop(own(channel));
  if (channel == kEarlyLoop) earlyLoop_.reset();
}

void LateAudio::stopAll() {
  const std::lock_guard lock(mutex_);
  if (device_) device_->stopAll();
  earlyLoop_.reset();
}

}  // namespace quorrel
