// The family kitchen, continued from records written by hand for points along the way.
#include <set>

#include "support/SavedGame.h"

namespace quorrel {

constexpr int kKitchen = 7;

// The flags of the whole chain of steps that the kitchen's hints walk, up to the suitcase.
const std::string kChainDone =
    "envelope_taken clue2_saw key_taken clue1_saw atm_taken fork_taken noodles_taken spoon_Seen pot_taken clue3_saw "
    "mobile_taken salted_taken Fhit2 paper_taken clue5_saw rod_taken fruit_Bowl clue6_saw book_taken S1_taken "
    "S2_taken S3_taken S4_taken i16_Hit sky_taken orange_taken green_taken yellow_taken C1_Move C2_Move C3_Move "
    "ball_taken2 bowl_taken atta_taken scissor_taken jug_taken knife_taken poori_taken dosa_taken atta1_taken "
    "floor_taken clue13_saw tool_taken head_taken suit_taken";

// Every milestone that counts: slot 20 (the fridge's key) is marked so that it never does.
const std::string kMilestones =
    "S2_taken fruit_Bowl envelope_taken password_Typed pizza_taken S1_taken atta_taken jug_taken scissor_taken "
    "poori_taken dosa_taken rod_taken ball_taken2 suit_taken puzzlesolved2 S3_taken orange_taken Fhit2 paper_taken "
    "green_taken knife_taken mobile_taken book_taken sky_taken S4_taken fork_taken salted_taken yellow_taken "
    "bowl_taken atm_taken pot_taken tool_taken head_taken num2_Corrected noodles_taken";

class FamilyKitchen : public SavedGame {};

TEST_F(FamilyKitchen, HintsFollowTheRowsAndChargeTheirOwnIds) {
  check(kKitchen,
        {
            {{"main1", ""}, "0", "scene zoom15", "71"},
            // Step 1 of the chain has an id of its own in each close-up that walks it.
            {{"zoom1", ""}, "0", "go-to zoom34", "71"},
            {{"zoom3", ""}, "0", "go-to zoom34", "77"},
            {{"zoom18", "S1_taken", {13}}, "2", "item 13", "762"},
            {{"zoom19", "S1_taken S2_taken S3_taken S4_taken i13_Hit", {14, 15, 16}}, "10", "go-to zoom18", "775"},
            {{"zoom31", "sky_taken", {20}}, "5", "item 20", "7123"},
            {{"zoom33", kChainDone, {34}}, "81", "item 34", "7147"},
            {{"zoom32", kChainDone + " clue7_saw atm_Seen on_Move password_Typed pizza_taken", {1}},
             "83",
             "item 1",
             "7149"},
            {{"zoom35", "puzzlesolved1 puzanim puzanim3", {}}, "0", "pointer pt1", "", "main1"},
            // What an open door holds comes before a shut one.
            {{"zoom8", "Fhit1"}, "0", "pointer pt1", ""},
        });
}

// A wheel lock whose clue is still to be found says where it is, each in words of its own, and never the common line.
TEST_F(FamilyKitchen, EachWheelLockThatWaitsSaysWhatItWaitsFor) {
  std::set<std::string> lines;
  for (const int lock : {1, 3, 6, 7, 11, 13, 19, 22, 30}) {
    const std::string view = "zoom" + std::to_string(lock);
    SCOPED_TRACE(view);
    continueAt(kKitchen, {view, ""});
    const std::string wheel = "lock" + std::to_string(lock) + ".N1";
    game->tap(wheel);
    game->expect("sayNote shown");
    const std::string line = game->text("sayNote");
    EXPECT_NE(line, "Not yet. Something else must come first.");
    EXPECT_TRUE(lines.insert(line).second) << line;
    EXPECT_EQ(game->find(wheel)->state(), 1) << "the wheel waits with its lock";
  }
}

TEST_F(FamilyKitchen, TheMeterReadsWithTwoPointSevenUntilARoomIsEnteredAndNeverCountsTheFridgeKey) {
  continueAt(kKitchen, {"zoom12", "S2_taken key_taken"});
  EXPECT_EQ(meter(), "2");
  game->tap("downbtn");
  EXPECT_EQ(meter(), "3");
  continueAt(kKitchen, {"zoom12", kMilestones});
  EXPECT_EQ(meter(), "89");
  continueAt(kKitchen, {"main2", kMilestones});
  EXPECT_EQ(meter(), "99");
}

TEST_F(FamilyKitchen, TheSuitcaseAsksItsThreeCodesInTurnAndWaitsForTheClueOfEach) {
  const Position suitcase{"zoom35", "puzzlesolved1 puzanim puzanim3 suit_taken suit_Move book_Move", {34, 12, 3}};
  continueAt(kKitchen, suitcase);
  game->examine(34);
  for (const char key : std::string("40712")) game->tap(std::string("pad1.b") + key);
  game->tap("pad1.ok");
  game->expect("password_Typed3 and not held 12");
  // Until the card has been looked at, its keys type nothing, whatever they would have typed.
  game->tap("pad2.b2");
  EXPECT_EQ(game->text("pad2.display"), "");
  game->expect("sayNote shown");

  continueAt(kKitchen, {suitcase.view, suitcase.flags + " password_Typed3 atm_Seen", {34, 3}});
  game->examine(34);
  // The card's number fills its field, and the ninth key goes into the PIN's.
  for (const char key : std::string("270519643")) game->tap(std::string("pad2.b") + key);
  EXPECT_EQ(game->text("pad2.display"), "27051964  3");
  for (const char key : std::string("8511")) game->tap(std::string("pad2.b") + key);
  EXPECT_EQ(game->text("pad2.display"), "27051964  3851") << "once both fields are full, keys do nothing";
  game->tap("pad2.ok");
  game->expect("password_Typed1");
}

TEST_F(FamilyKitchen, TheBowlsPromisedHintForTheAttaIsGivenInTheViewItClosesTo) {
  continueAt(kKitchen, {"zoom18",
                        "S1_taken i13_Hit S2_taken i14_Hit S3_taken i15_Hit S4_taken i16_Hit bowl_taken "
                        "atta_taken scissor_taken",
                        {27, 25, 28}});
  game->examine(27);
  game->tap("hint_btn");
  game->settle();
  EXPECT_EQ(hintShowing(), "way-out closeBtn") << "the bowl asks for the Atta's flour, still in its packet";
  game->tap("closeBtn");
  game->settle();
  EXPECT_EQ(game->view(), "zoom18");
  EXPECT_EQ(hintShowing(), "item 25");
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"7173"}));
}

TEST_F(FamilyKitchen, AGameLeftAsTheFrontDoorOpensOpensItAgainAndEnds) {
  continueAt(kKitchen, {"zoom33", kChainDone + " password_Typed pizza_taken puzzlesolved2 i35_Hit"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(game->state()["record"], Json::object());
}

TEST_F(FamilyKitchen, ASkippedBoardLeadsToTheSuitcaseAndHidesItsWayInUntilTheBoardIsSeenAgain) {
  continueAt(kKitchen, {"zoom31", "Chit1 Chit2 Chit3 Chit4"});
  tap({"skip", "btnConfirm"});
  game->settle();
  EXPECT_EQ(game->view(), "zoom35");
  game->tap("downbtn");
  game->expect("puzzlesolved1 and skipee and not zoom35 shown");
  game->tap("zoom31");
  game->settle();
  EXPECT_EQ(game->view(), "zoom35");
  game->tap("downbtn");
  game->expect("zoom35 shown");
}

// In a row of drawers, each close-up shows its neighbours, and a touch on one opens it in its own close-up, until it
// has been emptied.
TEST_F(FamilyKitchen, ADrawerBesideTheOneLookedAtOpensInItsOwnCloseUp) {
  continueAt(kKitchen, {"zoom24", ""});
  game->tap("next25");
  game->settle();
  EXPECT_EQ(game->view(), "zoom25");
  game->tap("drawer25.pt1");
  game->expect("jug_taken");
  continueAt(kKitchen, {"zoom24", "jug_taken"});
  game->expect("not next25 shown and next14 shown");
  continueAt(kKitchen, {"zoom21", ""});
  game->tap("next9");
  game->settle();
  EXPECT_EQ(game->view(), "zoom9");
  game->expect("D111_Move");
}

// What a close-up shows that a player would try answers there: shut, empty, or what it waits for.
TEST_F(FamilyKitchen, WhatACloseUpShowsAnswersATouch) {
  struct Case {
    Position at;
    std::string target;
    std::string line;
  };
  const std::vector<Case> cases{
      {{"zoom29", ""}, "doors", "Only plates and pots in there."},
      {{"zoom21", ""}, "doors", "Only plates and pots in there."},
      {{"main3", ""}, "sinkdoors3", "Only plates and pots in there."},
      {{"zoom8", ""}, "vase8", "A painted vase. Nothing is inside."},
      {{"zoom16", ""}, "plant16", "A potted fern. Nothing hides in its soil."},
      {{"zoom29", "rod_taken"}, "lockerdone", "There is nothing more in it."},
      {{"zoom28", "scissor_taken"}, "drawerdone", "There is nothing more in it."},
      {{"zoom27", "poori_taken"}, "boxdone", "There is nothing more in it."},
      {{"zoom32", ""}, "drawer32", "The drawer is locked. It opens once the round board on top holds its pizza."},
      {{"zoom2", "i2_Hit"}, "bottles", "Cold drinks. Nothing is hidden among them."},
      {{"zoom20", ""}, "sofa20", "A soft sofa and its cushions. Nothing is hidden here."},
      {{"main2", ""}, "sofa2", "A soft sofa and its cushions. Nothing is hidden here."},
      {{"zoom15", ""}, "latch15", "The latch is painted shut. The window stays closed."},
      {{"zoom15", ""}, "window15", "The latch is painted shut. The window stays closed."},
      {{"zoom15", ""}, "tieback15", "A heavy curtain, tied back. Nothing hides in its folds."},
      {{"zoom13", ""}, "plant13", "A potted fern. Nothing hides in its soil."},
      {{"zoom8", ""}, "plant8", "A potted fern. Nothing hides in its soil."},
      {{"zoom11", ""}, "label11", "The locker's label is blank."},
      {{"zoom11", ""}, "handle11", "The locker is locked. Its four wheels open it."},
      {{"zoom2", "i2_Hit"}, "freezer2", "The freezer holds only ice."},
      {{"zoom19", "num7_Corrected"}, "vase19", "A painted vase. Nothing is inside."},
      {{"zoom19", "num7_Corrected"}, "plate19", "A painted plate. Nothing is behind it."},
      {{"zoom19", "num7_Corrected"}, "cup19", "A prize cup for the best cake. Nothing is hidden in it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    continueAt(kKitchen, c.at);
    game->tap(c.target);
    game->expect("sayNote shown");
    EXPECT_EQ(game->text("sayNote"), c.line);
  }
  // The bowl with its flour and water asks for something to mix them with.
  continueAt(kKitchen, {"main1", "bowl_taken atta1_taken i31_Hit i26_Hit", {27}});
  game->examine(27);
  game->tap("bowl11");
  game->expect("sayNote shown");
  EXPECT_EQ(game->text("sayNote"), "Flour and water. Now mix them with something flat.");
}

// A touch in the middle of what is drawn reaches it, and nothing beside it lies over it: each wheel of the glass
// cabinet's lock turns, the cup behind the glass answers above them, and the sweet on the red cushion is taken.
TEST_F(FamilyKitchen, ATouchInTheMiddleOfAWheelOrTheSweetReachesIt) {
  continueAt(kKitchen, {"zoom19", "i13_Hit i14_Hit i15_Hit i16_Hit"});
  for (const std::string wheel : {"lock19.N1", "lock19.N2", "lock19.N3", "lock19.N4"}) {
    SCOPED_TRACE(wheel);
    const int before = game->find(wheel)->state();
    game->tap(game->find(wheel)->bounds().centre());
    EXPECT_NE(game->find(wheel)->state(), before);
    EXPECT_FALSE(game->visible("sayNote"));
  }
  game->tap(game->find("trophy19")->bounds().centre());
  game->expect("sayNote shown");
  EXPECT_EQ(game->text("sayNote"), "A prize cup for the best cake. Nothing is hidden in it.");

  continueAt(kKitchen, {"zoom20", "pillow_Move"});
  game->tap(game->find("cushion20.pt1")->bounds().centre());
  game->expect("green_taken");
}

// A box, a locker, a safe or a straw seen whole beside what is looked at leads into its own close-up.
TEST_F(FamilyKitchen, ANeighbourSeenWholeLeadsIntoItsOwnCloseUp) {
  const std::vector<std::pair<std::string, std::string>> cases{{"zoom2", "zoom4"},   {"zoom27", "zoom28"},
                                                               {"zoom27", "zoom11"}, {"zoom29", "zoom11"},
                                                               {"zoom26", "zoom30"}, {"zoom10", "zoom16"}};
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(from + " to " + to);
    continueAt(kKitchen, {from, ""});
    game->tap(to);
    game->settle();
    EXPECT_EQ(game->view(), to);
  }
}

// The board's celebration lies over it, but only its solving opens that: a touch on the empty board stays where it is.
TEST_F(FamilyKitchen, ATouchOnTheEmptyBoardOpensNoCelebration) {
  continueAt(kKitchen, {"zoom31", ""});
  game->tap(game->find("A")->bounds().centre());
  EXPECT_EQ(game->view(), "zoom31");
  game->expect("not puzanim");
}

// The pizza's door keeps shut, with a line, until its code is typed; then it opens and shuts as the envelope's does.
TEST_F(FamilyKitchen, ThePizzaDoorOpensOnceItsCodeIsTypedAndShutsAgain) {
  continueAt(kKitchen, {"zoom34", "envelope_taken D20_Move"});
  game->tap("box2");
  game->expect("not D1_Move and box2 at a1 and sayNote shown");

  continueAt(kKitchen, {"zoom34", "envelope_taken D20_Move password_Typed suit_taken", {34}});
  game->tap("box2");
  game->expect("D1_Move and box2.pt1 shown");
  EXPECT_TRUE(game->level().items().empty()) << "the typed suitcase is put away";
  game->tap("box2.mc");
  game->expect("not D1_Move and box2 at a1 and not box2.pt1 shown");
  EXPECT_EQ(game->state()["record"]["D1_Move"], false);
  game->tap("box2");
  game->tap("box2.pt1");
  EXPECT_EQ(game->level().items(), std::vector{1});
}

// The awake board is pointed at for nothing at every press. Solved and celebrated, it stands still when seen again,
// and the kitchen's hint leads to the cupboard that it opened.
TEST_F(FamilyKitchen, TheBoardIsPointedAtFreelyAndStandsStillOnceItsCupboardIsOpen) {
  continueAt(kKitchen, {"zoom31", "Chit1..4"});
  for (int press = 1; press <= 2; ++press) {
    game->tap("hint_btn");
    EXPECT_EQ(hintShowing(), "pointer rings") << "press " << press;
  }
  EXPECT_EQ(coins(), 50);

  const std::string beforeTheSuitcase = kChainDone.substr(0, kChainDone.rfind(' '));
  continueAt(kKitchen, {"main1", beforeTheSuitcase + " Chit1..4 puzzlesolved1 puzanim puzanim1"});
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "scene zoom35");
  game->tap("zoom31");
  game->wait(3000);
  EXPECT_EQ(game->view(), "puzz");
  game->expect("solvedanim at 63");
  EXPECT_TRUE(game->level().inputOn());
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main1");
}

// The cupboard that the board opened stays a way in once its suitcase is taken, and charges nothing when entered.
TEST_F(FamilyKitchen, TheBoardsCupboardStaysAWayInAndListsNoHint) {
  continueAt(kKitchen, {"main1", "puzzlesolved1 puzanim puzanim1 puzanim3 suit_taken", {34}});
  game->tap("zoom35");
  EXPECT_EQ(game->view(), "zoom35");
  EXPECT_EQ(game->state()["progress"].value("SarrShownHint", Json::array()), Json::array());
}

}  // namespace quorrel
