/*
 * Plays level 25 inside the whole game to check how the level and the shell around it share the
 * clock, the music, the language, the back key and the stored record. SetUp puts the level file in
 * the folder and launches; playInto then starts a new game and enters a view, while openChooser
 * opens the level with the language panel over it. Results are read from the running level, from
 * the screen and from files on disk.
 */
#include <filesystem>

#include "levelflow/RunningLevel.h"
#include "runtime/LevelRoot.h"
#include "support/ReturningPlayer.h"

namespace quorrel {
namespace {

struct HostedLevelTest : ReturningPlayer {
  static constexpr int kLevel = 25;

  void SetUp() override {
    // Without adverts the level opens at once instead of waiting behind one.
    settings.set("script.adverts", "unsupported");
    std::filesystem::copy_file(QUORREL_CONTENT_DIR "/../fixtures/Game25.lvx", folder / "Game25.lvx");
    // In spite of the name, true goes with music on: gamebg1 plays after Continue.
    launch({{"Bgsoundoff", true}});
  }

  void playInto(const char* view) {
    game->open(kLevel, Driver::Opening::New);
    game->tap(view);
  }
  void openChooser() {
    game->open(kLevel);
    game->tap("lan_btn");
  }

  int secondsPlayed() { return game->shell().level()->record()->value("timeCount", 0); }
  bool levelShown() { return game->shell().level()->clip()->shown(); }
};

TEST_F(HostedLevelTest, TheBackgroundStoresTheLevelAndHoldsItsClockUntilContinue) {
  playInto("zoom1");
  game->background();
  const int seconds = secondsPlayed();
  EXPECT_EQ(Json::parse(read(folder / "File1to50.conf"))["Game25"]["labelname"], "zoom1");
  game->foreground();
  game->wait(5000);
  EXPECT_EQ(secondsPlayed(), seconds);
  EXPECT_EQ(game->recording().music, "");

  game->tap("popupMc.continu");
  game->wait(2500);
  EXPECT_EQ(secondsPlayed(), seconds + 2);
  EXPECT_EQ(game->recording().music, "gamebg1");
}

// A process that dies in play never reaches the background: its record must already be on disk by then.
TEST_F(HostedLevelTest, APlayedGameReachesItsBandWithinSecondsWithoutLeaving) {
  // Reads the disk, not the running level. Game25 must already be in the file, since value throws
  // on the null that a missing key gives.
  const auto stored = [this] { return Json::parse(read(folder / "File1to50.conf"))["Game25"].value("labelname", ""); };
  playInto("zoom1");
  EXPECT_NE(stored(), "zoom1");
  game->wait(RunningLevel::kCheckpointInterval);
  EXPECT_EQ(stored(), "zoom1");

  // Standing still only moves the clock, which is not worth a write.
  std::filesystem::remove(folder / "File1to50.conf");
  // With the file removed, a write would bring it back, so its absence after three intervals shows
  // that none took place.
  game->wait(3 * RunningLevel::kCheckpointInterval);
  EXPECT_FALSE(std::filesystem::exists(folder / "File1to50.conf"));
}

TEST_F(HostedLevelTest, BothButtonsOfTheChooserBringTheLevelBack) {
  for (const char* button : {"mcClose", "Titlecontinue5"}) {
    openChooser();
    EXPECT_FALSE(levelShown());
    tap({"l5", button});
    EXPECT_EQ(screen(), Screen::LevelPage);
    EXPECT_TRUE(levelShown());
  }
  EXPECT_EQ(game->stage().language(), "german");
  EXPECT_EQ(saved()["LangEnter"], true);
}

TEST_F(HostedLevelTest, ALanguageChosenInTheLevelSpeaksThereAtOnceAndAfterARestart) {
  openChooser();
  tap({"l13", "Titlecontinue5"});
  EXPECT_EQ(game->text("playbtn"), "Играть");
  game->tap("playbtn");
  EXPECT_EQ(game->text("backbtn"), "Играть");
  relaunch();
  game->open(kLevel);
  EXPECT_EQ(game->text("playbtn"), "Играть");
  // The number of the chosen button, l13, is stored as text.
  EXPECT_EQ(saved()["str3"], "13");
}

TEST_F(HostedLevelTest, TheExitPanelLeavesTheLevelAndTakesAnOpenChooserAlong) {
  playInto("zoom1");
  game->back();
  game->tap("exit_btn");
  openChooser();
  game->back();
  EXPECT_EQ(game->text("skipp"), "Leave this level?");
  game->tap("exit_btn");
  EXPECT_EQ(screen(), Screen::Catalogue);
  EXPECT_FALSE(game->platform().application->exitRequested());
  EXPECT_FALSE(game->visible("languagePanel"));
  relaunch();
  // The second visit went no further than the chooser, so Continue still finds the place stored by
  // the first.
  game->open(kLevel, Driver::Opening::Continue);
  EXPECT_EQ(game->view(), "zoom1");
}

TEST_F(HostedLevelTest, TheBackKeyClosesAnOpenTextHintBeforeItOffersToLeave) {
  playInto("zoom1");
  game->tap("box");
  game->tap("box.pt1");
  game->examine(1);
  game->tap("closeBtn");
  game->tap("downbtn");
  game->tap("zoom2");
  game->tap("hint_btn");
  // ASSERT, since without an open hint the first press of the back key would already ask about
  // leaving.
  ASSERT_TRUE(game->visible("mcHintContainer"));
  game->back();
  EXPECT_FALSE(game->visible("mcHintContainer"));
  EXPECT_FALSE(game->visible("skipp"));
  EXPECT_EQ(game->view(), "zoom2");
  game->back();
  EXPECT_EQ(game->text("skipp"), "Leave this level?");
  game->back();
  EXPECT_FALSE(game->visible("skipp"));
  EXPECT_EQ(game->view(), "zoom2");
}

}  // namespace
}  // namespace quorrel
