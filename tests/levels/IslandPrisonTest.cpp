// The island prison, continued from records written by hand for points along the way.
#include "drive/Locator.h"
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kIsland = 24;

// What the office asks before its computer: the drawer's card, its scroll and the rest of the office opened.
const std::string kOffice =
    "green_Scroll star_taken4 Dsolved coin_taken star_taken1 bottle_taken Csolved i26_Hit num1_Corrected "
    "num8_Corrected num12_Corrected num2_Corrected num3_Corrected but_Move num_Typed Ahit1..3 Asolved";
// Everything but the cell door: every lock open, every piece on the star board and the prisoner still inside.
const std::string kAllButTheCell =
    kOffice + " box_taken brush_taken bottle_taken star_taken1..6 envelope_taken green_diamond pink_Scroll " +
    "bug_taken1..3 coconut_taken1..3 pink_Ball yellow_Ball blue_Ball lens_taken white_Scroll id_taken fan_But_taken " +
    "grass_taken1..4 grass_taken6 strawberry_taken brinjal_taken mango_taken fruits_taken D2_Move D3_Move D4_Move " +
    "D7_Move C1_Move C2_Move C3_Move star_Moved lid_Move frits_Move pap_Move pap_Move1 box_Seen grass_Seen bug_Seen " +
    "fruits_Seen veg_seen number_Letter circle_seen symbols_seen num4_Corrected num6_Corrected num10_Corrected " +
    "num15_Corrected lens_Hitted i12_Hit i11_Hit i23_Hit i2_Hit Bhit1..7 Bsolved";

class Island : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
  void turn(const std::string& wheel, int times) {
    for (int i = 0; i < times; ++i) game->tap(wheel);
  }
  // Taps a wheel and lets go, without waiting for what follows.
  void lastTurn(const std::string& wheel) {
    const Point at = requirePointOn(requireVisible(game->stage(), wheel));
    game->press(at);
    game->release(at);
  }
};

TEST_F(Island, HintsMeterAndBackViewsFollowTheRecord) {
  check(kIsland,
        {
            // A new game scans the yard from the jail's front, charged under the room hint's number.
            {{"main1", ""}, "0", "scene zoom1", "241"},
            {{"main2", ""}, "0", "scene zoom19", "246"},
            // The stone's hollow wants the diamond, which starts with the envelope at the jail.
            {{"zoom8", ""}, "0", "go-to zoom1", "2475", "zoom6"},
            // The green scroll held but unread: the cabinet asks for it by the key of its text hint too.
            {{"zoom20", "id_taken lens_taken green_Scroll", {3}}, "6", "item 3", "248", "main2"},
            // The fruit box asks for the missing fruit even once some fruit has been looked at, and gives its text
            // once all three have been seen together.
            {{"zoom30", "veg_seen strawberry_taken", {33}}, "3", "go-to zoom13", "2436", "main3"},
            {{"zoom30", "veg_seen fruits_Seen strawberry_taken brinjal_taken mango_taken", {33, 34, 35}},
             "3",
             "text 8",
             "2433"},
            // The star board asks for the first star still to be won, then for the pieces held.
            {{"zoom33", ""}, "0", "go-to zoom22", "2441", "main4"},
            {{"zoom33", "star_taken1..6 coin_taken", {5, 6, 7, 8, 9, 10, 27}}, "23", "item 5", "2448"},
            // The office's front with the bushes empty and the office done shows nothing, not even the way out.
            {{"zoom2", "bug_taken1 grass_taken1 bug_taken2 " + kOffice}, "36", "none", ""},
            // The yard with every hotspot done shows nothing; a hut with every hotspot done shows the way out.
            {{"main1", kAllButTheCell + " boy_escaped"}, "100", "none", ""},
            {{"main2", kOffice}, "26", "way-out main1", ""},
            // The two coconuts taken and the third still up: the meter's second milestone waits for it.
            {{"zoom5", "D2_Move D3_Move coconut_taken1 coconut_taken2", {17, 18}}, "0", "pointer D4", ""},
            {{"zoom5", "D2_Move D3_Move D4_Move coconut_taken1..3", {17, 18, 19}}, "3", "pointer grass2", ""},
        });
}

TEST_F(Island, TheCardsLensSendsThePlayerBackForItWithTheCardInHand) {
  continueAt(kIsland, {"main3", "id_taken", {25}});
  game->examine(25);
  ASSERT_EQ(game->view(), "iner5");
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "go-to zoom12");
  EXPECT_EQ(game->view(), "main4");
  EXPECT_EQ(game->level().items(), std::vector{25}) << "the card is back in the strip";
}

TEST_F(Island, TheBallsGoHomeInAnyOrderAndOnlyThenTheKeyboardTakesItsWord) {
  continueAt(kIsland, {"zoom23", "but_Move pink_Ball yellow_Ball blue_Ball", {22, 20, 21}});
  for (const char letter : std::string("LAGOON")) game->tap(std::string("computer.k") + letter);
  game->tap("computer.ok");
  game->settle();
  EXPECT_FALSE(game->level().holds("num_Typed")) << "the word is refused before the balls are home";

  game->tap("downbtn");
  game->tap("zoom24");
  // Let go anywhere on the panel, each ball settles into its own cup.
  game->use(21, "H1");
  game->settle();
  EXPECT_TRUE(game->level().holds("Ahit2"));
  game->use(22, "A");
  game->settle();
  EXPECT_FALSE(game->level().holds("Asolved"));
  game->use(20, "A");
  game->settle();
  EXPECT_TRUE(record()["Asolved"]);
  EXPECT_TRUE(record()["Csolved"]);

  // The word typed afresh, and a letter too many after it: the OK key still takes it.
  game->tap("downbtn");
  game->tap("zoom23");
  for (const char letter : std::string("LAGOONS")) game->tap(std::string("computer.k") + letter);
  game->tap("computer.ok");
  game->settle();
  EXPECT_TRUE(record()["num_Typed"]);
  EXPECT_TRUE(record()["Dsolved"]);
}

TEST_F(Island, ExaminedItemsLeaveOnceTheirContentsAreTaken) {
  continueAt(kIsland, {"main1", "coconut_taken1..3", {17, 18, 19}});
  game->examine(18);
  game->tap("C1");
  game->settle();
  game->tap("C2");
  game->settle();
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), (std::vector{17, 18, 19, 20, 21})) << "two balls taken keep the coconuts";
  game->examine(17);
  game->tap("C3");
  game->settle();
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), (std::vector{20, 21, 22}));

  // The three fruits share one inner view: each examined leaves its own slot, and the others stay in the strip.
  continueAt(kIsland, {"main4", "strawberry_taken mango_taken", {33, 35}});
  game->examine(33);
  EXPECT_FALSE(game->level().slotOf(33)->inputEnabled());
  EXPECT_TRUE(game->level().slotOf(35)->inputEnabled());
  game->tap("closeBtn");
  EXPECT_TRUE(game->level().slotOf(33)->inputEnabled());

  // The fan button taken and the game left before the bowl is closed: the bowl goes as play starts again.
  continueAt(kIsland, {"main4", "fruits_taken", {36}});
  game->examine(36);
  game->tap("fruits");
  game->settle();
  continueFrom(kIsland, record());
  EXPECT_EQ(game->level().items(), std::vector{26});
}

// The third ladybird, as it lands, says once where the three are seen together; one looked at alone already counts
// as the box's clue seen, as its lock wants.
TEST_F(Island, TheThirdLadybirdSaysWhereTheThreeAreSeenTogether) {
  continueAt(kIsland, {"zoom7", "bug_taken1 bug_taken2 bug_Seen", {14, 15}});
  game->tap("bug3.pt1");
  game->settle();
  const std::string together = "Tap a ladybird in the strip to see all three together.";
  EXPECT_EQ(game->text("sayNote"), together);
  game->examine(16);
  game->tap("closeBtn");
  game->tap("grass6.pt1");
  game->settle();
  EXPECT_FALSE(game->visible("sayNote") && game->text("sayNote") == together) << "said once";
}

TEST_F(Island, ThePostedLetterLeavesThePostBoxOpenWithItsScroll) {
  continueAt(kIsland, {"zoom10", "envelope_taken", {11}});
  game->use(11, "post");
  game->settle();
  EXPECT_TRUE(record()["i11_Hit"]);
  continueFrom(kIsland, record());
  EXPECT_EQ(game->view(), "zoom10");
  game->tap("post.pt1");
  game->settle();
  EXPECT_EQ(game->level().items(), std::vector{13});
}

TEST_F(Island, AGameOfTheYardAloneIsNoGameToContinue) {
  start();
  game->open(kIsland, Driver::Opening::New);
  game->settle();
  EXPECT_EQ(game->view(), "main1");
  start();
  game->open(kIsland);
  EXPECT_FALSE(game->visible("continuebtn"));
}

// The board done first, the cell opened last: the release leads to the boat, and the record is kept until the escape
// is shown, so that a game left on the way plays the ending again.
TEST_F(Island, TheReleaseLeadsToTheBoatAndTheRecordIsKeptUntilTheEscape) {
  continueAt(kIsland, {"zoom28", kAllButTheCell});
  turn("lock.N1", 3);
  turn("lock.N2", 7);
  turn("lock.N3", 1);
  turn("lock.N4", 4);
  lastTurn("lock.N4");
  game->wait(1500);
  EXPECT_EQ(game->view(), "zoom36");
  EXPECT_EQ(record()["boy_escaped"], true);
  for (int waits = 0; waits < 40 && game->view() == "zoom36"; ++waits) game->wait(100);
  EXPECT_EQ(game->view(), "finalanimation");
  EXPECT_EQ(record()["saved"], "saved") << "the game is kept until the escape is shown";

  continueFrom(kIsland, record());
  game->settle();
  EXPECT_EQ(game->view(), "cong") << "the ending plays again";
  EXPECT_EQ(record(), Json::object());
}

// The prisoner out before the board is full: the jail says once that he waits by the boat, not at each touch on his
// open cell, and the yard shows him there, saying what he waits for.
TEST_F(Island, TheFreedPrisonerWaitsByTheBoat) {
  std::string flags = kAllButTheCell;
  flags.replace(flags.find("Bhit1..7 Bsolved"), 16, "Bhit1..6");
  continueAt(kIsland, {"zoom28", flags});
  turn("lock.N1", 3);
  turn("lock.N2", 7);
  turn("lock.N3", 1);
  turn("lock.N4", 5);
  game->settle();
  EXPECT_EQ(game->view(), "main3");
  const std::string freed = "The prisoner is free. He waits for you by the boat.";
  EXPECT_EQ(game->text("sayNote"), freed);
  game->wait(5000);
  game->tap(Point{510, 300});  // the open cell, which leads into its close-up and straight back
  game->settle();
  EXPECT_EQ(game->view(), "main3");
  EXPECT_FALSE(game->level().holds("sayNote shown") && game->text("sayNote") == freed);

  game->tap("main1");
  game->tap("freedboy");
  EXPECT_EQ(game->text("sayNote"), "He waits by the boat, to sail with you once all is done.");
}

// The prisoner out first: the cell leads back to the jail, and the board's last piece to the boat.
TEST_F(Island, TheBoardLeadsToTheBoatOnceThePrisonerIsOut) {
  std::string flags = kAllButTheCell + " num13_Corrected boy_escaped";
  flags.replace(flags.find("Bhit1..7 Bsolved"), 16, "Bhit1..6");
  continueAt(kIsland, {"zoom27", flags, {27}});
  game->settle();
  EXPECT_EQ(game->view(), "main3") << "the open cell leads straight back";
  game->tap("main1");
  game->tap("zoom9");
  game->tap("main4");
  game->tap("zoom33");
  game->use(27, "f");
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

}  // namespace
}  // namespace quorrel
