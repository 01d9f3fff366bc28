// The modern house, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kHouse = 2;

// Everything of the living room short of the safe with the dials.
const std::string kLivingRoom =
    "screwdriver screwdriver_hit clue1_saw puzzlesolved2 greensymbol1 scissor giftbox scissor_hit clue2_saw "
    "puzzlesolved15 greensymbol2 greensymbol3 remote";
// Each longer record is a shorter one with more marks, joined with a leading space to keep the
// names apart. These marks leave the meter alone: the zoom5 rows below read 26 for this record and
// for kLivingRoom.
const std::string kFeathersPlaced = kLivingRoom + " greensymbol_hit1..3 puzzlesolved1";
const std::string kKitchenDone =
    "remote_hit cluepaper cluepaper_hit barclue clue4_saw puzzlesolved6 symbolclue shapeclue_hit clue5_saw "
    "puzzlesolved7 wire wire_hit clue6_saw puzzlesolved8";
// The gold key is taken but not used: goldkey_hit is left out, and the tests of the ending add it
// themselves.
const std::string kKeyTaken =
    kKitchenDone + " mobile deadmobile charger charger_hit mobile_hit clue8_saw puzzlesolved18 puzzlesolved9 goldkey";

class House : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
};

TEST_F(House, HintsFollowTheRowsAndItsMendedFaults) {
  // A row holds the position to continue at, the meter's text, the hint expected and, where given,
  // the hint's number and the view behind a close-up. A place keeps its number however it is
  // hinted: zoom21 is 21 both as a scene lit in main1 and as a go-to from zoom2.
  check(kHouse,
        {
            {{"main1", ""}, "0", "scene zoom21", "21"},
            {{"main1", "screwdriver", {1}}, "4", "scene zoom6", "22"},
            {{"main2", "cluepaper mobile symbolclue puzzlesolved7 wire puzzlesolved8"}, "26", "way-out main1"},
            {{"main3", "barclue charger puzzlesolved9 goldkey", {17}}, "17", "scene zoom19", "221"},
            {{"zoom2", ""}, "0", "go-to zoom21", "21", "main1"},
            {{"zoom5", kLivingRoom, {2, 3, 4, 6, 8}}, "26", "item 2", "2102"},
            {{"zoom5", kFeathersPlaced, {6, 8}}, "26", "text 5", "2205"},
            // The tape has gone into the casket's lock unread: the hint moves on to the gift.
            {{"zoom7",
              kFeathersPlaced + " puzzlesolved16 tape puzzlesolved17 puzzlesolved11 magnifier puzzlesolved4",
              {6, 8, 15}},
             "35",
             "item 8",
             "2108"},
            {{"zoom7", kLivingRoom + " tape magnifier puzzlesolved4 magnifier_hit puzzlesolved5 remote_hit"},
             "39",
             "pointer main3"},
            {{"zoom11", "remote_hit cluepaper barclue", {10}}, "13", "item 10", "210", "main2"},
            // The bar card has gone into the fridge's lock unread.
            {{"zoom12", "remote_hit cluepaper cluepaper_hit barclue puzzlesolved6"}, "13", "go-to zoom10", "212"},
            {{"zoom16", "remote_hit cluepaper barclue clue4_saw symbolclue clue5_saw wire clue6_saw charger", {13}},
             "26",
             "item 13",
             "2113",
             "main3"},
            {{"zoom17", kKitchenDone}, "35", "pointer camera"},
            // The camera's picture was seen without its clue mark: the key is still offered.
            {{"zoom19", kKeyTaken, {17}}, "61", "item 17", "2117", "main3"},
        });
}

TEST_F(House, ARecordContinuesWithItsItemUses) {
  continueAt(kHouse, {"zoom16", kKitchenDone + " mobile deadmobile charger", {16, 13}});
  // The phone offered before the charger must be refused and stay in the strip, or the second try
  // would have nothing to use.
  game->use(16, "dock");
  EXPECT_FALSE(game->level().holds("mobile_hit")) << "the telephone waits for the charger";
  game->use(13, "dock");
  game->use(16, "dock");
  game->expect("mobile_hit and clue8_saw and dock at a3");
  EXPECT_TRUE(game->level().items().empty());
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main3");
  // The kitchen's marks alone read 35 in the zoom17 row above, so the phone, the charger and their
  // use bring the other 13.
  EXPECT_EQ(game->text("Txt"), "48");

  continueAt(kHouse, {"zoom7", kFeathersPlaced + " puzzlesolved4 magnifier magnifier_hit", {6, 8}});
  game->use(6, "cover");
  EXPECT_FALSE(game->level().holds("remote_hit")) << "the bookcase answers the remote only once its code is set";
  // Six turns of N1, four of N3 and, in the next loop, eight of N4 set the code, with N2 left
  // where it starts. No key confirms it: the last turn itself solves the lock.
  for (const char* wheel : {"N1", "N1", "N1", "N1", "N1", "N1", "N3", "N3", "N3", "N3"}) game->tap(wheel);
  for (int turn = 0; turn < 8; ++turn) game->tap("N4");
  EXPECT_EQ(game->level().items(), std::vector{6}) << "the gift goes with the code it held";
  game->use(6, "cover");
  game->tap("downbtn");
  game->tap("main3");
  EXPECT_EQ(game->view(), "main3");
}

TEST_F(House, TheThirdButtonTurnsTheLastTwoDialsWhichStopAtTheirEnd) {
  continueAt(kHouse, {"zoom5", kFeathersPlaced, {6, 8}});
  // Seven presses are more than the dials can take, so 6 on both shows that they stop there
  // instead of starting over. s1 at 1 shows that this button does not turn it.
  for (int press = 0; press < 7; ++press) game->tap("n3");
  EXPECT_EQ(game->find("s1")->state(), 1);
  EXPECT_EQ(game->find("s3")->state(), 6);
  EXPECT_EQ(game->find("s4")->state(), 6);
}

TEST_F(House, TheOpenedTelephoneBoxLeavesOnceThePhoneIsTaken) {
  // A record may still list the emptied box in the strip; continuing it must drop item 14 and keep
  // the phone, item 16.
  continueAt(kHouse, {"main2", "cluepaper mobile deadmobile puzzlesolved14", {14, 16}});
  EXPECT_EQ(game->level().items(), std::vector{16});

  continueAt(kHouse, {"main2", "cluepaper mobile", {14}});
  game->examine(14);
  game->tap("clue2");
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(game->level().items(), std::vector{16});
}

TEST_F(House, TheOpenedGiftShowsItsCardInTheStrip) {
  const auto picture = [&] { return game->level().inventory.slotOf(8)->state(); };
  continueAt(kHouse, {"main1", kLivingRoom, {6, 8}});
  const int wrapped = picture();
  game->examine(8);
  game->tap("manim");
  game->tap("closeBtn");
  const int opened = picture();
  EXPECT_NE(opened, wrapped);
  EXPECT_EQ(game->level().inventory.slotOf(6)->state(), 6) << "the other items keep their pictures";

  continueAt(kHouse, {"main1", kLivingRoom + " puzzlesolved13", {6, 8}});
  EXPECT_EQ(picture(), opened) << "a continued game shows the opened gift at once";
}

TEST_F(House, TheMeterEndsAtOneHundredAndOneAndAGameLeftInItsEndingEnds) {
  // kKeyTaken alone reads 61 in the zoom19 row above; the marks added here bring the other 40.
  const std::string all = kKeyTaken +
                          " screwdriver giftbox greensymbol1 scissor greensymbol2 greensymbol3 remote tape magnifier "
                          "puzzlesolved2 puzzlesolved15 goldkey_hit";
  continueAt(kHouse, {"main1", all});
  EXPECT_EQ(game->text("Txt"), "101");

  // The key is used in zoom19, and main3 is the room behind it: with goldkey_hit in the record,
  // continuing in either must play the ending through and empty the record.
  for (const char* view : {"zoom19", "main3"}) {
    continueAt(kHouse, {view, kKeyTaken + " goldkey_hit"});
    game->settle();
    EXPECT_EQ(game->view(), "cong") << view;
    EXPECT_EQ(record(), Json::object());
  }
}

TEST_F(House, TheCameraStartsAgainAfterItsFifthPicture) {
  continueAt(kHouse, {"zoom17", kKitchenDone});
  // The counter is the picture that each tap brings up, so four taps go from the first to the
  // fifth, which has to set both marks.
  for (int picture = 2; picture <= 5; ++picture) game->tap("camera");
  game->expect("camera at a5 and puzzlesolved18 and clue7_saw");
  game->tap("camera");
  EXPECT_EQ(game->view(), "zoom17") << "the desk behind it takes no touch";
  game->expect("camera at a1 and puzzlesolved18");
  game->tap("camera");
  game->expect("camera at a2");
}

// Once the charger is held, a room hint of the first two rooms that shows at once also lights the way on; one that is
// paid for first does not, nor does the last room.
TEST_F(House, TheChargerLightsTheWayOnBesideARoomHintShownAtOnce) {
  for (const char* room : {"main1", "main3"}) {
    SCOPED_TRACE(room);
    continueAt(kHouse, {room, "charger", {13}});
    // The first touch takes 5 of the 50 coins and does not light the way on; the second shows the
    // hint already paid for, so the coins stay at 45.
    game->tap("hint_btn");
    EXPECT_EQ(coins(), 45);
    EXPECT_FALSE(game->visible("marks.MHintani_mc"));
    game->tap("hint_btn");
    EXPECT_EQ(hintShowing().substr(0, 5), "scene");
    EXPECT_EQ(coins(), 45);
    // The string_view makes this compare the letters; two plain const char pointers would be
    // compared by address.
    EXPECT_EQ(game->visible("marks.MHintani_mc"), std::string_view(room) == "main1");
  }
}

// The second tile of a pair loses its mark at once, and the faces change places only 200 ms later; a touch meanwhile
// only clicks.
TEST_F(House, TheTilesSwapAMomentAfterTheSecondTouch) {
  continueAt(kHouse, {"zoom4", "screwdriver screwdriver_hit clue1_saw puzzlesolved2 scissor scissor_hit"},
             {{"effectsoundoff", true}});
  // Press and release are sent by hand, with no settling after them, so that all three touches
  // fall within the 200 ms before the swap.
  const auto touch = [&](const char* tile) {
    const Point point = game->find(tile)->bounds().centre();
    game->press(point);
    game->release(point);
  };
  game->run("state");
  touch("lock2.c1");
  touch("lock2.c2");
  touch("lock2.c8");
  game->wait(100);
  EXPECT_EQ(game->run("state")["sounds"], Json::array({"numbtn", "numbtn", "numbtn"}));
  game->expect("lock2.c1 at 1 and lock2.c2 at 2");
  game->wait(100);
  // The two waits of 100 ms add up to the 200 ms of the swap. c8 at 3 checks that the touch made
  // in between, though it clicked, did not change that tile.
  game->expect("lock2.c1 at 2 and lock2.c2 at 1 and lock2.c8 at 3");
}

}  // namespace
}  // namespace quorrel
