// The flat with the card door, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kFlat = 14;

// The flat in the order that its hints walk it, each step with what its lock or prop leaves set.
const std::string kMagnifier = "Clue1_Saw Clue2_Saw num1_Corrected magnifier_taken1";
const std::string kClue3 = kMagnifier + " magnifier_hit1 Clue3_Saw";
const std::string kPaper = kClue3 + " num2_Corrected cluepaper_taken1";
const std::string kOrder = kPaper + " Clue12_Saw puzzlesolved1 guitartuner_taken1 plate_taken1";
const std::string kKey = kOrder + " guitar_taken1 guitartuner_hit1 Clue4_Saw num3_Corrected key_taken1";
const std::string kFridge = kKey + " key_hit1 key_hit2 milk_taken1 plate_taken2";
const std::string kMug = kFridge + " milk_hit1 open2 milk_taken2 milk_hit2 Clue5_Saw";
const std::string kPlates = kMug + " num4_Corrected plate_taken3";
const std::string kRemote = kPlates + " Clue6_Saw Clue7_Saw Clue8_Saw num5_Corrected remote_taken1";
const std::string kWorking = kRemote + " open1 battery_taken1 battery_hit1 remote_taken2";
const std::string kBoard = kWorking + " remote_hit1 Clue9_Saw ram Clue10_Saw";
const std::string kCard = kBoard + " num6_Corrected Clue11_Saw num7_Corrected accesscard_taken1";

class CardDoor : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
};

TEST_F(CardDoor, HintsMeterAndBackViewsFollowTheRecord) {
  check(kFlat, {
                   // A new game points at the clock first, and charges its room hint under the hotspot's number.
                   {{"main1", ""}, "0", "scene zoom15", "141"},
                   // Every close-up but the board's and the inner views' walks the flat from its first clue.
                   {{"zoom20", ""}, "0", "go-to zoom2", "145", "main1"},
                   {{"zoom3", "Clue1_Saw"}, "4", "go-to zoom4", "145", "main1"},
                   {{"zoom4", "Clue1_Saw Clue2_Saw"}, "9", "text 1", "148", "main2"},
                   // The clue paper held in the strip draws its symbols too small to read: the hint has it looked at.
                   {{"zoom7", kPaper, {2}}, "24", "item 2", "148", "main3"},
                   {{"zoom9", kOrder + " guitar_taken1", {5}}, "38", "item 5", "1412"},
                   {{"zoom11", kFridge + " milk_hit1", {8}}, "52", "pointer mc", ""},
                   // The plates come before the nine buttons, and their clues before the answer.
                   {{"zoom14", kPlates, {4, 8, 10}}, "67", "item 4", "148", "main1"},
                   {{"zoom14", kPlates + " Clue6_Saw Clue7_Saw Clue8_Saw", {4, 8, 10}}, "67", "text 6", "1432"},
                   {{"zoom15", kRemote, {11}}, "72", "pointer clock", ""},
                   // The television wants the remote opened first, then the one that works.
                   {{"zoom16", kRemote + " battery_taken1", {11, 12}}, "76", "item 11", "148", "main2"},
                   {{"zoom16", kWorking, {14}}, "76", "item 14", "1434"},
                   {{"zoom17", ""}, "0", "text 7", "1434", "main3"},
                   // Once its lock is open, the safe of the kitchen sends the player on to the picture of tiles.
                   {{"zoom18", kBoard + " num6_Corrected Clue11_Saw"}, "91", "go-to zoom19", "141", "main3"},
                   {{"zoom20", kCard, {13}}, "96", "item 13", "1434"},
                   // Nothing is left to do in the kitchen but the board, which its hint passes over.
                   {{"main3", kMug + " num4_Corrected num7_Corrected"}, "62", "way-out main1", ""},
               });
}

// The kitchen safe holds the picture that the hall's tiles make. It is drawn afresh as the door swings open, and shows
// the finished picture from the first opening, not the tiles as they lie in the hall.
TEST_F(CardDoor, TheKitchenSafeShowsTheFinishedPictureAsItFirstOpens) {
  continueAt(kFlat, {"zoom18", kBoard});
  game->runScript("tap N1\ntap N1\ntap N3\ntap N3\ntap N3\ntap N3\ntap N4\ntap N4\ntap N4\ntap N4\ntap N4");
  game->settle();
  ASSERT_EQ(game->find("safe")->state(), 14);
  std::vector<int> faces;
  const std::function<void(const Clip&)> gather = [&](const Clip& clip) {
    if (clip.name().starts_with("~t")) faces.push_back(clip.state());
    for (const ClipPtr& child : clip.children()) gather(*child);
  };
  gather(*game->find("safe"));
  EXPECT_EQ(faces, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(CardDoor, TheInnerViewsSendThePlayerOutForWhatTheyLack) {
  continueAt(kFlat, {"zoom14", kRemote, {11}});
  game->examine(11);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "go-to zoom15");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(game->level().items(), std::vector{11}) << "the remote's slot is shown again";

  continueAt(kFlat, {"zoom8", kPaper + " Clue12_Saw guitar_taken1", {5}});
  game->examine(5);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "go-to zoom7");
}

// A plate turned over shows its back for a moment and then lies face up again; its clue counts once it does, and it
// can be turned as often as the player likes.
TEST_F(CardDoor, APlateTurnsBackFaceUpAndCanBeTurnedAgain) {
  continueAt(kFlat, {"zoom14", kPlates, {4, 8, 10}});
  game->examine(8);
  game->run("press plate2");
  game->run("release plate2");
  game->wait(800);
  game->expect("plate2 at 8-52 and not Clue7_Saw");
  EXPECT_FALSE(game->level().inputOn());
  game->settle();
  game->expect("plate2 at 60 and Clue7_Saw");
  game->run("press plate2");
  game->run("release plate2");
  game->wait(800);
  game->expect("plate2 at 8-52");
}

// The plates' hint points at the first plate that lies in the view, whatever has been seen of them, for nothing.
TEST_F(CardDoor, ThePlatesHintPointsAtTheFirstPlateAtEveryPress) {
  std::string withoutTheFirst = kPlates;
  withoutTheFirst.erase(withoutTheFirst.find(" plate_taken1"), 13);
  struct Case {
    Position at;
    int plate;
    const char* pointer;
  };
  for (const Case& c : {Case{{"zoom14", kPlates, {4, 8, 10}}, 8, "pointer plate1"},
                        Case{{"zoom14", kPlates + " Clue6_Saw Clue7_Saw Clue8_Saw", {4, 8, 10}}, 10, "pointer plate1"},
                        // Without the first plate, the next that lies there.
                        Case{{"zoom14", withoutTheFirst, {8, 10}}, 10, "pointer plate2"}}) {
    continueAt(kFlat, c.at);
    game->examine(c.plate);
    for (int press = 1; press <= 2; ++press) {
      game->tap("hint_btn");
      EXPECT_EQ(hintShowing(), c.pointer) << c.at.flags << ", press " << press;
    }
    EXPECT_EQ(coins(), 50);
  }
}

TEST_F(CardDoor, TheOldRemoteGoesOnceTheWorkingOneIsTaken) {
  continueAt(kFlat, {"zoom14", kRemote + " open1 battery_taken1", {11, 12}});
  game->examine(11);
  game->use(12, "remote");
  game->settle();
  EXPECT_EQ(game->level().items(), (std::vector{11, 14})) << "the remote that works goes into the strip by itself";
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), std::vector{14});

  // A game left inside the remote's view after the working one was taken starts without the old one.
  continueAt(kFlat, {"zoom14", kWorking, {11, 14}});
  EXPECT_EQ(game->level().items(), std::vector{14});
}

TEST_F(CardDoor, LocksWaitForTheirCluesAndTakeWhatTheyNoLongerNeed) {
  const auto turn = [&](const std::vector<int>& clicks) {
    for (std::size_t wheel = 0; wheel < clicks.size(); ++wheel) {
      for (int click = 0; click < clicks[wheel]; ++click) game->tap("N" + std::to_string(wheel + 1));
    }
  };
  // The study's box shows its answer without the kitchen calendar's two shapes, and stays shut.
  continueAt(kFlat, {"zoom4", "Clue2_Saw"});
  turn({2, 4, 1, 3, 5});
  game->settle();
  EXPECT_FALSE(game->level().holds("num1_Corrected"));

  // The study's safe takes the guitar as it opens.
  continueAt(kFlat, {"zoom9", kOrder + " guitar_taken1 guitartuner_hit1 Clue4_Saw", {4, 5}});
  turn({1, 4, 0, 3});
  game->settle();
  EXPECT_TRUE(game->level().holds("num3_Corrected"));
  EXPECT_EQ(game->level().items(), std::vector{4});

  // A wrong button of the order lock loses the presses made, and the next is the first again.
  continueAt(kFlat, {"zoom7", kPaper + " Clue12_Saw", {2}});
  for (const char* button : {"w2", "w4", "w3", "w2", "w4", "w1", "w1", "w3", "w2", "w4"}) game->tap(button);
  game->settle();
  EXPECT_TRUE(game->level().holds("puzzlesolved1"));
  EXPECT_TRUE(game->level().items().empty()) << "the clue paper goes once its lock is open";
}

TEST_F(CardDoor, TheHallsDoorsOpenAndShutAndOnlyTheStudyAndKitchenMakeAGameToContinue) {
  start();
  game->open(kFlat, Driver::Opening::New);
  game->tap("doorL");
  // The open door's leaf, beside the way through, shuts it.
  game->tap(Point{150, 234});
  EXPECT_EQ(game->view(), "main1");
  EXPECT_FALSE(game->level().holds("open4"));
  EXPECT_EQ(record()["open4"], false) << "a door shut again is stored shut";
  EXPECT_FALSE(record().contains("saved")) << "the hall alone makes no game to continue";
  game->tap("doorR");
  game->tap("main3");
  EXPECT_FALSE(record().contains("saved"));
  game->tap("main1");
  game->tap("doorL");
  game->tap("main2");
  EXPECT_EQ(record()["saved"], "saved");

  // A game left in the kitchen continues in the view before it.
  continueAt(kFlat, {"zoom2", "open3"});
  game->tap("downbtn");
  continueFrom(kFlat, record());
  EXPECT_EQ(game->view(), "zoom2");
}

// The way out no longer empties the record before the end: a game left on its way out escapes again.
TEST_F(CardDoor, TheRecordIsKeptUntilTheLevelIsEscaped) {
  continueAt(kFlat, {"zoom20", kCard, {13}});
  // The card is dragged by hand, so that time passes only as the test lets it.
  dragByHand(".i1", ".door");
  // The reader takes the card, the front door opens in the hall before the player's eyes, and the final animation
  // plays.
  for (int waits = 0; waits < 60 && game->view() != "finalAnimation"; ++waits) game->wait(100);
  EXPECT_EQ(game->view(), "finalAnimation");
  EXPECT_EQ(record()["saved"], "saved");

  continueFrom(kFlat, record());
  game->settle();
  EXPECT_EQ(game->view(), "cong") << "the front door opens again";
  EXPECT_EQ(record(), Json::object());
}

TEST_F(CardDoor, TheRosetteGoesOnceTheShellListsLevelOnesRewardAsClaimed) {
  continueAt(kFlat, {"main2", ""});
  EXPECT_TRUE(game->visible("rewardMark.mc"));
  continueAt(kFlat, {"main2", ""}, {{"ArrProgress_reward", {1, 14}}});
  EXPECT_FALSE(game->visible("rewardMark.mc"));
}

// The close button touched while the guitar plays its tune in its inner view is not lost: the view closes as soon
// as the tune has played, and what it gave is kept.
TEST_F(CardDoor, TheCloseButtonTouchedWhileTheGuitarPlaysClosesItOnceItHasPlayed) {
  continueAt(kFlat, {"main1", kOrder + " guitar_taken1", {3, 5}});
  game->examine(5);
  ASSERT_EQ(game->view(), "iner2");
  dragByHand("mcContainer.i1", "guitar");
  game->wait(50);
  ASSERT_FALSE(game->level().inputOn());
  tapWithoutWaiting("closeBtn");
  EXPECT_EQ(game->view(), "iner2");
  game->settle();
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(record()["guitartuner_hit1"], true);
  EXPECT_EQ(record()["Clue4_Saw"], true);
}

}  // namespace
}  // namespace quorrel
