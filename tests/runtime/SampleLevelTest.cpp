#include <filesystem>
#include <fstream>

#include "runtime/LevelRoot.h"
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kSample = 25;
const Position kAtTheLock{"zoom2", "open1 paper_taken1 clue1_saw", {1}};
const Position kAtTheDoor{"zoom3", "open1 paper_taken1 clue1_saw puzzlesolved1 key_taken1", {2}};

class SampleLevel : public SavedGame {
 protected:
  SampleLevel() { std::filesystem::copy_file(QUORREL_CONTENT_DIR "/../fixtures/Game25.lvx", folder / "Game25.lvx"); }

  Json record() { return game->state()["record"]; }
  Json stored() { return Json::parse(read(folder / bandFile(kSample)))["Game25"]; }
  Point middleOf(const char* path) { return game->find(path)->bounds().centre(); }
  void tapWithoutWaiting(const char* path) {
    const Point point = middleOf(path);
    game->press(point);
    game->release(point);
  }
};

TEST_F(SampleLevel, APickUpIsRecordedWhenItLandsAndInputIsOffUntilThen) {
  continueAt(kSample, {"zoom1", "open1"});
  tapWithoutWaiting("pt1");
  game->wait(400);
  EXPECT_FALSE(game->visible("pt1"));
  EXPECT_FALSE(game->level().inputOn());
  EXPECT_TRUE(game->level().holds("busy"));
  EXPECT_FALSE(record().contains("paper_taken1"));
  game->settle();
  EXPECT_FALSE(game->level().holds("busy"));
  EXPECT_EQ(record()["paper_taken1"], true);
  EXPECT_EQ(record()["inven1"], Json({true, true, 1, "i1"}));
  EXPECT_EQ(record()["inven30"], Json::array());
}

TEST_F(SampleLevel, OnlyAnItemThatOpensWhenPressedBearsABadge) {
  continueAt(kSample, kAtTheLock);
  EXPECT_TRUE(game->visible("i1.badge"));
  // The spent paper leaves the strip, and the key that takes its slot is only dragged.
  tap({"N1", "N3", "N3", "A.pt1"});
  EXPECT_EQ(game->level().items(), std::vector{2});
  EXPECT_TRUE(game->visible("i1"));
  EXPECT_FALSE(game->visible("i1.badge"));
}

// An item with an inner view is dragged as any other: let go over the strip it opens its view, and on the scene, where
// no rule takes it, the level says why for a moment.
TEST_F(SampleLevel, AnItemWithAnInnerViewOpensWhenTouchedAndSaysWhyWhenDropped) {
  continueAt(kSample, {"zoom3", "open1 paper_taken1", {1}});
  game->press(middleOf("i1"));
  game->move(middleOf("door"));
  game->release(middleOf("door"));
  EXPECT_EQ(game->view(), "zoom3");
  EXPECT_EQ(game->text("sayNote"), "Read the paper first.");
  game->wait(4000);
  EXPECT_FALSE(game->visible("sayNote"));
  game->examine(1);
  EXPECT_EQ(game->view(), "iner1");
}

// A lock that waits and an item let go where nothing wants it never pass in silence.
TEST_F(SampleLevel, AWaitingLockAndAnItemThatFitsNowhereSayWhy) {
  continueAt(kSample, {"zoom2", "open1 paper_taken1", {1}});
  tapWithoutWaiting("N1");
  EXPECT_TRUE(game->visible("notYet"));
  EXPECT_EQ(game->text("sayNote"), "Not yet. Its answer is still to be found.");
  EXPECT_EQ(game->find("N1")->state(), 1) << "the wheel stays where it was";
  // So does the padlock that the lock bears meanwhile.
  continueAt(kSample, {"zoom2", "open1 paper_taken1", {1}});
  tapWithoutWaiting("waiting");
  EXPECT_TRUE(game->visible("notYet"));
  EXPECT_EQ(game->text("sayNote"), "Not yet. Its answer is still to be found.");

  continueAt(kSample, {"main1", "open1 paper_taken1 clue1_saw puzzlesolved1 key_taken1", {2}});
  game->press(middleOf("i1"));
  game->move({300, 120});
  game->release({300, 120});
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(game->text("sayNote"), "That does not work here.");
  EXPECT_EQ(game->level().items(), std::vector{2});
  tapWithoutWaiting("zoom3");
  EXPECT_FALSE(game->visible("sayNote")) << "a line goes with the view it was said in";
}

// Two items that do not join in the strip go home, and the level tells how one thing is used on another: through the
// inner view where the item let go on has one, and that they do not go together where it has none.
TEST_F(SampleLevel, AnItemLetGoOnAnotherThatTakesNothingFromItSaysHowItemsAreUsed) {
  const struct {
    const char* dragged;
    const char* onto;
    const char* line;
  } cases[] = {
      {"i2", "i1", "Open it with its magnifier to use something on it."},
      {"i1", "i2", "These do not go together."},
  };
  for (const auto& [dragged, onto, line] : cases) {
    SCOPED_TRACE(dragged);
    continueAt(kSample, {"main1", "open1 paper_taken1 key_taken1", {1, 2}});
    const Point home = middleOf(dragged);
    game->press(home);
    game->move(middleOf(onto));
    game->release(middleOf(onto));
    EXPECT_EQ(game->text("sayNote"), line);
    EXPECT_EQ(game->view(), "main1") << "no inner view opens";
    game->settle();
    EXPECT_EQ(game->level().items(), (std::vector{1, 2}));
    EXPECT_EQ(middleOf(dragged), home);
  }
}

// A line goes at the next press, so that what that press does is not taken for nothing; one that the press itself calls
// for stands.
TEST_F(SampleLevel, ALineGoesAtTheNextPressUnlessThatPressSaysIt) {
  continueAt(kSample, {"zoom2", "open1 paper_taken1", {1}});
  tapWithoutWaiting("N1");
  tapWithoutWaiting("N1");
  EXPECT_EQ(game->text("sayNote"), "Not yet. Its answer is still to be found.");

  continueAt(kSample, {"zoom2", "open1 paper_taken1 clue1_saw", {1}});
  game->press(middleOf("i1"));
  game->move(middleOf("N2"));
  game->release(middleOf("N2"));
  EXPECT_EQ(game->text("sayNote"), "Read the paper first.");
  tapWithoutWaiting("N1");
  EXPECT_FALSE(game->visible("sayNote"));
  EXPECT_EQ(game->find("N1")->state(), 2) << "the wheel turned";
}

// The same line said again, in the same words and place, springs up anew, so that the touch reads as answered, and
// bears a count for as long as it stands, so that even a still picture tells each answer from the one before.
TEST_F(SampleLevel, ALineSaidAgainSpringsUpAnewAndCountsItsAnswers) {
  continueAt(kSample, {"zoom2", "open1 paper_taken1", {1}});
  Clip& note = *game->level().interface.find("sayNote");
  tapWithoutWaiting("N1");
  game->settle();
  EXPECT_DOUBLE_EQ(note.pose().scaleX, 1);
  EXPECT_FALSE(game->visible("sayNote.again")) << "said once, it bears no count";
  tapWithoutWaiting("N1");
  EXPECT_TRUE(note.visible());
  EXPECT_LT(note.pose().scaleX, 0.95) << "said again, it is seen to come again";
  game->wait(400);
  EXPECT_DOUBLE_EQ(note.pose().scaleX, 1);
  EXPECT_EQ(game->text("sayNote"), "Not yet. Its answer is still to be found.");
  EXPECT_EQ(game->text("sayNote.again.txt"), "\u00d72");
  tapWithoutWaiting("N1");
  EXPECT_EQ(game->text("sayNote.again.txt"), "\u00d73");

  // Another line, or the same one once it has gone, starts again from one.
  game->press(middleOf("i1"));
  game->move(middleOf("N2"));
  game->release(middleOf("N2"));
  ASSERT_NE(game->text("sayNote"), "Not yet. Its answer is still to be found.");
  EXPECT_FALSE(game->visible("sayNote.again"));
  tapWithoutWaiting("N1");
  EXPECT_FALSE(game->visible("sayNote.again"));
  tapWithoutWaiting("N1");
  EXPECT_TRUE(game->visible("sayNote.again"));
  game->wait(4000);
  tapWithoutWaiting("N1");
  EXPECT_FALSE(game->visible("sayNote.again"));
}

// A line of what did not fit goes as soon as something fits.
TEST_F(SampleLevel, ALineGoesWhenAnItemIsUsed) {
  // The paper is held still, as a player who found the key first would hold it.
  continueAt(kSample, {"zoom3", "open1 paper_taken1 key_taken1", {1, 2}});
  game->press(middleOf("i1"));
  game->move(middleOf("door"));
  game->release(middleOf("door"));
  EXPECT_EQ(game->text("sayNote"), "Read the paper first.");
  game->press(middleOf("i2"));
  game->move(middleOf("door"));
  game->release(middleOf("door"));
  EXPECT_TRUE(game->level().holds("key_hit1"));
  EXPECT_EQ(game->view(), "zoom3");
  EXPECT_FALSE(game->visible("sayNote"));
}

// Let go over the way into the close-up that wants it, the key is carried in and turned there: whether the door takes
// it is asked there, since the room holds only a copy of the door.
TEST_F(SampleLevel, AnItemLetGoOverTheWayIntoWhereItIsWantedIsUsedThere) {
  continueAt(kSample, {"main1", "open1 paper_taken1 clue1_saw puzzlesolved1 key_taken1", {2}});
  game->press(middleOf("i1"));
  game->move(middleOf("zoom3"));
  game->release(middleOf("zoom3"));
  EXPECT_EQ(game->view(), "zoom3");
  EXPECT_TRUE(game->level().holds("key_hit1"));
  EXPECT_TRUE(game->level().items().empty());
  game->settle();
  EXPECT_EQ(game->view(), "cong") << "the door opened";
}

// What a room shows of a close-up's object takes no touch of its own: a tap on it leads into that close-up, as the way
// in does, but not once the close-up is hidden.
TEST_F(SampleLevel, ATapOnWhatARoomShowsOfACloseUpsObjectLeadsThere) {
  const auto tapAt = [&](Point point) {
    game->press(point);
    game->release(point);
    game->settle();
  };
  continueAt(kSample, {"main1", "open1"});
  const Point dresser = middleOf("zoom2") + Point{0, 40}, wall{400, 120};
  ASSERT_FALSE(game->find("zoom2")->bounds().contains(dresser));
  tapAt(wall);
  EXPECT_EQ(game->view(), "main1");
  tapAt(dresser);
  EXPECT_EQ(game->view(), "zoom2");

  continueAt(kSample, {"main1", "open1 paper_taken1 clue1_saw puzzlesolved1 key_taken1", {2}});
  tapAt(dresser);
  EXPECT_EQ(game->view(), "main1");
}

// An item's name shows while the pointer rests on its slot, not as it lands, and never over another view.
TEST_F(SampleLevel, TheNameOfAnItemShowsWhileThePointerIsOnItsSlot) {
  continueAt(kSample, {"zoom1", "open1"});
  game->tap("pt1");
  game->wait(1000);
  EXPECT_FALSE(game->visible("itemName"));
  game->move(middleOf("i1"));
  EXPECT_EQ(game->text("itemName.txtObject"), "paper");
  game->move({360, 240});
  EXPECT_FALSE(game->visible("itemName"));
  game->move(middleOf("i1"));
  game->tap("downbtn");
  EXPECT_FALSE(game->visible("itemName"));
}

// The strip may be scrolled down over its empty slots; an item picked up then brings its slot back into sight.
TEST_F(SampleLevel, AnItemPickedUpWithTheStripScrolledToItsEndLandsInSight) {
  continueAt(kSample, {"zoom1", "open1"});
  for (int press = 0; press < 20; ++press) game->tap("mcDownRight");
  game->tap("pt1");
  ASSERT_TRUE(game->level().inventory.holds(1));
  EXPECT_EQ(game->level().inventory.sideOf(*game->level().slotOf(1)), 0);
}

// The strip scrolled down past the items held: as one of them is used up, it glides back until the others are in sight.
TEST_F(SampleLevel, TheStripGlidesBackOverTheItemsLeftAsOneIsUsedUp) {
  continueAt(kSample, {"zoom2", "open1 paper_taken1 key_taken1", {1, 2}});
  for (int press = 0; press < 20; ++press) game->tap("mcDownRight");
  Inventory& strip = game->level().inventory;
  ASSERT_NE(strip.sideOf(*game->level().slotOf(1)), 0);
  strip.remove(2);
  game->settle();
  EXPECT_EQ(strip.sideOf(*game->level().slotOf(1)), 0);
}

TEST_F(SampleLevel, ARecordOfNonsenseStartsInTheFirstViewWithWhatIsSoundOfIt) {
  continueFrom(kSample, Json::parse(R"({"saved": "saved", "labelname": "cong", "timeCount": "long", "open1": [],
      "inven1": [true, true, 99, "i99"], "inven2": [true, true, 2, "i2"], "inven3": [true, true, 2, "i2"],
      "inven4": [true], "Dummy": 7})"));
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(game->level().items(), std::vector{2});
  EXPECT_EQ(record()["Dummy"], 7);
}

TEST_F(SampleLevel, ADraggedItemGoesHomeWhenThePointerOrTheAppLeaves) {
  continueAt(kSample, kAtTheDoor);
  const Point home = middleOf("i1");
  const std::function<void()> ways[] = {[&] { game->stage().pointerLeft(); }, [&] { game->background(); }};
  for (const auto& leave : ways) {
    game->press(home);
    game->move({360, 240});
    ASSERT_NE(middleOf("i1"), home);
    leave();
    EXPECT_EQ(middleOf("i1"), home);
    game->foreground();
    game->release({360, 240});
    EXPECT_FALSE(game->level().holds("key_hit1"));
  }
}

TEST_F(SampleLevel, AnExaminedItemIsBackInItsSlotWhenAHintLeadsAway) {
  continueAt(kSample, {"main1", "open1 paper_taken1", {1}});
  game->examine(1);
  EXPECT_FALSE(game->level().slotOf(1)->inputEnabled()) << "it is out of the strip";
  EXPECT_EQ(record()["labelname"], "main1");
  game->tap("hint_btn");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_TRUE(game->visible("i1") && game->level().slotOf(1)->inputEnabled());
}

TEST_F(SampleLevel, LeavingBeforeALockOpensLosesNothingAndTakesNoMoreCoins) {
  continueAt(kSample, kAtTheLock);
  tap({"N1", "N3"});
  tapWithoutWaiting("N3");
  EXPECT_FALSE(game->visible("skip"));
  game->tap("downbtn");
  game->tap("zoom2");
  game->expect("A at a2 and A.pt1 shown and not held 1");
}

// Before its clue is read the lock stays as it is, and a touch on it shows a padlock for a moment, whatever its wheels
// show: a lock that turned before its clue would say so only on meeting its answer.
TEST_F(SampleLevel, ALockThatWaitsForItsClueAnswersWithAPadlock) {
  continueAt(kSample, {"zoom2", "open1 paper_taken1", {1}});
  tapWithoutWaiting("lock.N1");
  EXPECT_TRUE(game->level().holds("notYet shown and lock.N1 at 1"));
  game->wait(1000);
  EXPECT_FALSE(game->level().holds("notYet shown"));
  continueAt(kSample, kAtTheLock);
  tapWithoutWaiting("lock.N1");
  EXPECT_TRUE(game->level().holds("not notYet shown"));
}

TEST_F(SampleLevel, TheNoteOfAWheelAtItsEndGoesAtThePressOfAnother) {
  continueAt(kSample, kAtTheLock);
  tap({"N1", "N1"});
  EXPECT_FALSE(game->visible("resetNote"));
  game->tap("N1");
  EXPECT_TRUE(game->visible("resetNote"));
  game->tap("N2");
  EXPECT_FALSE(game->visible("resetNote"));
}

// The stop shows only where a press has met it: before then it would read as a stray mark on the wheel.
TEST_F(SampleLevel, AWheelShowsItsStopOnceAPressMeetsItUntilTheLockStartsOverOrOpens) {
  continueAt(kSample, kAtTheLock);
  tap({"N3", "N3"});
  game->expect("lock.N3 at 3");
  EXPECT_FALSE(game->visible("N3.stop"));
  game->tap("N3");
  EXPECT_TRUE(game->visible("N3.stop"));
  EXPECT_FALSE(game->visible("N2.stop"));
  // Starting over takes it away with the wheels' travel.
  game->tap("downbtn");
  game->tap("zoom2");
  tap({"N3", "N3"});
  EXPECT_FALSE(game->visible("N3.stop"));
  game->tap("N3");
  game->tap("N1");
  game->expect("puzzlesolved1 and lock.N3 at 3");
  EXPECT_TRUE(game->visible("N3"));
  EXPECT_FALSE(game->visible("N3.stop"));
  // The room's copy of the lock never shows it.
  game->tap("downbtn");
  game->expect("view main1");
  Clip* copy = game->level().find("~N3.~stop");
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->visible());
}

TEST_F(SampleLevel, HintsFollowTheRows) {
  check(kSample, {{{"main1", ""}, "0", "scene zoom1", "251"},
                  {{"main1", "paper_taken1", {1}}, "25", "scene zoom2", "252"},
                  {{"zoom1", ""}, "0", "pointer box", "", "main1"},
                  {{"zoom2", ""}, "0", "go-to zoom1", "251"},
                  {{"zoom2", "paper_taken1", {1}}, "25", "item 1", "252"},
                  {{"zoom2", "paper_taken1", {}}, "25", "none"},
                  {kAtTheLock, "50", "text 1", "254"},
                  {{"zoom2", "puzzlesolved1 key_taken1"}, "25", "way-out downbtn"}});
}

TEST_F(SampleLevel, AHintIsPaidOnceAndItsHandAlwaysStartsAtTheItem) {
  continueAt(kSample, kAtTheDoor);
  for (int press = 0; press < 2; ++press) {
    tapWithoutWaiting("hint_btn");
    EXPECT_EQ(game->find("Hand_Mc")->position(), middleOf("i1"));
    EXPECT_EQ(game->level().inputOn(), press == 1);
    game->settle();
  }
  EXPECT_EQ(coins(), 45);
}

TEST_F(SampleLevel, TheClockCountsNeitherThePauseNorTheBackgroundAndNeverRunsTwice) {
  continueAt(kSample, kAtTheDoor);
  game->tap("pausebut");
  game->background();
  game->foreground();
  game->shell().level()->resume();
  game->wait(5000);
  EXPECT_EQ(game->text("timeText"), "01:30");

  continueAt(kSample, kAtTheDoor);
  game->shell().level()->pause();
  game->shell().level()->resume();
  game->shell().level()->resume();
  game->wait(10'500);
  EXPECT_EQ(game->text("timeText"), "01:40");
}

TEST_F(SampleLevel, AGameLeftInItsEndingEndsWhenContinuedAndEmptiesTheRecord) {
  continueAt(kSample, {"zoom3", kAtTheDoor.flags + " key_hit1"});
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(game->shell().level()->score(), "12111");
  EXPECT_EQ(stored(), Json::object());
}

// The exit opens before the player's eyes, also where the key was turned in the game before and never seen waiting.
TEST_F(SampleLevel, TheExitIsSeenToOpenInAGameContinued) {
  game.reset();
  std::ofstream(folder / bandFile(kSample))
      << Json{{levelKey(kSample), recordOf({"zoom3", kAtTheDoor.flags + " key_hit1", kAtTheDoor.items})}};
  start();
  game->open(kSample, Driver::Opening::Title);
  tapWithoutWaiting("continuebtn");
  bool opening = false;
  for (int waits = 0; waits < 200 && game->view() != "cong"; ++waits) {
    game->wait(20);
    opening = opening || game->level().holds("view zoom3 and door at 2-29");
  }
  EXPECT_TRUE(opening);
  EXPECT_EQ(game->view(), "cong");
}

}  // namespace
}  // namespace quorrel
