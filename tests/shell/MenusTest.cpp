/*
 * Drives the running game through its menus by tapping named objects, then checks what the player
 * sees, hears and has stored. Each test plants saved keys at the start and walks through the
 * panels, with the paths of a tap list pressed in order. Results are read from object states and
 * texts, the stage's language, the record file, and the recorded sounds and links. A relaunch
 * within a test separates what was merely in memory from what reached the disk.
 */
#include "support/ReturningPlayer.h"

namespace quorrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using MenusTest = ReturningPlayer;

TEST_F(MenusTest, TheFirstChooserSpeaksTheLanguageThatWasPressed) {
  // launch would wait for the catalogue, but here the chooser comes first and needs a press, so
  // the test starts without waiting.
  start({{"LangEnter", false}});
  game->wait(6000);
  // State 2 is a lit cell and 1 an unlit one. The press on l4 moves the light and the captions at
  // once, before Continue is tapped.
  EXPECT_EQ(game->find("l1")->state(), 2);
  game->tap("l4");
  EXPECT_EQ(game->find("l1")->state(), 1);
  EXPECT_EQ(game->find("l4")->state(), 2);
  EXPECT_EQ(game->find("lang_btn")->label(), "french");
  EXPECT_EQ(game->text("Titlecontinue"), "Continuer");
  EXPECT_EQ(game->text("lang_title"), "Langue");
  game->tap("Titlecontinue");
  EXPECT_EQ(game->stage().language(), "french");
  EXPECT_EQ(saved()["languge"], "french");
  EXPECT_EQ(saved()["str3"], "4");
}

TEST_F(MenusTest, TheSettingsChangeTheLanguageOnContinueAndNotOnClose) {
  launch({{"languge", "german"}});
  tap({"setMc", "lan_btn"});
  EXPECT_EQ(game->find("l5")->state(), 2);
  // mcClose drops the press on l7, so the stage stays german.
  tap({"l7", "mcClose"});
  EXPECT_EQ(game->stage().language(), "german");

  tap({"lan_btn", "l13"});
  EXPECT_EQ(game->text("lang_title"), "Язык");
  EXPECT_EQ(game->text("Titlecontinue5"), "Продолжить");
  game->tap("Titlecontinue5");
  EXPECT_EQ(screen(), Screen::Catalogue);
  EXPECT_EQ(game->stage().language(), "russian");
  EXPECT_EQ(game->text("L1002.caption"), "Обучение 1");
  // The count covers the whole run, so it also shows that the press on l7, closed without
  // Continue, logged no change.
  EXPECT_THAT(events(), Contains(StartsWith("LANGUAGE")).Times(1));
  EXPECT_TRUE(game->touchable("settings.btnClose"));
  relaunch();
  EXPECT_EQ(game->stage().language(), "russian");
  EXPECT_EQ(game->text("L1002.caption"), "Обучение 1");
}

// Opening it lights the current language and leaves the rest as they were: the continue button shows the caption of
// the language last pressed there, and until one is, the first language's. Each catalogue brings it back as new.
TEST_F(MenusTest, TheSecondChooserKeepsWhatWasPressedInItUntilTheCatalogueIsBuiltAgain) {
  // Gathers each lit cell rather than testing one, so a second cell left lit or none at all shows
  // up too.
  const auto lit = [&] {
    std::vector<int> cells;
    for (int cell = 1; cell <= 20; ++cell) {
      if (game->find("l" + std::to_string(cell))->state() == 2) cells.push_back(cell);
    }
    return cells;
  };
  launch({{"languge", "german"}});
  tap({"setMc", "lan_btn"});
  EXPECT_THAT(lit(), ElementsAre(5));
  EXPECT_EQ(game->find("Titlecontinue5")->state(), 1);
  EXPECT_EQ(game->find("lang_btn")->label(), "german");
  // Closing without Continue still leaves l7 lit, and both texts stand at state 7, the number of
  // the pressed cell.
  tap({"l7", "mcClose", "lan_btn"});
  EXPECT_THAT(lit(), ElementsAre(7));
  EXPECT_EQ(game->find("Titlecontinue5")->state(), 7);
  EXPECT_EQ(game->find("lang_title")->state(), 7);
  // Continue stores the choice and builds the catalogue again. Cell 7 is now lit as the current
  // language, while the caption has gone back to state 1.
  tap({"Titlecontinue5", "lan_btn"});
  EXPECT_THAT(lit(), ElementsAre(7));
  EXPECT_EQ(game->find("Titlecontinue5")->state(), 1);

  // A stored language that no cell stands for lights nothing; it does not fall back to the first
  // cell.
  launch({{"languge", "klingon"}});
  tap({"setMc", "lan_btn"});
  EXPECT_THAT(lit(), IsEmpty());
}

TEST_F(MenusTest, TheSoundSwitchesActAtOnceAndAreStored) {
  // In both flags true means that the sound is heard. The press that silences the effects stores
  // false.
  launch({{"Bgsoundoff", true}, {"effectsoundoff", true}});
  game->tap("setMc");
  game->recording().sounds.clear();
  tap({"btnMute", "btnMuteBg"});
  // The effects go off before the button's own click would sound, so neither press is heard.
  // Below, switching them on again is heard as one click.
  EXPECT_THAT(game->recording().sounds, IsEmpty());
  EXPECT_EQ(game->recording().music, "");
  EXPECT_EQ(saved()["effectsoundoff"], false);

  relaunch();
  EXPECT_EQ(game->recording().music, "");
  game->tap("setMc");
  EXPECT_EQ(game->find("btnMuteBg")->state(), 2);
  game->tap("btnMute");
  EXPECT_THAT(game->recording().sounds, ElementsAre("click"));
  game->tap("btnMuteBg");
  EXPECT_EQ(game->recording().music, "bgm");
}

TEST_F(MenusTest, AdvertChoicesAreOfferedOnlyAfterTheConsentStep) {
  // This has to be set before launch, which passes the settings to the driver it builds.
  settings.set("script.consent", "unsupported");
  for (const bool shown : {false, true}) {
    launch({{"consent_showed", shown}});
    game->tap("setMc");
    EXPECT_EQ(game->visible("Adprivacy1"), shown);
  }
}

TEST_F(MenusTest, ThePrivacyPagesTurnAndAlwaysOpenOnTheFirst) {
  launch();
  tap({"setMc", "settings.privacy"});
  EXPECT_FALSE(game->touchable("ct"));
  game->tap("nxt");
  // One page is 600 wide: the strip moves from 112 to 112 - 600 = -488.
  EXPECT_EQ(game->find("privacy.mc")->position().x, -488);
  EXPECT_FALSE(game->visible("nxt"));
  game->tap("ct");
  EXPECT_THAT(links(), ElementsAre(StartsWith("mailto:")));

  // The pages are closed while the second one shows, so the reopening proves that the position is
  // reset.
  tap({"prev", "nxt", "cls", "settings.privacy"});
  EXPECT_EQ(game->find("privacy.mc")->position().x, 112);
  EXPECT_TRUE(game->visible("nxt"));
  EXPECT_FALSE(game->visible("prev"));
}

TEST_F(MenusTest, AnOutsideLinkOpensOnlyOnYes) {
  launch();
  // The panel is refused once with its button and once with the back key. Neither may open the
  // link.
  tap({"setMc", "moregame", "askpanel.no", "moregame"});
  game->back();
  EXPECT_FALSE(game->visible("askpanel"));
  game->tap("enter_inside");
  EXPECT_THAT(links(), IsEmpty());
  tap({"moregame", "askpanel.yes"});
  EXPECT_EQ(links().size(), 1u);
  EXPECT_FALSE(game->visible("askpanel"));
}

TEST_F(MenusTest, TheBackKeyTogglesTheExitPanelWhoseButtonQuits) {
  launch();
  game->back();
  EXPECT_EQ(game->text("skipp"), "Quit the game?");
  game->back();
  EXPECT_FALSE(game->visible("exit_btn"));
  // The presses go open, closed, open, so that the exit button is there to be tapped.
  game->back();
  game->tap("exit_btn");
  EXPECT_TRUE(game->platform().application->exitRequested());
}

}  // namespace
}  // namespace quorrel
