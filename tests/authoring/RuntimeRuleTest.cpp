#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "authoring/SampleCopy.h"
#include "drive/Driver.h"
#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

// The sample's walkthrough as far as the key, which is then held beside the paper.
constexpr const char* kToTheKey =
    "tap zoom1\ntap box\ntap box.pt1\nexamine 1\ntap closeBtn\ntap downbtn\ntap zoom2\ntap N1\ntap N3\ntap N3\n"
    "tap A.pt1";

// Each rule of the runtime that every level meets, played in a copy of the sample changed to show it.
class RuntimeRule : public testing::Test, public SampleCopy {
 protected:
  Driver& play(const Edits& edits) {
    change(edits);
    pack();
    driver = std::make_unique<Driver>(DriverOptions{data.path(), QUORREL_CONTENT_DIR});
    driver->open(kLevel, Driver::Opening::New);
    return *driver;
  }

  std::unique_ptr<Driver> driver;
};

// A hotspot with a condition of its own shows only while both that and its close-up's rule hold: the door, which
// nothing hides, opens to a touch only once the key is in hand, and the door drawn in the room leads nowhere before.
TEST_F(RuntimeRule, AWayInShowsOnlyWhileItsOwnConditionHoldsToo) {
  Driver& game =
      play({{"    camera: door\n    index: 3\n", "    camera: door\n    index: 3\n    hotspot: {when: key_taken1}\n"}});
  EXPECT_FALSE(game.visible("zoom3"));
  game.tap(Point{590, 330});
  EXPECT_EQ(game.view(), "main1");
  game.runScript(kToTheKey);
  game.tap("downbtn");
  EXPECT_TRUE(game.visible("zoom3"));
  game.tap("zoom3");
  EXPECT_EQ(game.view(), "zoom3");
}

// A free roll bears the price like any roll not yet bought, opens for nothing, and loses the price once it has been
// rolled up again; the price comes back with the view, since nothing was bought.
TEST_F(RuntimeRule, AFreeRollBearsItsPriceUntilItIsRolledUp) {
  Driver& game = play({{"    hidden: paper_taken1\n", "    hidden: paper_taken1\n    roll: {number: 2, note: 1}\n"}});
  const int coins = game.shell().coins();
  game.tap("zoom1");
  ASSERT_TRUE(game.visible("hint2.reduced"));
  game.tap("hint2.icon");
  EXPECT_EQ(game.find("hint2")->state(), 2);
  EXPECT_TRUE(game.visible("hint2.reduced"));
  game.tap("hint2.icon");
  EXPECT_FALSE(game.visible("hint2.reduced"));
  EXPECT_EQ(game.shell().coins(), coins);
  game.runScript("tap downbtn\ntap zoom1");
  EXPECT_TRUE(game.visible("hint2.reduced"));
}

// An item that has an inner view of its own, touched in the strip while another's is shown, opens nothing there: the
// player leaves that view by closing it, and a hint that points at the item to look at it shows that way out first. A
// level may let it take that one's place.
TEST_F(RuntimeRule, AnItemTouchedOverAnotherItemsInnerViewOpensNothingUnlessTheLevelSays) {
  const Edits secondPaper = {
      {"  2: {name: key", "  3: {name: note, flag: note_taken1, part: items/paper, view: iner2}\n  2: {name: key"},
      {"    steps: set clue1_saw\n    hints: [goto zoom2 id 3]\n",
       "    steps: [set clue1_saw, give 3]\n    hints: [item 3 id 3]\n"},
      {"  # After the shell",
       "  iner2:\n    scene: [{part: stages/examine, with: {item: {part: items/paper}}}]\n\n  # After"}};
  for (const bool anywhere : {false, true}) {
    Edits edits = secondPaper;
    if (anywhere) edits.push_back({"level: 25\n", "level: 25\nexamine anywhere: true\n"});
    Driver& game = play(edits);
    game.runScript("tap zoom1\ntap box\ntap box.pt1\nexamine 1");
    ASSERT_EQ(game.view(), "iner1");
    game.tap("hint_btn");
    game.settle();
    const Json hint = game.state()["hint"];
    ASSERT_FALSE(hint.is_null()) << anywhere;
    const std::string kind = hint["kind"], target = hint["target"];
    EXPECT_EQ(kind, "item");
    EXPECT_TRUE(anywhere ? target.find("mcContainer.i") != std::string::npos : target.ends_with("closeBtn")) << target;
    game.examine(3);
    EXPECT_EQ(game.view(), anywhere ? "iner2" : "iner1") << anywhere;
    game.tap("closeBtn");
    EXPECT_EQ(game.view(), "zoom1");
    EXPECT_EQ(game.level().items(), (std::vector{1, 3}));
  }
}

// A line stands low, high or at the top: the first place clear of the touch that called for it, over the least of the
// props that take touches, unless its view pins it. Here a touch on a plaque on the wall shows it.
TEST_F(RuntimeRule, ALineStandsClearOfItsTouchAndOfPropsUnlessItsViewPinsIt) {
  // The high place lies over the top of the room's door, so what pushes a line up here sends it to the top.
  constexpr double kLow = 392, kTop = 72;
  const std::string plaque =
      "    hints: [scan]\n    objects:\n      plaque: {at: [420, %], area: [-10, -10, 20, 20], "
      "click: say unread}\n";
  const auto at = [&](int y) {
    std::string text = plaque;
    return text.replace(text.find('%'), 1, std::to_string(y));
  };
  const std::string mat = "      mat: {at: [420, 396], area: [-120, -18, 240, 36], click: say unread}\n";
  const struct {
    const char* what;
    int plaqueY;
    std::string more, pin;
    double stands;
  } cases[] = {
      {"over nothing", 200, "", "", kLow},
      {"called from the low place", 392, "", "", kTop},
      {"over a prop", 200, mat, "", kTop},
      {"pinned over the touch", 392, "", "    line at: low\n", kLow},
      {"pinned over a prop", 200, mat, "    line at: low\n", kLow},
  };
  for (const auto& each : cases) {
    Driver& game = play({{"    hints: [scan]\n", at(each.plaqueY) + each.more + each.pin}});
    game.tap(Point{420, static_cast<double>(each.plaqueY)});
    ASSERT_EQ(game.text("sayNote.txt"), "Read the paper first.") << each.what;
    EXPECT_EQ(game.find("sayNote")->position().y, each.stands) << each.what;
  }
}

}  // namespace
}  // namespace quorrel
