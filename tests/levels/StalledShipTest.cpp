// The stalled ship, continued from records written by hand for points along the way.
#include <algorithm>

#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kStalledShip = 18;

// Every game of this level is told by its save marker, which play sets as it starts.
const std::string kPlaying = "saveCheck ";
const std::string kBatteries = kPlaying + "battery_taken1 battery_taken2";
// Everything but the four repairs that the bridge's gauges stand for.
const std::string kBeforeTheRepairs =
    kPlaying +
    "mseal_taken1 mseal_taken2 battery_taken1 battery_taken2 magnet_taken1..8 wheel_taken1..3 fuse_taken1 "
    "lever_taken1 cluepaper_taken1 key_taken1 crowbar_taken1 mainfuse_taken1..4 screwdriver_taken1 knife_taken1 "
    "Clue1_Saw Clue2_Saw Clue3_Saw Clue4_Saw Clue5_Saw Clue6_Saw Clue7_Saw open11 open12 puzzlesolved1 "
    "num1_Corrected num3_Corrected num4_Corrected num5_Corrected num6_Corrected num7_Corrected num8_Corrected "
    "num9_Corrected num10_Corrected num11_Corrected num12_Corrected boxlever_hit1 open5 wrench_hit1 mseal_hit1";

class StalledShip : public SavedGame {};

TEST_F(StalledShip, ARecordContinuesWhereItWasLeftAndTheHintFollowsTheShip) {
  check(kStalledShip,
        {
            // The deck has no hotspot: its hint is the way up to the bridge, for nothing.
            {{"main1", kPlaying}, "0", "way-out main2", ""},
            {{"main2", kPlaying}, "0", "scene zoom2", "181"},
            // One milestone reads 2: 2.7 loses its fraction.
            {{"main2", kPlaying + "mseal_taken1"}, "2", "scene zoom2", "181"},
            // The switch grid counts three times; its hotspot goes and the scan moves on to the chart table's box.
            {{"main2", kPlaying + "mseal_taken1 num2_Corrected"}, "10", "scene zoom16", "182"},
            // The lamp panel is passed over once its clue is seen, though it still leads to the panel.
            {{"main2", kPlaying + "num2_Corrected magnet_taken5 Clue6_Saw"}, "10", "scene zoom1", "184"},
            // With both batteries found and both clues seen, the pipe's lock sends the player for the wrench.
            {{"zoom1", kBatteries + " Clue4_Saw Clue6_Saw"}, "5", "go-to zoom31", "1832", "main2"},
            {{"zoom2", kPlaying + "Clue2_Saw Clue3_Saw"}, "0", "text 7", "1835", "main2"},
            {{"zoom2", kPlaying + "Clue2_Saw"}, "0", "go-to zoom33", "1834"},
            // The emptied cabinet has nothing left to say, and says it for nothing.
            {{"zoom7", kPlaying + "num4_Corrected battery_taken1"}, "2", "way-out downbtn", "", "main3"},
            // Of two magnets held, the one in the first slot is shown, under an id of its own.
            {{"zoom17", kPlaying + "magnet_taken3 magnet_taken4", {6, 8}}, "5", "item 6", "18105", "main3"},
            {{"zoom21", kPlaying + "cluepaper_taken1 Clue7_Saw num6_Corrected mainfuse_taken2", {16}},
             "5",
             "item 16",
             "1852",
             "main3"},
            {{"zoom5", kBatteries + " Clue4_Saw num3_Corrected Clue6_Saw num9_Corrected screwdriver_taken1"},
             "10",
             "none",
             ""},
            {{"zoom30",
              kPlaying + "screwdriver_taken1 wrench_hit1 Clue1_Saw mseal_taken1 knife_taken1 mseal_taken2",
              {21, 23}},
             "8",
             "item 23",
             "1852",
             "main3"},
            {{"zoom9", kPlaying}, "0", "text 3", "1838", "main4"},
            {{"zoom8", kPlaying}, "0", "text 1", "1837", "zoom7"},
            // The three gauges each point the way to their repair.
            {{"zoom4", kBeforeTheRepairs}, "83", "go-to zoom21", "1855", "main2"},
            {{"zoom3", kBeforeTheRepairs}, "83", "go-to zoom19", "18103", "main2"},
        });
}

// The two machine rooms record no view of their own: a game left there continues where it was before.
// What a player tries on deck and on the dead bridge says why nothing comes of it, and the line at the opened latch
// names the door that is drawn there.
TEST_F(StalledShip, DeadThingsSayWhyAndTheLatchLineNamesTheDoor) {
  const std::string deck = "Only the ship's gear is stowed up here. What needs mending is inside.",
                    power = "Nothing here works while the ship has no power. The gauges show what it lacks.";
  struct Case {
    Position at;
    const char* path;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{"main1", kPlaying}, "barrel", deck},
      {{"main1", kPlaying}, "crate", deck},
      {{"main1", kPlaying}, "anchor", deck},
      {{"main1", kPlaying}, "lantern", deck},
      {{"main1", kPlaying}, "ring", deck},
      {{"main1", kPlaying}, "bollard", deck},
      {{"main2", kPlaying}, "radio", power},
      {{"main2", kPlaying}, "helm", power},
      {{"main3", kPlaying}, "motor3", power},
      {{"main4", kPlaying}, "motor4", power},
      {{"main3", kPlaying}, "halfcode3", "Half of a code on a red plate. The other half is in the other machine room."},
      {{"main3", kPlaying + "open3 magnet_taken4"}, "bag15", "Nothing more is inside."},
  };
  for (const Case& touch : cases) {
    continueAt(kStalledShip, touch.at);
    game->tap(touch.path);
    EXPECT_EQ(game->text("sayNote"), touch.line) << touch.path;
    EXPECT_EQ(game->view(), touch.at.view) << touch.path;
  }
  // The deckhouse's door leads up, as the arrow does.
  continueAt(kStalledShip, {"main1", kPlaying});
  game->tap("main2");
  EXPECT_EQ(game->view(), "main2");

  continueAt(kStalledShip, {"zoom19", kPlaying + "lever_taken1", {11}});
  game->use(11, "latch");
  game->settle();
  EXPECT_EQ(game->text("sayNote"), "The latch is open. Open the door.");

  // The cut putty, tried on an engine, says what it is for.
  continueAt(kStalledShip, {"main3", kPlaying + "mseal_taken1 mseal_taken2", {23}});
  game->use(23, "motor3");
  EXPECT_EQ(game->text("sayNote"), "This putty seals a leaking joint. Find the pipe that drips.");
  EXPECT_EQ(game->level().items(), std::vector{23});

  // A fuse or the choke let go on the bridge's gauges says where it is fitted, and elsewhere is refused as any item.
  continueAt(kStalledShip, {"main2", kPlaying + "fuse_taken1 mainfuse_taken1", {10, 15}});
  game->use(15, "zoom4");
  EXPECT_EQ(game->text("sayNote"), "The gauge only shows that the fuses are missing. Their box is in the engine room.");
  game->use(10, "zoom3");
  EXPECT_EQ(game->text("sayNote"), "The gauge only shows that the choke is missing. Its seat is in the engine room.");
  continueAt(kStalledShip, {"main3", kPlaying + "mainfuse_taken1", {15}});
  game->use(15, "motor3");
  EXPECT_EQ(game->text("sayNote"), "That does not work here.");
}

// What goes into the choke box is seen going in: the lever into its latch, and the choke into its seat, whose faint
// outline goes with it.
TEST_F(StalledShip, TheLeverAndTheChokeShowInTheirSockets) {
  continueAt(kStalledShip, {"zoom19", kPlaying + "lever_taken1", {11}});
  ASSERT_NE(game->find("lever1"), nullptr);
  EXPECT_EQ(game->find("lever1")->state(), 1);
  game->use(11, "latch");
  game->settle();
  EXPECT_EQ(game->find("lever1")->state(), 15);

  continueAt(kStalledShip, {"zoom19", kPlaying + "lever_taken1 fuse_taken1 boxlever_hit1 open5", {10}});
  ASSERT_NE(game->find("choke1"), nullptr);
  EXPECT_EQ(game->find("choke1")->state(), 1);
  dragByHand("mcContainer.i1", "chokesock");
  game->wait(1000);
  EXPECT_EQ(game->view(), "zoom19");
  EXPECT_EQ(game->find("choke1")->state(), 15);
}

// The padlock that the fuse box's buttons bear until the paper is read opens where the player saw it, with a click
// and a line; one who comes first after reading it finds the buttons free, and is told nothing.
TEST_F(StalledShip, TheFuseBoxPadlockOpensBeforeThePlayersEyes) {
  const std::string unlocked = "The padlock has opened. The buttons can be pressed now.";
  continueAt(kStalledShip, {"zoom21", kPlaying + "cluepaper_taken1", {12}}, {{"effectsoundoff", true}});
  EXPECT_TRUE(game->visible("keys21.waiting"));
  game->tap("downbtn");
  game->examine(12);
  game->tap("iner1");
  game->settle();
  ASSERT_TRUE(game->level().holds("Clue7_Saw"));
  game->tap("closeBtn");
  game->state();
  game->tap("zoom21");
  const auto heard = game->state()["sounds"].get<std::vector<std::string>>();
  EXPECT_NE(std::ranges::find(heard, "key"), heard.end());
  EXPECT_EQ(game->text("sayNote"), unlocked);
  EXPECT_FALSE(game->visible("keys21.waiting"));

  continueAt(kStalledShip, {"zoom21", kPlaying + "cluepaper_taken1 Clue7_Saw"});
  game->settle();
  EXPECT_FALSE(game->visible("sayNote") && game->text("sayNote") == unlocked);
}

// A close-up of one of the shelf's boxes leads into the boxes beside it that it shows, as the room does.
TEST_F(StalledShip, TheShelfBoxesLeadIntoEachOther) {
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"zoom18", "zoom13"}, {"zoom13", "zoom18"}, {"zoom26", "zoom18"}, {"zoom22", "zoom34"}}) {
    continueAt(kStalledShip, {from, kPlaying});
    game->tap(to);
    EXPECT_EQ(game->view(), to) << from;
  }
}

// The knife cuts the putty's wrapper: the cut stick goes to the strip, and the inspector, with nothing left to show,
// closes.
TEST_F(StalledShip, TheInspectorClosesOnceTheCutPuttyIsInTheStrip) {
  continueAt(kStalledShip, {"main2", kPlaying + "mseal_taken1 knife_taken1", {1, 22}});
  game->examine(1);
  EXPECT_EQ(game->view(), "iner2");
  game->use(22, "mseal");
  game->settle();
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(game->level().items(), std::vector{23});
}

TEST_F(StalledShip, TheMachineRoomsScanTheirHotspotsInTheirOwnOrder) {
  continueAt(kStalledShip, {"zoom32", kPlaying});
  EXPECT_EQ(game->view(), "zoom32");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main3");
  EXPECT_TRUE(game->level().holds("open11"));
  EXPECT_TRUE(game->level().holds("Clue2_Saw"));
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "scene zoom28") << "the scan follows the order of its hints, not the screen";

  // Once the engine room's three repairs are done and every hotspot is spent, its hint points to the bridge.
  continueAt(kStalledShip,
             {"zoom32", kBeforeTheRepairs + " choke_hit1 fuse_hit1..4 wrench_hit2 open1..4 open6..8 num4_Corrected"});
  game->tap("downbtn");
  game->settle();
  EXPECT_EQ(game->view(), "main3");
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "pointer main2");
  EXPECT_EQ(coins(), 50);
}

TEST_F(StalledShip, TheWrenchTurnsTwiceAndLeavesTheStripAfterTheSecond) {
  continueAt(kStalledShip, {"zoom30", kPlaying + "screwdriver_taken1", {21}});
  game->use(21, "pipe");
  game->settle();
  EXPECT_TRUE(game->level().holds("Clue1_Saw")) << "the loosened clamp shows its tag";
  EXPECT_EQ(game->text("sayNote"), "The joint is open. Seal it with putty.") << "the turn reads as taken";
  EXPECT_EQ(game->level().items(), std::vector{21}) << "the wrench stays for its second turn";
  game->use(21, "pipe");
  game->settle();
  EXPECT_FALSE(game->level().holds("wrench_hit2")) << "the clamp is tightened only once the joint is sealed";

  continueAt(kStalledShip, {"zoom30", kBeforeTheRepairs, {21}});
  game->use(21, "pipe");
  game->settle();
  EXPECT_TRUE(game->level().holds("wrench_hit2"));
  EXPECT_EQ(game->view(), "main2");
  EXPECT_TRUE(game->level().items().empty());
  for (int slot = 1; slot <= 30; ++slot) {
    EXPECT_EQ(game->state()["record"]["inven" + std::to_string(slot)], Json::array()) << slot;
  }
}

TEST_F(StalledShip, TheBridgeSailsOnlyWithAllFourRepairsAndKeepsTheGameUntilTheEnd) {
  // Three of the four: the bridge stays.
  continueAt(kStalledShip, {"main2", kBeforeTheRepairs + " choke_hit1 fuse_hit1..4 wrench_hit2"});
  game->settle();
  EXPECT_EQ(game->view(), "main2");

  // Back on the bridge with all four done, the ship sails.
  const std::string repaired = kBeforeTheRepairs + " choke_hit1 fuse_hit1..4 fusehitsolved wrench_hit2 num2_Corrected";
  continueAt(kStalledShip, {"main1", repaired});
  EXPECT_EQ(meter(), "99") << "all 37 milestones read 99.9";
  // The bridge wakes first, in the player's sight, before the ship sails.
  tapWithoutWaiting("main2");
  game->wait(1500);
  EXPECT_EQ(game->view(), "main2");
  EXPECT_TRUE(game->visible("awake"));
  game->settle();
  EXPECT_EQ(game->view(), "cong");

  // The choke fitted last: its seat is seen taking it, then the bridge wakes, then the ship sails.
  const std::string chokeLeft = kBeforeTheRepairs + " fuse_hit1..4 fusehitsolved wrench_hit2 num2_Corrected";
  continueAt(kStalledShip, {"zoom19", chokeLeft, {10}});
  dragByHand("mcContainer.i1", "chokesock");
  game->wait(1000);
  EXPECT_EQ(game->view(), "zoom19");
  game->wait(1500);
  EXPECT_EQ(game->view(), "main2");
  EXPECT_TRUE(game->visible("awake"));
  game->wait(2800);
  EXPECT_EQ(game->view(), "zoom40");
  game->settle();
  EXPECT_EQ(game->view(), "cong");

  // A game left as the ship sails out still holds its record, and on Continue the ship sails again to the end.
  continueAt(kStalledShip, {"zoom40", repaired});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(game->state()["record"], Json::object());
}

TEST_F(StalledShip, TheSwitchGridLightsNoRowUntilBothChartsAreSeen) {
  continueAt(kStalledShip, {"zoom2", kPlaying + "Clue2_Saw"});
  for (const char* press : {"grid.N1", "grid.N3", "grid.N4"}) game->tap(press);
  EXPECT_FALSE(game->visible("grid.R1"));

  continueAt(kStalledShip, {"zoom2", kPlaying + "Clue2_Saw Clue3_Saw"});
  for (const char* press : {"grid.N1", "grid.N3", "grid.N4"}) game->tap(press);
  EXPECT_TRUE(game->visible("grid.R1")) << "the first row is right";
  EXPECT_FALSE(game->visible("grid.R2"));
  game->tap("grid.N1");
  EXPECT_TRUE(game->visible("grid.R1")) << "a switch goes no further than up";

  // Once set, the bridge says so.
  continueAt(kStalledShip, {"zoom2", kPlaying + "Clue2_Saw Clue3_Saw"});
  for (int tile : {1, 3, 4, 7, 9, 10, 11, 12, 15}) game->tap("grid.N" + std::to_string(tile));
  game->settle();
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(game->text("sayNote"), "The switch grid is set. The gauges show what else the ship lacks.");
}

TEST_F(StalledShip, TheLampPanelLightsItsScreenOnceItsDiceAreSet) {
  continueAt(kStalledShip, {"zoom5", kBatteries + " Clue4_Saw"});
  for (const auto& [button, presses] : std::vector<std::pair<std::string, int>>{
           {"lamps.N1", 3}, {"lamps.N2", 1}, {"lamps.N3", 5}, {"lamps.N4", 2}, {"lamps.N5", 4}}) {
    for (int press = 0; press < presses; ++press) game->tap(button);
  }
  EXPECT_TRUE(game->level().holds("num3_Corrected"));
  game->settle();
  EXPECT_TRUE(game->level().holds("Clue6_Saw")) << "the panel's screen lights with the wrench box's symbols";
  continueAt(kStalledShip, {"zoom5", kBatteries + " Clue4_Saw num3_Corrected"});
  game->settle();
  EXPECT_TRUE(game->level().holds("Clue6_Saw")) << "a panel solved before its screen lit lights it on the next visit";
}

}  // namespace
}  // namespace quorrel
