/*
 * Measures the shipped sound files as decoded samples, then plays some of them through the mixer.
 * Effects are checked for loudness, headroom and a quiet ending; the music for a steady level and
 * a smooth seam where it loops. A file counts as music if a score of the same name exists in the
 * sources. Decoding goes through the sox program, which has to be installed, so the measurements
 * do not depend on the mixer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <span>
#include <vector>

#include "platform/desktop/Folder.h"
#include "platform/desktop/MixerAudio.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;
using Samples = std::span<const float>;

// decode does not resample, so sample counts mean time only for files at this rate.
constexpr std::size_t kRate = 44100;

// A mono sound has only channel 1.
std::vector<float> decode(const fs::path& file, int channel = 1) {
  // The output is bare 32-bit floats without a header, which the loop below reads one by one until
  // the pipe ends.
  const std::string command = "sox -V1 '" + file.string() + "' -t f32 - remix " + std::to_string(channel);
  std::vector<float> samples;
  FILE* pipe = popen(command.c_str(), "r");
  for (float sample = 0; std::fread(&sample, sizeof sample, 1, pipe) == 1;) samples.push_back(sample);
  // pclose waits for sox and gives its exit status, so a failed decoding is reported and not just
  // measured as a short sound.
  EXPECT_EQ(pclose(pipe), 0) << command;
  return samples;
}

// The mean power relative to full scale: a constant 0.1 has a mean square of 0.01 and gives -20.
// Pure silence gives minus infinity, and the span must not be empty.
double decibels(Samples samples) {
  double sum = 0;
  for (const float sample : samples) sum += sample * sample;
  return 10 * std::log10(sum / static_cast<double>(samples.size()));
}

// Windows overlap by about three quarters, and a tail shorter than a window is dropped. For 4410
// samples and a window of 2205 the step is 551, which gives five windows. Fewer samples than one
// window give an empty result, which has no minimum or maximum.
std::vector<double> levels(Samples samples, std::size_t window) {
  std::vector<double> result;
  for (std::size_t start = 0; start + window <= samples.size(); start += window / 4) {
    result.push_back(decibels(samples.subspan(start, window)));
  }
  return result;
}

float peak(Samples samples) {
  // With a projection, max returns the sample itself, sign included, so the outer abs is needed
  // for a negative peak.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

float largestStep(Samples samples) {
  std::vector<float> steps(samples.size());
  std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
  // adjacent_difference copies the first sample into the first place, where it is no step. From
  // 0.5, 0.6, 0.4 it makes 0.5, 0.1, -0.2, and the answer is 0.2.
  return peak(Samples(steps).subspan(1));
}

bool isMusic(const fs::path& file) {
  return fs::exists(fs::path(QUORREL_SOURCE_DIR) / "sound" / file.filename().replace_extension("score"));
}

TEST(Sounds, EffectsAreEvenlyLoudAndNeitherClippedNorCutOff) {
  int effects = 0;
  for (const auto& entry : fs::directory_iterator(QUORREL_SOUNDS_DIR)) {
    const fs::path& file = entry.path();
    if (isMusic(file)) continue;
    SCOPED_TRACE(file.filename());
    const std::vector<float> samples = decode(file);
    // This stops the test because the checks below need a full window of 2205 samples and a last
    // hundred.
    ASSERT_GT(samples.size(), kRate / 10);
    EXPECT_LT(peak(samples), 0.95);
    EXPECT_NEAR(std::ranges::max(levels(samples, kRate / 20)), -16.5, 4.5);
    EXPECT_LT(peak(Samples(samples).last(100)), 0.002);
    ++effects;
  }
  // Without this, a folder with no effects in it would pass.
  EXPECT_GT(effects, 0);
}

TEST(Sounds, MusicIsSteadyAndLoopsWithoutAClick) {
  for (const auto& [name, channel] : {std::pair{"bgm", 1}, {"bgm", 2}, {"gamebg1", 1}, {"gamebg1", 2}}) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = decode(fs::path(QUORREL_SOUNDS_DIR) / (std::string(name) + ".ogg"), channel);
    ASSERT_GE(samples.size(), 60 * kRate);
    EXPECT_LT(peak(samples), 0.95);
    EXPECT_NEAR(decibels(samples), -21, 4);
    // The average above could hide a gap; the quietest second cannot.
    EXPECT_GT(std::ranges::min(levels(samples, kRate)), -36);

    // A click would be a step larger than those around it, or a change of level, where the end meets the beginning.
    const Samples end = Samples(samples).last(kRate / 20), beginning = Samples(samples).first(kRate / 20);
    const float usualStep = std::max(largestStep(end), largestStep(beginning));
    EXPECT_LE(std::abs(beginning.front() - end.back()), usualStep);
    EXPECT_NEAR(decibels(beginning), decibels(end), 6);
  }
}

TEST(Sounds, TheMixerPlaysOursAndRefusesWhatItShouldNot) {
  const auto sound = [](const std::string& name) {
    return Sound{name, std::make_shared<std::string>(Folder(QUORREL_SOUNDS_DIR).read(name + ".ogg").value())};
  };
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  EXPECT_EQ(openMixerAudio(), nullptr);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<Audio> audio = openMixerAudio();
  ASSERT_NE(audio, nullptr);
  // 0 means that the mixer refused the sound.
  EXPECT_NE(audio->loop(sound("bgm"), 0.3), 0U);
  EXPECT_NE(audio->loop(sound("gamebg1"), 0.3), 0U);
  for (int overlapping = 0; overlapping < 20; ++overlapping) EXPECT_NE(audio->play(sound("chime"), 0.8), 0U);
  EXPECT_EQ(audio->play(sound("bgm"), 1), 0U) << "too long to hold decoded";
  EXPECT_EQ(audio->play({"cut", std::make_shared<std::string>("OggS and no more")}, 1), 0U);
  EXPECT_EQ(audio->play({"missing", nullptr}, 1), 0U);
}

}  // namespace
}  // namespace quorrel
