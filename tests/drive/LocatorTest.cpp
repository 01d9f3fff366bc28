/*
 * Shows clips on a stage and checks how a dotted path is turned into a clip and then into a point
 * where a touch arrives at it. Where no such point exists, the DriveError has to tell the reason.
 */
#include <gmock/gmock.h>

#include "drive/DriveError.h"
#include "drive/Locator.h"
#include "support/StageTest.h"

namespace quorrel {
namespace {

using Locating = StageTest;

// The lid covers x from 0 to 100, so peeping, 120 wide, can be touched only in its last 20, away
// from its centre; under, 50 wide, has nothing left. The knob is not solid itself, so a touch
// there counts when it lands on the lid around it.
TEST_F(Locating, ReachesWhatAFingerCanAndSaysWhyNot) {
  Clip& top = show(R"({"children": [
      {"name": "peeping", "solid": true, "area": [0, 0, 120, 100]}, {"name": "under", "solid": true, "area": [0, 0, 50, 50]},
      {"name": "lid", "solid": true, "area": [0, 0, 100, 100], "children": [{"name": "knob", "area": [5, 5, 9, 9]}]},
      {"name": "unseen", "visible": false}, {"name": "away", "solid": true, "area": [900, 0, 9, 9]},
      {"name": "gated", "solid": true, "area": [200, 0, 9, 9]}]})");
  top["gated"].setInputEnabled(false);
  const auto reach = [&](const char* path) { return requirePointReaching(requireVisible(stage, path)); };
  EXPECT_EQ(stage.touchTarget(reach("peeping")), &top["peeping"]);
  EXPECT_EQ(stage.touchTarget(reach("lid.knob")), &top["lid"]);
  for (const auto& failing : {std::pair{"under", "covered by 'top.lid'"},
                              {"unseen", "hidden"},
                              {"away", "off the stage"},
                              {"gated", "switched off"},
                              {"id.knob", "there is no"}}) {
    EXPECT_THAT([&] { reach(failing.first); }, testing::ThrowsMessage<DriveError>(testing::HasSubstr(failing.second)));
  }
}

TEST_F(Locating, APathMayLeaveOutLevelsAsDocumentsDo) {
  Clip& top = show(R"({"children": [
      {"name": "drawer", "children": [{"name": "mc", "children": [{"name": "lock", "children": [{"name": "N2"}]}]}]},
      {"name": "N2"}]})");
  const Clip& wheel = top["drawer"]["mc"]["lock"]["N2"];
  for (const char* path : {"drawer.N2", "drawer.lock.N2", "mc.N2", "top.drawer.mc.lock.N2"}) {
    EXPECT_EQ(findVisible(stage, path), &wheel) << path;
  }
  // A bare name finds the clip nearest the top, although the deeper N2 comes earlier among the
  // children.
  EXPECT_EQ(findVisible(stage, "N2"), &top["N2"]);
  // Levels may be left out but not swapped, and a name has to match whole at both ends.
  for (const char* path : {"lock.drawer.N2", "rawer.N2", "drawer.N"})
    EXPECT_EQ(findVisible(stage, path), nullptr) << path;
}

}  // namespace
}  // namespace quorrel
