// Level 16, the flat with the colour lock, continued from records written by hand for points along the way.
#include <tuple>

#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kFlat = 16;

// The flat up to the bolted fridge, in the order that its hints walk it.
const std::string kToTheFridge =
    "mobile_taken gift_taken ink_taken cluepaper1_taken inkpillar_taken spaner_taken icecream_taken brush_taken "
    "clue3_saw i12_Hit Nletter_taken";
const std::string kAllColourClues = "Bhit1 Bhit2 Bhit3 Bhit4 Chit6";

class ColourLockFlat : public SavedGame {};

TEST_F(ColourLockFlat, ARecordContinuesWhereItWasLeftAndTheHintFollowsTheFlat) {
  check(kFlat,
        {
            {{"main1", ""}, "0", "scene zoom1", "161"},
            {{"main2", ""}, "0", "scene zoom5", "1616"},
            // The bedside drawer sends the player to the pillow first, under id 5, then to the phone, under id 8.
            {{"zoom2", ""}, "0", "go-to zoom1", "165", "main1"},
            {{"zoom2", "mobile_taken", {1}}, "3", "item 1", "168"},
            {{"zoom2", "mobile_taken Chit2", {1}}, "3", "text 1", "168"},
            {{"zoom7", "mobile_taken gift_taken ink_taken cluepaper1_taken inkpillar_taken", {1, 2, 7, 8, 9}},
             "18",
             "item 8",
             "168",
             "main2"},
            {{"zoom12", ""}, "0", "text 12", "1634", "main1"},
            // Each paper weight in hand is asked for on the stand before anything else.
            {{"zoom28", kToTheFridge + " paperwait2_taken", {14}}, "39", "item 14", "1634", "main2"},
            // Once the drawer of the screw driver is open, the hint leads to it rather than to its hidden clue.
            {{"zoom28", kToTheFridge + " Chit3"}, "36", "go-to zoom14", "161"},
            {{"zoom29", kToTheFridge + " Chit3 puzzlesolved7"}, "36", "go-to zoom15", "161", "main1"},
            // The colour views lead to the drawer that the colours open; the lock explains itself once all four
            // patterns have been seen.
            {{"zoom23", kToTheFridge}, "36", "go-to zoom27", "161", "main1"},
            {{"zoom22", kToTheFridge + " " + kAllColourClues}, "36", "text 14", "1634", "main2"},
            // The drawer sends the player to each print still unseen, then to the lock, and then gives the lock's
            // goal in words.
            {{"zoom27", kToTheFridge + " Bhit1 Bhit2"}, "36", "go-to zoom25", "161", "main2"},
            {{"zoom27", kToTheFridge + " Bhit1..4"}, "36", "go-to zoom22", "161", "main2"},
            {{"zoom27", kToTheFridge + " " + kAllColourClues}, "36", "text 14", "1634", "main2"},
            // 27 of the 28 milestones.
            {{"main1", kToTheFridge + " sccicer_taken Eletter_taken Aletter_taken paperwait1_taken scrwdriver_taken "
                                      "taproll_taken i18_Hit remote_taken i19_Hit paperwait2_taken paperwait3_taken "
                                      "key_taken Chit5 cluepaper2_taken i9_Hit clue2_saw tap_taken"},
             "97",
             "scene zoom23",
             "165"},
        });
}

TEST_F(ColourLockFlat, TheInkFillerIsNotAskedForBeforeTheInkIsFound) {
  continueAt(kFlat, {"main1", "cluepaper1_taken inkpillar_taken", {8, 9}});
  game->examine(8);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "go-to zoom5") << "the paper takes the filler only once the ink stands on it";
  EXPECT_EQ(game->view(), "main2");
  game->tap("zoom5");
  game->tap("door1");
  game->tap("door1.pt1");
  game->examine(8);
  game->use(9, "A");
  EXPECT_FALSE(game->level().holds("i9_Hit"));
  game->use(7, "A");
  game->use(9, "A");
  game->settle();
  game->expect("i9_Hit and clue1_saw");
}

// The phone's hint waits for its view to close, and is then given, once, wherever that leads.
TEST_F(ColourLockFlat, ClosingThePhoneGivesTheHintThatItPutOff) {
  continueAt(kFlat, {"zoom2", "mobile_taken gift_taken Chit2 puzzlesolved1", {1, 2}});
  game->examine(1);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "way-out closeBtn");
  EXPECT_EQ(coins(), 50);
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "zoom2");
  EXPECT_EQ(hintShowing(), "item 2");
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"1652"}));
  game->examine(1);
  game->tap("closeBtn");
  EXPECT_EQ(hintShowing(), "none");
}

TEST_F(ColourLockFlat, ThePhoneTakesItsCodeOnlyOnOkAndTheMobileGoesWithTheSecondDrawer) {
  continueAt(
      kFlat,
      {"zoom4", "mobile_taken gift_taken Chit2 puzzlesolved1 sccicer_taken i3_Hit cluepaper2_taken Chit4", {1, 3, 21}});
  game->examine(1);
  for (const char* key : {"k5", "k2", "k9", "k0", "k7", "k4", "k1", "k1", "ok"})
    game->tap(std::string("lock13.") + key);
  EXPECT_FALSE(game->level().holds("Chit5")) << "a digit too many";
  for (const char* key : {"reset", "k5", "k2", "k9", "k0", "k7", "k4", "k1"}) game->tap(std::string("lock13.") + key);
  EXPECT_FALSE(game->level().holds("Chit5")) << "not before OK";
  game->tap("lock13.ok");
  game->settle();
  game->expect("Chit5 and clue6_saw");
  EXPECT_EQ(game->level().items(), (std::vector{1, 3})) << "the paper with the code is spent";
  game->tap("closeBtn");
  // Strawberry, apple, banana, pear.
  for (const auto& [wheel, turns] : {std::pair{"lock2.N1", 3}, {"lock2.N3", 4}, {"lock2.N4", 1}}) {
    for (int i = 0; i < turns; ++i) game->tap(wheel);
  }
  game->settle();
  game->expect("puzzlesolved2");
  EXPECT_EQ(game->level().items(), std::vector{3}) << "both drawers are open, and the phone has done its work";
}

// Any lamp's pattern lights it, whichever lamp is ringed; the ring then passes on to the next lamp still dark, whose
// print the tiles wait for. A new visit rings the first lamp still dark, and the tiles start from their first shape.
TEST_F(ColourLockFlat, AnyLampsPatternLightsItAndTheRingPassesOn) {
  const auto turn = [this](const std::vector<int>& turns) {
    for (int tile = 1; tile <= 9; ++tile) {
      for (int i = 0; i < turns[tile - 1]; ++i) game->tap("tiles.t" + std::to_string(tile));
    }
    game->settle();
  };
  continueAt(kFlat, {"zoom22", "Bhit1 Bhit2 Chit6"});
  game->expect("ring13 shown and not ring14 shown");
  turn({0, 2, 0, 2, 1, 2, 0, 2, 0});  // yellow's pattern, while orange is ringed
  game->expect("puzzlesolved14 and not puzzlesolved13 and lit14 shown and ring15 shown and not ring13 shown");
  EXPECT_EQ(game->find("tiles.t2")->state(), 3) << "the tiles stay as they are";
  game->tap("tiles.t1");
  EXPECT_EQ(game->find("tiles.t1")->state(), 1) << "blue's print has not been seen";
  game->tap("downbtn");
  game->tap("zoom22");
  game->expect("ring13 shown");
  EXPECT_EQ(game->find("tiles.t2")->state(), 1);
  turn({1, 0, 1, 0, 2, 0, 1, 0, 1});  // orange's
  // The ring passes over yellow, lit already.
  game->expect("puzzlesolved13 and ring15 shown");
}

TEST_F(ColourLockFlat, ThePaperWeightsGoInAnyOrderAndTheStandOpensAfterTheThird) {
  continueAt(kFlat, {"zoom28", "paperwait1_taken paperwait2_taken paperwait3_taken i14_Hit", {13, 15}});
  game->use(15, "A");
  game->expect("p3 at a2 and not drawer28 at a2");
  game->use(13, "A");
  game->expect("p1 at a2 and drawer28 at a2");
  game->tap("pt1");
  game->expect("key_taken");
}

// The key turned in a game continued at the door opens it before the flat is left.
TEST_F(ColourLockFlat, TheDoorOpensForTheKeyAfterAContinue) {
  continueAt(kFlat, {"zoom29", kToTheFridge + " key_taken", {20}}, {{"effectsoundoff", true}});
  game->state();
  game->run("use 20 A");
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  const Json sounds = game->state()["sounds"];
  ASSERT_GE(sounds.size(), 2U);
  EXPECT_EQ(sounds[0], "keyopen");
  EXPECT_EQ(sounds[1], "dooropen_16");
}

// With the ink standing on the clue paper, the paper names the tool that spreads it, on the drop and on a touch.
TEST_F(ColourLockFlat, TheInkedPaperAsksForTheInkFiller) {
  continueAt(kFlat, {"main1", "ink_taken cluepaper1_taken inkpillar_taken", {7, 8, 9}});
  game->examine(8);
  game->tap("A");
  EXPECT_EQ(game->text("sayNote"), "Faint grooves are pressed into the paper, too pale to read.");
  game->use(7, "A");
  game->settle();
  EXPECT_EQ(game->text("sayNote"), "The ink stands ready. Spread it with the ink filler.");
  game->tap("closeBtn");
  game->examine(8);
  game->tap("A");
  EXPECT_EQ(game->text("sayNote"), "The ink stands ready. Spread it with the ink filler.");
  game->use(9, "A");
  game->settle();
  game->expect("clue1_saw");
}

// Once its clue paper is taken, the unwrapped gift box says that only its tissue is left.
TEST_F(ColourLockFlat, TheEmptiedGiftBoxSaysOnlyTissueIsLeft) {
  continueAt(kFlat, {"main2", "mobile_taken gift_taken sccicer_taken", {1, 2, 3}});
  game->examine(2);
  game->use(3, "A");
  game->settle();
  game->expect("cluepaper2_taken");
  game->tap("A");
  EXPECT_EQ(game->text("sayNote"), "Only tissue paper is left in the box.");
}

// A symbol tile, which has an inner view of its own, stays in its slot over the gift box's; let go on the box, it is
// refused there as anywhere that nothing takes it, and a tap on its slot opens nothing.
TEST_F(ColourLockFlat, ATileLetGoOnTheGiftBoxInItsInnerViewIsRefused) {
  continueAt(kFlat, {"main2", "mobile_taken gift_taken Eletter_taken", {1, 2, 4}});
  game->examine(2);
  ASSERT_EQ(game->view(), "iner2");
  const Point slot = game->level().inventory.slotOf(4)->bounds().centre(), box = game->find("A")->bounds().centre();
  tapWithoutWaiting("i3");
  EXPECT_FALSE(game->visible("sayNote"));
  game->press(slot);
  game->move(box);
  game->release(box);
  EXPECT_EQ(game->text("sayNote"), "That does not work here.");
  EXPECT_EQ(game->view(), "iner2");
  EXPECT_EQ(game->level().inventory.slotOf(4)->bounds().centre(), slot);
}

// The colour lock's waiting line stands clear of its lamps and of its tiles.
TEST_F(ColourLockFlat, TheColourLocksLineLeavesItsLampsAndTilesInSight) {
  continueAt(kFlat, {"zoom22", ""});
  game->tap("tiles.t1");
  ASSERT_TRUE(game->visible("sayNote"));
  const Rect line = game->find("sayNote")->bounds();
  EXPECT_FALSE(line.overlaps(game->find("ring13")->bounds()));
  for (int tile = 1; tile <= 9; ++tile) {
    EXPECT_FALSE(line.overlaps(game->find("tiles.t" + std::to_string(tile))->bounds())) << "tile " << tile;
  }
}

// The colour lock's close-up shows the yellow and the red prints whole: each leads into its own close-up, and once
// its lamp is lit it answers there instead.
TEST_F(ColourLockFlat, ThePrintsBesideTheColourLockLeadInOrAnswer) {
  for (const auto& [hotspot, solved, answer] :
       {std::tuple{"zoom24", "puzzlesolved14", "print24z"}, std::tuple{"zoom26", "puzzlesolved16", "print26z"}}) {
    continueAt(kFlat, {"zoom22", ""});
    game->tap(hotspot);
    EXPECT_EQ(game->view(), hotspot);
    continueAt(kFlat, {"zoom22", solved});
    EXPECT_FALSE(game->visible(hotspot)) << hotspot;
    game->tap(answer);
    EXPECT_EQ(game->view(), "zoom22") << answer;
    EXPECT_EQ(game->text("sayNote"), "A pattern of shapes for the lamp of this colour.") << answer;
  }
}

// The pillow that the wardrobe's close-up shows leads to the bed while the phone lies under it.
TEST_F(ColourLockFlat, ThePillowBesideTheWardrobeLeadsToTheBed) {
  continueAt(kFlat, {"zoom16", ""});
  game->tap("zoom1");
  EXPECT_EQ(game->view(), "zoom1");
  continueAt(kFlat, {"zoom16", "mobile_taken", {1}});
  game->tap("pillow16");
  EXPECT_EQ(game->view(), "zoom16");
  EXPECT_EQ(game->text("sayNote"), "Nothing useful here.");
}

// The pillow answers a touch anywhere on it: in its close-up it lifts, and in the bedroom, where it lies between
// (296, 304) and (394, 353), it leads to that close-up.
TEST_F(ColourLockFlat, ThePillowAnswersAnywhereOnIt) {
  continueAt(kFlat, {"zoom1", ""});
  const Rect drawn = game->find("pillow.cushion")->bounds();
  const double dx = drawn.w * 0.15, dy = drawn.h * 0.2;
  for (const Point at : {Point{drawn.x + dx, drawn.y + dy}, Point{drawn.right() - dx, drawn.y + dy},
                         Point{drawn.x + dx, drawn.bottom() - dy}, Point{drawn.right() - dx, drawn.bottom() - dy}}) {
    continueAt(kFlat, {"zoom1", ""});
    game->tap(at);
    EXPECT_TRUE(game->state()["record"].value("Ahit1", false)) << at.x << "," << at.y;
  }
  for (const Point at : {Point{304, 312}, Point{386, 312}, Point{304, 346}, Point{386, 346}}) {
    continueAt(kFlat, {"main1", ""});
    game->tap(at);
    EXPECT_EQ(game->view(), "zoom1") << at.x << "," << at.y;
  }
}

// What the close-ups show whole answers a touch there: a line, or the close-up of its own.
TEST_F(ColourLockFlat, WhatTheCloseUpsShowAnswersThere) {
  const std::string nothing = "Nothing useful here.";
  const std::string badge = "The same sign marks a lock and the note that goes with it.";
  const std::string opened = kToTheFridge.substr(0, kToTheFridge.find(" spaner_taken")) + " Ahit5";
  struct Touch {
    Position at;
    std::string node, said, view;
  };
  const std::vector<Touch> touches{
      {{"zoom1", "Ahit1"}, "cushion1", nothing, ""},
      {{"zoom6", opened, {1}}, "doors6", nothing, ""},
      {{"zoom6", opened, {1}}, "blanket1", nothing, ""},
      {{"zoom6", opened, {1}}, "zoom29", "", "zoom29"},
      {{"zoom6", ""}, "zoom1", "", "zoom1"},
      {{"zoom16", ""}, "books16", nothing, ""},
      {{"zoom16", ""}, "zoom4", "", "zoom4"},
      {{"zoom16", "puzzlesolved2 Eletter_taken"}, "cabinet16", nothing, ""},
      {{"main1", ""}, "blanket1", nothing, ""},
      {{"main1", ""}, "rug1", nothing, ""},
      {{"main1", "taproll_taken"}, "wardrobe1", nothing, ""},
      {{"main1", "gift_taken"}, "bedside1", nothing, ""},
      {{"main1", "inkpillar_taken"}, "dresser1", nothing, ""},
      {{"main1", "puzzlesolved7"}, "pinboard1", nothing, ""},
      {{"zoom14", ""}, "board14", nothing, ""},
      {{"zoom14", ""}, "bird14", badge, ""},
      {{"zoom14", ""}, "note14", "A note pinned over the others, with four figures on it.", ""},
      {{"zoom12", ""}, "cloud12", badge, ""},
      {{"zoom12", ""}, "cloudnote12", badge, ""},
      {{"zoom12", ""}, "sampler", "A note with four animals in a row.", ""},
      {{"zoom15", ""}, "bird15", badge, ""},
      {{"zoom16", "Ahit6 taproll_taken"}, "lock9", nothing, ""},
      {{"main2", ""}, "rug2", nothing, ""},
      {{"main2", "spaner_taken i10_Hit icecream_taken"}, "fridge2", nothing, ""},
      {{"zoom8", "spaner_taken i10_Hit icecream_taken", {}}, "A", nothing, ""},
      {{"zoom8", "spaner_taken i10_Hit", {}}, "bottles8", nothing, ""},
      {{"zoom8", "spaner_taken i10_Hit", {}}, "freezer8", nothing, ""},
      {{"zoom8", "spaner_taken i10_Hit", {}}, "zoom9", "", "zoom9"},
      {{"zoom8", "", {}}, "zoom15", "", "zoom15"},
      {{"zoom8", "", {}}, "zoom17", "", "zoom17"},
      {{"zoom8", "", {}}, "zoom20", "", "zoom20"},
      {{"zoom8", "", {}}, "zoom27", "", "zoom27"},
      {{"zoom8", "puzzlesolved7 scrwdriver_taken", {}}, "side8", nothing, ""},
      {{"zoom3", ""}, "sign3", nothing, ""},
      {{"zoom22", ""}, "zoom28", "", "zoom28"},
      {{"zoom22", "puzzlesolved13 puzzlesolved14 puzzlesolved15 puzzlesolved16", {}}, "zoom27", "", "zoom27"},
  };
  for (const Touch& touch : touches) {
    SCOPED_TRACE(touch.at.view + " " + touch.node);
    continueAt(kFlat, touch.at);
    game->tap(touch.node);
    if (!touch.view.empty()) {
      EXPECT_EQ(game->view(), touch.view);
      continue;
    }
    EXPECT_EQ(game->view(), touch.at.view);
    EXPECT_EQ(game->text("sayNote"), touch.said);
  }
}

// The ink filler lies whole in the dresser's open drawer, large enough to see, and leaves the small doors under it
// to a touch of their own.
TEST_F(ColourLockFlat, TheInkFillerShowsWholeInTheOpenDrawer) {
  continueAt(kFlat, {"zoom6", kToTheFridge.substr(0, kToTheFridge.find(" inkpillar_taken")) + " Ahit5", {1}});
  game->settle();
  ASSERT_TRUE(game->visible("pt1"));
  const Rect filler = game->find("pt1")->bounds();
  EXPECT_GE(filler.w, 60);
  EXPECT_FALSE(filler.overlaps(game->find("doors6")->bounds()));
  game->tap("doors6");
  EXPECT_EQ(game->text("sayNote"), "Nothing useful here.");
  game->tap("pt1");
  game->expect("inkpillar_taken");
}

// The emptied dresser drawer shuts at a touch on its front, so that the small doors under it show whole, and opens
// again, still empty.
TEST_F(ColourLockFlat, TheEmptiedDresserDrawerShutsOverItsSmallDoors) {
  continueAt(kFlat, {"zoom6", kToTheFridge.substr(0, kToTheFridge.find(" spaner_taken")) + " Ahit5", {1}});
  game->settle();
  const Rect doors = game->find("doors6")->bounds();
  ASSERT_NE(game->find("door3.mc"), nullptr);
  EXPECT_TRUE(game->find("door3.mc")->bounds().overlaps(doors)) << "the open drawer stands over the doors' top";
  game->tap("door3");
  game->settle();
  game->expect("not Ahit5");
  EXPECT_FALSE(game->find("door3.mc")->bounds().overlaps(doors));
  game->tap("doors6");
  EXPECT_EQ(game->text("sayNote"), "Nothing useful here.");
  game->tap("door3");
  game->settle();
  game->expect("Ahit5 and inkpillar_taken");
  EXPECT_FALSE(game->visible("pt1"));
}

// The wardrobe's drawer slides out at a touch, says that it is empty, and stays out.
TEST_F(ColourLockFlat, TheWardrobeDrawerOpensEmptyAndStaysOpen) {
  continueAt(kFlat, {"zoom16", ""});
  game->tap("drawer16");
  game->settle();
  EXPECT_EQ(game->text("sayNote"), "The drawer is empty.");
  game->expect("Ahit9");
  game->tap("downbtn");
  game->settle();
  EXPECT_EQ(game->view(), "main1");
  game->tap("zoom16");
  game->settle();
  game->tap("drawer16");
  EXPECT_EQ(game->text("sayNote"), "The drawer is empty.") << "and it says so again";
}

TEST_F(ColourLockFlat, AGameLeftAsTheDoorOpensEndsOnContinue) {
  continueAt(kFlat, {"main1", kToTheFridge + " key_taken i20_Hit"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

}  // namespace
// The third paper weight, let go over the end of the stand that the drawer's close-up shows, is carried into the
// stand's close-up and set in its hollow.
TEST_F(ColourLockFlat, AWeightLetGoOverTheStandBesideTheColourDrawerGoesIntoItsHollow) {
  continueAt(kFlat,
             {"zoom27", kToTheFridge + " " + kAllColourClues + " puzzlesolved13..16 Chit1 paperwait3_taken", {15}});
  ASSERT_EQ(game->view(), "zoom27");
  game->use(15, "zoom28");
  game->settle();
  EXPECT_EQ(game->view(), "zoom28");
  game->expect("i15_Hit");
}

}  // namespace quorrel
