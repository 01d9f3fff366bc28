/*
 * Builds small clips from JSON on a test stage, drives them by letting time pass or by sending
 * pointer events, and checks the positions and logs that result. The expected logs are exact, so a
 * callback too many fails as surely as a missing one.
 */
#include <gmock/gmock.h>

#include "display/ScrollBar.h"
#include "support/StageTest.h"

namespace quorrel {
namespace {

using testing::ElementsAre;
using Timeline = StageTest;
using Touching = StageTest;

// State 3 lies halfway between the lid's keys at 1 and 5, so x is 20. Hidden by hand, "key" stays
// hidden until the clip leaves its states and comes back.
TEST_F(Timeline, ChildrenFollowThroughLayersAndComeBackAsLaidOut) {
  Clip& top = show(R"({"states": 5, "labels": {"shut": 1, "open": 4}, "children": [{"children": [
      {"name": "lid", "keys": [{"state": 1}, {"state": 5, "x": 40}]}, {"name": "key", "from": 4}]}]})");
  EXPECT_EQ(top.find("key"), nullptr);
  top.goTo(3);
  EXPECT_EQ(top["lid"].position().x, 20);
  EXPECT_EQ(top.label(), "shut");
  top.goTo("open");
  top["key"].hide();
  top.goTo(99);
  EXPECT_FALSE(top["key"].shown());
  top.goTo(1);
  top.goTo(4);
  EXPECT_TRUE(top["key"].shown());
}

TEST_F(Timeline, PlayOnceRunsEachScriptAndIsDoneUnlessInterrupted) {
  Clip& top = show(R"({"states": 4})");
  std::vector<int> log;
  top.onState([&](int state) { log.push_back(state); });
  top.playOnce(2, 0, [&] { log.push_back(-1); });
  EXPECT_TRUE(stage.busy());
  pass(1000);
  // The clip already stands at 4, so 4 is not logged again. One step back logs 3, then goTo(1)
  // logs 1 and drops the callback: no -2.
  top.playOnce(4, 1, [&] { log.push_back(-2); });
  pass(100);
  top.goTo(1);
  pass(1000);
  EXPECT_THAT(log, ElementsAre(2, 3, 4, -1, 3, 1));
  EXPECT_FALSE(stage.busy());
}

TEST_F(Timeline, AScriptMayRemoveTheViewThatHoldsItsClip) {
  Clip& inner = show(R"({"children": [{"name": "inner", "states": 3}]})")["inner"];
  // The watch does not keep the clip alive. Its path must still be readable inside the script, and
  // the clip gone afterwards.
  const auto alive = inner.lifetime().watch();
  std::string pathAfterwards;
  inner.onState([&](int) {
    inner.parent()->remove();
    pathAfterwards = inner.path();
  });
  inner.play();
  pass(1000);
  EXPECT_EQ(pathAfterwards, "top.inner");
  EXPECT_TRUE(alive.expired());
}

TEST_F(Timeline, TimersAndTweensHappenInOrderAtTheirOwnTime) {
  Clip& top = show("{}");
  std::vector<std::int64_t> times;
  const auto note = [&] { times.push_back(stage.now()); };
  Lifetime ticking, cancelled;
  stage.every(100, ticking, note);
  stage.after(250, top.lifetime(), [&] { ticking.renew(); });
  stage.after(10, cancelled, note);
  cancelled.renew();
  // The second tween of the same clip replaces this one, whose callback never runs: 50 is not
  // among the times.
  stage.tween(top, {.x = 5}, 50, note);
  stage.tween(top, {.x = 90}, 155, note);
  pass(5000);
  EXPECT_THAT(times, ElementsAre(100, 155, 200));
  EXPECT_EQ(top.position().x, 90);
  EXPECT_FALSE(stage.nextDue());
}

TEST_F(Touching, EventsBubbleFromTheInnermostTakerThroughOpenGates) {
  Clip& top = show(R"({"area": [0, 0, 100, 100], "children": [
      {"name": "leaf", "exact": true, "picture": {"file": "pictures/half.webp", "rect": [0, 0, 20, 20]}},
      {"name": "glass", "area": [0, 0, 100, 100]}]})");
  // A second onClick does not add to the first, so the leaf logs one L. At x = 15 its picture is
  // clear, and "exact" lets the tap through.
  std::string log;
  top.onClick([&] { log += 'T'; });
  for (int twice = 0; twice < 2; ++twice) top["leaf"].onClick([&] { log += 'L'; });
  tap({5, 5});
  tap({15, 5});
  stage.pointerDown({5, 5});
  stage.pointerUp({50, 50});
  top.setInputEnabled(false);
  tap({5, 5});
  EXPECT_EQ(log, "LTT");
}

TEST_F(Touching, ADraggedClipEscapesItsMask) {
  Clip& item = show(R"({"mask": [0, 0, 50, 50], "children": [{"name": "item", "area": [0, 0, 20, 20]}]})")["item"];
  item.onPress([&] { item.startDrag(); });
  item.on(Touch::Release, [&](const TouchEvent&) { item.stopDrag(); });
  stage.pointerDown({5, 5});
  // The release itself carries the item by (300, 200), as no move came before it.
  stage.pointerUp({305, 205});
  stage.pointerMove({9, 9});
  EXPECT_EQ(item.position(), (Point{300, 200}));
  EXPECT_EQ(stage.touchTarget({305, 205}), nullptr);
}

TEST_F(Touching, TheScrollBarFollowsItsThumbAndItsTrack) {
  Clip& top =
      show(R"({"children": [{"name": "track", "area": [0, 0, 20, 120]}, {"name": "thumb", "area": [0, 0, 20, 20]}]})");
  std::vector<double> heard;
  ScrollBar bar(top, [&](double position) { heard.push_back(position); });
  // The thumb can travel 120 - 20 = 100, so 25 down gives 0.25. Sideways movement does not count,
  // and a tap on the track centres the thumb there.
  stage.pointerDown({5, 2});
  stage.pointerMove({300, 27});
  stage.pointerMove({300, 400});
  stage.pointerUp({300, 400});
  tap({5, 60});
  bar.setPosition(0.75);
  EXPECT_THAT(heard, ElementsAre(0.25, 1, 0.5));
  EXPECT_EQ(top["thumb"].bounds().y, 75);
}

}  // namespace
}  // namespace quorrel
