/*
 * Checks which sounds are left playing after calls to Sounds, using a fake speaker that keeps a
 * list of them. A sound leaves the list only through stop or stopAll, so the list shows what was
 * cut short and what was left alone.
 */
#include "ui/Sounds.h"

#include <gmock/gmock.h>

#include <map>

#include "support/TestDevice.h"

namespace quorrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Its sounds never end by themselves.
struct Speaker : Audio {
  bool supported() const override { return true; }
  Channel loop(const Sound& sound, double volume) override { return play(sound, volume); }
  void setVolume(Channel, double) override {}
  void stop(Channel channel) override { channels.erase(channel); }
  void stopAll() override { channels.clear(); }

  Channel play(const Sound& sound, double volume) override {
    // Channel numbers only grow, so the map, and with it heard(), lists sounds in the order they
    // started.
    channels[++last] = {sound.name, volume};
    return last;
  }

  auto heard() const {
    std::vector<std::pair<std::string, double>> sounds;
    for (const auto& [channel, sound] : channels) sounds.push_back(sound);
    return sounds;
  }

  std::map<Channel, std::pair<std::string, double>> channels;
  Channel last = 0;
};

struct SoundsTest : testing::Test {
  TestDevice device;
  Stage stage;
  Speaker speaker;
  // Members are built from the top down: classes, record and sounds take references to those above
  // them.
  ClassSpace classes{stage, *device.platform.content};
  ProgressRecord record{*device.platform.storage};
  Sounds sounds{speaker, classes, record};
};

TEST_F(SoundsTest, TheShellsEffectsAreCutShortAndALevelsOverlap) {
  sounds.ClickSound();
  sounds.Alertsound();
  EXPECT_THAT(speaker.heard(), ElementsAre(Pair("alert", 0.5)));
  sounds.playsound("key");
  sounds.playsound("no such sound");
  sounds.playsound("dooropen");
  // The alert is gone, the unknown name added nothing, and the two level effects play together.
  EXPECT_THAT(speaker.heard(), ElementsAre(Pair("key", 0.8), Pair("dooropen", 0.8)));
}

TEST_F(SoundsTest, WithEffectsOffNothingStartsOrStops) {
  sounds.Alertsound();
  sounds.mutefun();
  sounds.ClickSound();
  sounds.playsound("key");
  sounds.playOwn(classes.sound("key"), 1, "key");
  EXPECT_THAT(speaker.heard(), ElementsAre(Pair("alert", 0.5)));
}

TEST_F(SoundsTest, OneTrackPlaysAtATime) {
  sounds.gamesound1();
  sounds.levelsound1();
  sounds.mutefun1();
  EXPECT_THAT(speaker.heard(), ElementsAre(Pair("gamebg1", 0.3)));
  // An empty list after this call means that the track was stopped and no other took its place.
  sounds.levelsound1();
  EXPECT_THAT(speaker.heard(), IsEmpty());
}

}  // namespace
}  // namespace quorrel
