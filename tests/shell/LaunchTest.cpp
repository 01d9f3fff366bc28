/*
 * Takes the game through its launch, screen by screen, to check the order and times of the steps,
 * what is saved on the way, and what damaged files, silent services or a trip to the background do
 * to it. Tests that need a moment within the launch begin it with install or start and stop at a
 * screen with awaitScreen; others let launch or relaunch run it through.
 */
#include <filesystem>

#include "support/ReturningPlayer.h"
#include "ui/ShellContext.h"

namespace quorrel {
namespace {

struct LaunchTest : ReturningPlayer {
  // Starts on whatever lies in the folder, so a test can leave it empty for a first run or put a
  // file there beforehand.
  void install(const std::string& content = QUORREL_CONTENT_DIR) {
    game.emplace(DriverOptions{folder.path(), content, settings});
  }

  void awaitScreen(Screen wanted) {
    // Steps of 1 are needed to catch short screens: GameServices is reached at 101 and StoreLink
    // already at 102.
    for (int waited = 0; waited < 10000 && screen() != wanted; ++waited) game->wait(1);
    ASSERT_EQ(screen(), wanted);
  }

  bool quitting() { return game->platform().application->exitRequested(); }
};

TEST_F(LaunchTest, TheFirstRunAsksForALanguageAndTheNextDoesNot) {
  install();
  awaitScreen(Screen::Language);
  EXPECT_EQ(game->recording().music, "bgm");
  // A run that is killed here must not come back poor or silent.
  EXPECT_EQ(saved()["tcoin"], 50);
  EXPECT_EQ(saved()["Bgsoundoff"], true);
  EXPECT_EQ(saved()["effectsoundoff"], true);

  game->tap("Titlecontinue");
  EXPECT_EQ(screen(), Screen::Catalogue);
  EXPECT_FALSE(game->visible("lang_btn"));
  // Continuing without picking a language stores no str3, and the next run still does not ask.
  EXPECT_FALSE(saved().contains("str3"));
  relaunch();
  EXPECT_EQ(saved()["SessionNumber"], 3);
  EXPECT_EQ(game->text("VerTxt"), "v1.0-(64)");
}

TEST_F(LaunchTest, TheStepsKeepTheirTimesWhateverTheServicesDo) {
  for (const char* service : {"adverts", "consent", "games", "push", "network"}) {
    settings.set(std::string("script.") + service, "never");
  }
  install();
  awaitScreen(Screen::DeclareState);
  // Times count from DeclareState, not from the start of the app: with begun at 500, Adverts is
  // due at 600 and PanelPreload at 3602.
  const std::int64_t begun = game->stage().now();
  const std::pair<Screen, int> steps[] = {{Screen::Adverts, 100},        {Screen::GameServices, 101},
                                          {Screen::StoreLink, 102},      {Screen::UpdateCheck, 1102},
                                          {Screen::Notifications, 2102}, {Screen::PanelPreload, 3102}};
  for (const auto& [step, time] : steps) {
    awaitScreen(step);
    EXPECT_EQ(game->stage().now() - begun, time);
  }
}

TEST_F(LaunchTest, RubbishInTheMainFileIsKeptAndPlayStartsAfresh) {
  std::ofstream(folder / kRecordFile) << "rubbish";
  install();
  awaitScreen(Screen::Language);
  game->tap("Titlecontinue");
  EXPECT_EQ(screen(), Screen::Catalogue);
  // The old bytes survive under another name, while the game goes on as at a first run.
  EXPECT_EQ(read(folder / "Brelloc_08.conf.damaged"), "rubbish");
}

TEST_F(LaunchTest, APanelFileThatCannotBeLoadedEndsTheLaunchByName) {
  const ScratchFolder package;
  for (const auto& file : std::filesystem::directory_iterator(QUORREL_CONTENT_DIR)) {
    const std::string name = file.path().filename();
    // hintPage.lvx must not be linked: writing the rubbish below would go through the link into
    // the real content.
    if (name != "hintPage.lvx") std::filesystem::create_symlink(file, package / name);
  }
  std::ofstream(package / "hintPage.lvx") << "rubbish";
  install(package.path());
  EXPECT_THAT([this] { game->wait(10000); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("hintPage.lvx")));
}

TEST_F(LaunchTest, LevelsFindTheirHintsInTheClassSpace) {
  launch();
  const ClassSpace& classes = game->shell().context().classes;
  for (const char* name : {"MHintani_mc", "Hand_Mc", "Hand1", "Iglow"}) EXPECT_NE(classes.getClass(name), nullptr);
  EXPECT_EQ(classes.getClass("NoSuchClass"), nullptr);
}

TEST_F(LaunchTest, TheBackgroundQuitsTheFirstThreeScreensAndLeavesTheSaveAlone) {
  for (const Screen early : {Screen::Splash, Screen::DeclareState, Screen::Adverts}) {
    start({{"tcoin", 77}});
    awaitScreen(early);
    game->background();
    EXPECT_TRUE(quitting());
    // Still 77, so quitting this early wrote no starting values over the save.
    EXPECT_EQ(saved()["tcoin"], 77);
  }
}

TEST_F(LaunchTest, LaterStepsGoOnBehindTheResumePopupAndIgnoreTheBackKey) {
  start({{"Bgsoundoff", true}});
  awaitScreen(Screen::StoreLink);
  game->back();
  EXPECT_FALSE(game->visible("exit_btn"));
  game->background();
  EXPECT_FALSE(quitting());
  EXPECT_TRUE(game->visible("popupMc"));
  EXPECT_EQ(game->recording().music, "");
  // With no level to hold, coming back goes on at once, with nothing left over the catalogue.
  game->foreground();
  awaitCatalogue();
  EXPECT_EQ(game->recording().music, "bgm");
  EXPECT_FALSE(game->visible("popupMc"));
  game->background();
  game->foreground();
  EXPECT_FALSE(game->visible("popupMc"));
}

TEST_F(LaunchTest, PushIsRegisteredOnlyWhenAllowedAndADenialIsNoted) {
  // The empty status, which allows push, comes last, after the passes that need push-token.txt to
  // be absent.
  for (const std::string status : {"unsupported", "undecided", "denied", ""}) {
    settings.set("script.push", status);
    launch();
    EXPECT_EQ(saved().value("isNotificationDenied", false), status == "denied");
    EXPECT_EQ(game->platform().storage->exists("push-token.txt"), status.empty());
  }
}

}  // namespace
}  // namespace quorrel
