// Level 1, the modern flat, continued from records written by hand.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kFlat = 1;
// The tour was declined, so hints are charged.
const std::string kAlone = "starttuto tutovar ";
// The tour runs.
const std::string kTouring = "starttuto ";

class ModernFlat : public SavedGame {
 protected:
  ModernFlat() { start(); }

  Json record() { return game->state()["record"]; }
};

// The flat's title leads to the store's page of the maker's games, at once; the den's title has no language button.
TEST_F(ModernFlat, TitlesShowTheButtonsOfTheirLevel) {
  const struct {
    int level;
    bool language, store;
  } cases[] = {{kFlat, true, true}, {2, true, false}, {3, false, false}};
  for (const auto& [level, language, store] : cases) {
    SCOPED_TRACE(level);
    game->open(level);
    EXPECT_EQ(game->visible("lan_btn"), language);
    EXPECT_EQ(game->visible("storebtn"), store);
  }
  game->open(kFlat);
  game->tap("storebtn");
  EXPECT_THAT(links(), testing::ElementsAre(settings.text("titles_store")));
  EXPECT_EQ(game->view(), "start");
}

TEST_F(ModernFlat, HintsMeterAndBackViewsFollowTheRecord) {
  check(
      kFlat,
      {
          {{"main1", kAlone}, "0", "scene zoom3", "11"},
          // Every hotspot before it is hidden, and the air conditioner's clue has been seen.
          {{"main1", kAlone + "magnifier_taken1 doll_taken2 coin_taken3 handle_taken1 Clue_saw2 remote_taken1"},
           "19",
           "scene zoom14",
           "16"},
          // Nothing is left in the kitchen but the front door.
          {{"main3", kAlone + "ice_taken1 key_taken1 remote_taken3 gloves_taken1 coin_taken1 paper_taken3 key_taken2"},
           "22",
           "scene zoom22",
           "123"},
          {{"zoom9", kAlone + "pan_taken1 i10_Hit"}, "3", "go-to zoom8", "112", "main3"},
          {{"zoom9", kAlone + "pan_taken1 i10_Hit ice_taken1", {11}}, "6", "item 11", "18", "main3"},
          // Hint 22 is also the way to the sofa's doll, and 14 the way to the pan.
          {{"zoom21", kAlone + "doll_taken2", {20}}, "3", "item 20", "122"},
          {{"zoom16", kAlone + "coin_taken1", {12}}, "3", "item 12", "114"},
          {{"zoom12", kAlone + "remote_taken1 i15_Hit Clue_saw2"}, "6", "text 2", "138", "main2"},
          {{"zoom11", kAlone + "remote_taken1 i15_Hit Clue_saw2"}, "6", "go-to zoom12", "171"},
          {{"zoom15", kAlone + "coin_taken3 num3_Corrected"}, "3", "way-out downbtn", "", "main1"},
          {{"zoom8", kAlone}, "0", "pointer FAnim", ""},
          {{"zoom17",
            kAlone + "pan_taken1 ice_taken1 coin_taken1 remote_taken1 Clue_saw2 coin_taken2 mug_taken1"
                     " Clue_saw3..5 coin_taken3 paper_taken3",
            {17}},
           "38",
           "item 17",
           "142"},
      });
}

TEST_F(ModernFlat, EachItemWorksOnlyOnItsOwnTarget) {
  continueAt(kFlat, {"zoom9", kAlone + "pan_taken1 ice_taken1", {10, 11}});
  game->use(11, "SAnim");
  game->expect("held 11 and not i11_Hit");
  game->use(10, "SAnim");
  game->use(11, "SAnim");
  game->expect("i10_Hit and i11_Hit and not held 10 and not held 11 and SAnim.pt1 shown");

  continueAt(kFlat, {"zoom11", kAlone + "remote_taken3", {18}});
  game->use(18, "SAnim");
  game->expect("held 18 and not i15_Hit");

  // The pot is put away while a plant drinks, and for good after the third.
  continueAt(kFlat, {"zoom14", kAlone + "mug_taken1 i16_Hit1 i16_Hit2", {16, 4}});
  game->use(16, "W3");
  game->expect("Clue_saw4 and not held 16");
  EXPECT_EQ(game->level().items(), std::vector{4});
  EXPECT_EQ(record()["inven1"], Json({true, true, 4, "i4"}));
}

TEST_F(ModernFlat, DecliningTheTourWakesTheHintButtonAtOnce) {
  game->open(kFlat, Driver::Opening::New);
  game->expect("tutorial shown and not tutorialskip shown");
  game->tap("tutorial.nobtn");
  game->expect("starttuto and tutovar and not tutorial shown and not tutorialskip shown");
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "scene zoom3");
  EXPECT_EQ(coins(), 45);
}

TEST_F(ModernFlat, AContinuedTourPointsAgainAndKeepsTheBackButtonUntilItPointsThere) {
  continueAt(kFlat, {"zoom10", kTouring});
  game->expect("tutorialskip shown");
  game->tap("hint_btn");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "zoom10");
  game->wait(1100);
  EXPECT_EQ(hintShowing(), "pointer remote");
  game->tap("remote.pt1");
  game->wait(1100);
  EXPECT_EQ(hintShowing(), "way-out downbtn");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(coins(), 50);
}

TEST_F(ModernFlat, SkippingStopsThePointerAndHidesThePuzzleHint) {
  continueAt(kFlat, {"zoom10", kTouring});
  game->tap("tutorialskip");
  game->wait(2100);
  EXPECT_EQ(hintShowing(), "none");
  game->tap("tutorialskip_mc.nobtn");
  game->wait(1100);
  EXPECT_EQ(hintShowing(), "pointer remote");

  continueAt(kFlat, {"zoom12", kTouring + "remote_taken1 i15_Hit Clue_saw2"});
  game->expect("puzhint shown");
  game->tap("tutorialskip");
  game->tap("tutorialskip_mc.yesbtn");
  game->expect("tutovar and not puzhint shown and not tutorialskip shown and not finaltut");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main2");
}

TEST_F(ModernFlat, TheTourShowsTheWholeAnswerAndNoWheelTurnsPastIt) {
  continueAt(kFlat, {"zoom12", kTouring + "remote_taken1 i15_Hit Clue_saw2"});
  game->expect("puzhint shown");
  for (const auto& [wheel, answer] : {std::pair{"N1", 4}, {"N2", 2}, {"N3", 6}}) {
    for (int tap = 0; tap < 9; ++tap) game->tap(std::string("Numlock2.") + wheel);
    game->expect(std::string("Numlock2.") + wheel + " at " + std::to_string(answer));
  }
  game->expect("not num2_Corrected");
  for (int tap = 0; tap < 2; ++tap) game->tap("Numlock2.N4");
  game->settle();
  game->expect("num2_Corrected and box.pt1 shown and not puzhint shown");
}

TEST_F(ModernFlat, AGameStoredAsTheCluePaperLandedEndsTheTourThere) {
  continueAt(kFlat, {"zoom16", kTouring + "minkhit1..3 minksolved1 paper_taken3", {17}});
  game->expect("tutovar and finaltut and FinalTut shown and not tutorialskip shown");
  game->tap("FinalTut.btclose");
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "way-out downbtn");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main3");
  EXPECT_EQ(record()["tutoend"], true);
}

// The Clue Paper is stored as taken when it lands in the strip, and the tour ends only once its slot has grown. A game
// left or cut short at any moment of that flight, and then continued, ends the tour with the paper whole in the strip.
TEST_F(ModernFlat, TheTourEndsWithTheCluePaperHoweverItsFlightIsInterrupted) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"restarted",
       [&] {
         game->restart();
         game->open(kFlat, Driver::Opening::Continue);
       }},
      {"left",
       [&] {
         game->back();
         game->tap("exit_btn");
         game->open(kFlat, Driver::Opening::Continue);
       }},
  };
  for (const auto& [how, interrupt] : ways) {
    for (int delay = 0; delay <= 960; delay += 60) {
      SCOPED_TRACE(std::string(how) + " " + std::to_string(delay) + " ms after the touch");
      continueAt(kFlat, {"zoom16", kTouring + "coin_taken1..3 minkhit1..3 minksolved1"});
      game->settle();
      const Point paper = game->find("pinkAnim.pt1")->bounds().centre();
      game->press(paper);
      game->release(paper);
      game->wait(delay);
      interrupt();
      game->settle();
      // Cut short in its flight, the paper is still in the box, to be taken again.
      if (!game->level().state.get("paper_taken3")) game->tap("pinkAnim.pt1");
      ASSERT_TRUE(game->level().holds("tutovar and finaltut and FinalTut shown and held 17")) << "in " << game->view();
      EXPECT_GT(game->level().inventory.slotOf(17)->bounds().w, 50);
    }
  }
}

// A dollar leaves the strip from its middle: no other item jumps, and the gap closes by the end.
TEST_F(ModernFlat, TheStripClosesTheGapOfAUsedItemWithoutAJump) {
  const struct {
    std::vector<int> items;
    bool scrolled;  // down by one press
    std::vector<int> still, rising, falling;
  } cases[] = {
      {{14, 13, 12, 2}, false, {14}, {12, 2}, {}},
      // Scrolled down, the strip glides back by a slot rather than show an empty one with an item held above.
      {{4, 5, 2, 14, 13, 12}, true, {12}, {}, {4, 5, 2, 14}},
  };
  for (const auto& strip : cases) {
    SCOPED_TRACE(strip.scrolled ? "scrolled" : "not scrolled");
    continueAt(kFlat, {"zoom16", kAlone + "coin_taken1..3 handle_taken1 book_taken1 magnifier_taken1", strip.items});
    if (strip.scrolled) game->tap("mcDownRight");
    const auto shownAt = [&](int item) { return game->level().inventory.slotOf(item)->bounds().centre().y; };
    std::map<int, double> before;
    for (const int item : strip.items) before[item] = shownAt(item);
    const double pitch = before[strip.items[1]] - before[strip.items[0]];

    game->press(game->level().inventory.slotOf(13)->bounds().centre());
    game->move(game->find("pinkAnim")->bounds().centre());
    game->release(game->find("pinkAnim")->bounds().centre());
    ASSERT_FALSE(game->level().inventory.holds(13));
    game->wait(16);
    for (const int item : strip.items) {
      if (item == 13) continue;
      EXPECT_NEAR(shownAt(item), before[item], pitch / 3) << "item " << item << " at once";
    }
    game->settle();
    for (const int item : strip.still) EXPECT_NEAR(shownAt(item), before[item], 0.5) << "item " << item;
    for (const int item : strip.rising) EXPECT_NEAR(shownAt(item), before[item] - pitch, 0.5) << "item " << item;
    for (const int item : strip.falling) EXPECT_NEAR(shownAt(item), before[item] + pitch, 0.5) << "item " << item;
  }
}

TEST_F(ModernFlat, AGameStoredAfterTheThirdKeyOpensTheDoorWhenContinued) {
  continueAt(kFlat, {"zoom22", kAlone + "key_taken1..3 kinkhit1..3 kinksolved1"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
}

// A lock that the tour shows solved in a hint above it still bears its own padlock, outside the tour too.
TEST_F(ModernFlat, EveryLockThatWaitsBearsThePadlockUntilItsClueIsSeen) {
  const struct {
    const char* view;
    const char* lock;
    const char* seen;
  } locks[] = {{"zoom15", "Numlock3", "Clue_saw3 Clue_saw4 Clue_saw5"}, {"zoom12", "Numlock2", "Clue_saw2"}};
  for (const auto& lock : locks) {
    const std::string mark = std::string(lock.lock) + ".waiting";
    continueAt(kFlat, {lock.view, kAlone});
    EXPECT_TRUE(game->visible(mark)) << lock.view;
    continueAt(kFlat, {lock.view, kAlone + lock.seen});
    EXPECT_FALSE(game->visible(mark)) << lock.view;
  }
}

}  // namespace
}  // namespace quorrel
