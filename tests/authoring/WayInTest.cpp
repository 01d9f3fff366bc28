#include <gmock/gmock.h>

#include "authoring/SampleCopy.h"
#include "drive/Driver.h"

namespace quorrel {
namespace {

class WayIn : public testing::Test, public SampleCopy {};

// A hotspot with a condition of its own shows only while both that and its close-up's rule hold: the door, which
// nothing hides, opens to a touch only once the key is in hand, and the door drawn in the room leads nowhere before.
TEST_F(WayIn, ShowsOnlyWhileItsOwnConditionHoldsToo) {
  change({{"    camera: door\n    index: 3\n", "    camera: door\n    index: 3\n    hotspot: {when: key_taken1}\n"}});
  pack();
  Driver driver({data.path(), QUORREL_CONTENT_DIR});
  driver.open(kLevel, Driver::Opening::New);
  EXPECT_FALSE(driver.visible("zoom3"));
  driver.tap(Point{590, 330});
  EXPECT_EQ(driver.view(), "main1");
  driver.runScript(
      "tap zoom1\ntap box\ntap box.pt1\nexamine 1\ntap closeBtn\ntap downbtn\ntap zoom2\ntap N1\ntap N3\n"
      "tap N3\ntap A.pt1\ntap downbtn");
  EXPECT_TRUE(driver.visible("zoom3"));
  driver.tap("zoom3");
  EXPECT_EQ(driver.view(), "zoom3");
}

}  // namespace
}  // namespace quorrel
