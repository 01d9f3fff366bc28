/*
 * Checks when a promotion may be shown, without a running game: the rules work on a ProgressRecord
 * in the storage of a test device. The tests alternate showsOn, which plays one occasion, with
 * answers and countLaunch to see postponements take effect. Comparing versions is tested apart
 * from that.
 */
#include <gtest/gtest.h>

#include "services/PromotionRules.h"
#include "services/Version.h"
#include "support/TestDevice.h"

namespace quorrel {
namespace {

using enum PromotionOccasion;

class PromotionRulesTest : public testing::Test {
 protected:
  bool showsOn(PromotionOccasion occasion) {
    // An earlier showing left without an answer is settled first: it counts as a postponement and
    // so affects whether this one is admitted.
    rules.passOverUnanswered();
    if (!rules.admit(campaign, occasion, "2.5")) return false;
    rules.markLoaded(campaign);
    rules.markShown();
    return true;
  }
  void countLaunch() { record.setInteger("SessionNumber", record.integer("SessionNumber") + 1); }

  TestDevice device;
  ProgressRecord record{*device.platform.storage};
  PromotionRules rules{record};
  Campaign campaign{.switchedOn = true, .id = "9"};
};

TEST_F(PromotionRulesTest, DaysCountFromTheFirstAsking) {
  constexpr std::int64_t kStart = 1'700'000'000'000;
  // The case of 0 must come first, as the first asking sets the start. Day2 begins at 24 hours and
  // ends with 172'799'000, one second short of 48 hours.
  const std::pair<std::int64_t, PromotionOccasion> cases[] = {
      {0, Day1}, {-5, Day1}, {86'399'999, Day1}, {86'400'000, Day2}, {172'799'000, Day2}, {172'799'001, Later}};
  for (const auto& [elapsed, day] : cases) EXPECT_EQ(rules.dayAt(kStart + elapsed), day) << elapsed;
}

TEST_F(PromotionRulesTest, PostponingOrIgnoringWaitsForTheCampaignsLaunches) {
  campaign.maxSession = 1;
  ASSERT_TRUE(showsOn(Later));
  rules.remindLater();
  countLaunch();
  EXPECT_FALSE(showsOn(Later));
  countLaunch();
  EXPECT_TRUE(showsOn(Later));

  // The showing above got no answer, so this call counts it as the second postponement and
  // SessionNumber is back at 1.
  EXPECT_FALSE(showsOn(Later));
  EXPECT_EQ(rules.postponements(), 2);
  EXPECT_EQ(record.integer("SessionNumber"), 1);
}

TEST_F(PromotionRulesTest, AfterFivePostponementsOnlyQuittingShowsIt) {
  for (int showing = 1; showing <= 5; ++showing) {
    EXPECT_FALSE(showsOn(Quit));
    ASSERT_TRUE(showsOn(Day2));
    EXPECT_EQ(rules.lastReminder(), showing == 5);
    rules.remindLater();
    countLaunch();
  }
  EXPECT_FALSE(showsOn(Day2));
  EXPECT_TRUE(showsOn(Quit));
}

TEST_F(PromotionRulesTest, OnlyAnIdThatSortsLaterAsTextStartsOver) {
  ASSERT_TRUE(showsOn(Later));
  rules.never();
  // As text, 10 sorts before 9, while 91 sorts after it.
  campaign.id = "10";
  EXPECT_FALSE(showsOn(Later));
  campaign.id = "91";
  EXPECT_TRUE(showsOn(Later));
}

TEST_F(PromotionRulesTest, ANewAppVersionShowsItOnceOnTheFirstDayEvenWithoutACampaign) {
  campaign.switchedOn = false;
  EXPECT_TRUE(rules.tooEarly(Day1));
  EXPECT_FALSE(showsOn(Day2));
  EXPECT_TRUE(showsOn(Day1));
  EXPECT_FALSE(showsOn(Day1));
}

TEST(Version, IsOneDecimalNumber) {
  EXPECT_TRUE(versionBefore("2.4", "2.5"));
  EXPECT_TRUE(versionBefore("2.10", "2.9"));
  // 2.50 is the same number as 2.5, and the others are not plain decimal numbers, so none counts
  // as later.
  for (const char* other : {"2.50", "", "2.6.1", "inf", "3x"}) EXPECT_FALSE(versionBefore("2.5", other)) << other;
}

}  // namespace
}  // namespace quorrel
