/*
 * Checks an audio front that can be used at once while the real device is still being opened. A
 * promise holds the opening back, so each test decides when a device appears and whether one does.
 * The device writes each call it gets into a string, which the tests compare in full. Before the
 * opening only a loop is remembered and effects are lost; afterwards calls go through to the
 * device.
 */
#include "platform/LateAudio.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <utility>

namespace quorrel {
namespace {

// A device that writes down what is asked of it.
class Device : public Audio {
 public:
  explicit Device(std::string& heard) : heard_(heard) {}
  bool supported() const override { return true; }
  Channel play(const Sound& sound, double) override {
    note("play " + sound.name);
    // Channels count from 1, because 0 is the answer for a sound that does not play.
    return ++last_;
  }
  Channel loop(const Sound& sound, double volume) override {
    // Volumes are written in whole tenths, so 0.5 becomes 5 and no rounding digits enter the text.
    note("loop " + sound.name + " " + std::to_string(static_cast<int>(volume * 10)));
    return ++last_;
  }
  void setVolume(Channel channel, double volume) override {
    note("volume " + std::to_string(channel) + " " + std::to_string(static_cast<int>(volume * 10)));
  }
  void stop(Channel channel) override { note("stop " + std::to_string(channel)); }
  void stopAll() override { note("stop all"); }

 private:
  void note(const std::string& what) { heard_ += what + "; "; }
  std::string& heard_;
  Channel last_ = 0;
};

// Opens the device when the test says so.
struct Opening {
  // The promise and the text come before the audio, which uses both: they are built first and
  // destroyed last.
  std::promise<bool> go;
  std::string heard;
  // The factory blocks until the test decides, so it has to run on another thread than the one
  // that builds the audio.
  LateAudio audio{
      [this] { return go.get_future().get() ? std::make_unique<Device>(heard) : std::unique_ptr<Audio>(); }};

  // What the device heard as it opened, up to a probe once it is open.
  std::string open() {
    // Play answers 0 until the device is there, so only the last of the repeated probes reaches it
    // and the text holds just one.
    go.set_value(true);
    while (audio.play({"probe"}, 1) == 0) std::this_thread::yield();
    return std::exchange(heard, "");
  }
};

TEST(LateAudio, KeepsTheLoopAskedForBeforeTheDeviceOpens) {
  Opening opening;
  EXPECT_TRUE(opening.audio.supported());
  EXPECT_EQ(opening.audio.play({"chime"}, 1), 0U) << "an effect before the device opens is not heard";
  opening.audio.loop({"first"}, 0.3);
  const Audio::Channel music = opening.audio.loop({"music"}, 0.3);
  ASSERT_NE(music, 0U);
  opening.audio.setVolume(music, 0.5);
  // The second loop replaced the first, and the volume set meanwhile went into the start of the
  // loop instead of following as a call.
  EXPECT_EQ(opening.open(), "loop music 5; play probe; ");

  // The loop's channel from before goes on naming it.
  opening.audio.setVolume(music, 0.2);
  opening.audio.stop(music);
  const Audio::Channel chime = opening.audio.play({"chime"}, 1);
  opening.audio.stop(chime);
  // The device gave 1 to the loop, 2 to the probe and 3 to the chime.
  EXPECT_EQ(opening.heard, "volume 1 2; stop 1; play chime; stop 3; ");
}

TEST(LateAudio, StartsNoLoopThatWasStoppedAndIsSilentWithoutADevice) {
  Opening stopped;
  stopped.audio.stop(stopped.audio.loop({"music"}, 0.3));
  stopped.audio.stopAll();
  EXPECT_EQ(stopped.open(), "play probe; ");

  Opening none;
  none.audio.loop({"music"}, 0.3);
  // The factory now returns no device, and the front stops calling itself supported once it has
  // learned this.
  none.go.set_value(false);
  while (none.audio.supported()) std::this_thread::yield();
  EXPECT_EQ(none.audio.loop({"music"}, 0.3), 0U);
  EXPECT_EQ(none.audio.play({"chime"}, 1), 0U);
}

}  // namespace
}  // namespace quorrel
