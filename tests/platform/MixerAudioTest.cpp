#include "platform/desktop/MixerAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quorrel {
namespace {

// Whether or not this machine has a sound card, opening the device says at most one line about it.
TEST(MixerAudio, OpensOrSaysInOneLineWhyNot) {
  testing::internal::CaptureStderr();
  { const auto device = openMixerAudio(); }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_LE(std::ranges::count(said, '\n'), 1) << said;
}

}  // namespace
}  // namespace quorrel
