/*
 * Tests the panels that compare, load and overwrite progress in the cloud, with a scratch folder
 * as the cloud. Where two devices matter, a first launch uploads one record and a second launch
 * with other figures meets it. The tests then tap through the comparison, the waiting pop-up or
 * the login and check what shows and what is kept.
 */
#include "support/ReturningPlayer.h"

namespace quorrel {
namespace {

constexpr const char* kLevels = "levels_completed_totally";

class CloudPanelsTest : public ReturningPlayer {
 protected:
  CloudPanelsTest() {
    settings.set("script.games", "");
    settings.set("cloud_folder", cloud_.path());
  }

  // Each launch starts from a record of its own, so two of them are two devices of one player.
  void launchWith(int levels, int coins) { launch({{kLevels, levels}, {"tcoin", coins}, {"CloudCheck1", true}}); }

  void uploadFromAnotherDevice(int levels, int coins) {
    launch({{kLevels, levels}, {"tcoin", coins}});
    // Ending the game leaves its upload in cloud_, which belongs to the test and is still there
    // for the next launch.
    game.reset();
  }

  ScratchFolder cloud_;
};

TEST_F(CloudPanelsTest, ThePlayerTakesTheCloudsProgressOnlyAfterConfirming) {
  uploadFromAnotherDevice(14, 320);
  launchWith(12, 75);
  tap({"setMc", "LoadcloudSave"});
  for (const auto& [field, figure] :
       {std::pair{"lvl_count", "14"}, {"coin_count", "320"}, {"lvl_count_local", "12"}, {"coin_count_local", "75"}}) {
    EXPECT_EQ(game->text(field), figure) << field;
  }
  // A no leaves SYNC_POP open, so the same button can be tapped again below.
  tap({"SYNC_POP.LoadcloudSave", "alert.no"});
  EXPECT_EQ(coins(), 75);

  tap({"SYNC_POP.LoadcloudSave", "alert.yes"});
  EXPECT_FALSE(game->visible("SYNC_POP"));
  EXPECT_EQ(game->text("coinTxt"), "320");
  relaunch();
  EXPECT_EQ(saved()[kLevels], 14);
}

TEST_F(CloudPanelsTest, ThePlayerCanPutThisDevicesProgressOverTheClouds) {
  uploadFromAnotherDevice(14, 320);
  launchWith(12, 75);
  // The second LoadcloudSave opens the comparison again, now with the cloud at 12 instead of 14.
  tap({"setMc", "LoadcloudSave", "LoadlocalSave", "alert.yes", "LoadcloudSave"});
  EXPECT_EQ(game->text("lvl_count"), "12");
  EXPECT_FALSE(game->visible("saveMc"));
  game->tap("SYNC_POP.btnClose");
}

TEST_F(CloudPanelsTest, TheWaitingPopUpCanBeLeftWhateverFails) {
  launchWith(12, 75);
  tap({"setMc", "LoadcloudSave"});
  EXPECT_FALSE(game->visible("RT_POP")) << "a new snapshot was made";
  for (const char* operation : {"games.list", "games.open"}) {
    for (const char* behaviour : {"fail", "never", "unsupported"}) {
      SCOPED_TRACE(std::string(operation) + " " + behaviour);
      script(operation, behaviour);
      game->tap("LoadcloudSave");
      // With never no answer comes at all, so the passing of time alone must bring up the text
      // expected below.
      game->wait(16'000);
      EXPECT_TRUE(game->visible("RT_POP.txt2"));
      game->tap("RT_POP.btnClose");
      script(operation, "");
    }
  }
}

TEST_F(CloudPanelsTest, SignedOutTheButtonsLeadToTheLoginPopUp) {
  settings.set("script.games.signin", "fail");
  launchWith(12, 75);
  // The last tap leaves the login pop-up open, and the loginBtn further down relies on that.
  tap({"setMc", "show_lead", "loginBtn", "clbtn", "LoadcloudSave"});
  EXPECT_FALSE(game->visible("switchAcc"));

  script("games.signin", "");
  tap({"loginBtn", "switchAcc", "show_lead", "leaderboard_close"});
  EXPECT_TRUE(game->touchable("switchAcc"));
  EXPECT_FALSE(game->visible("gamesLogin") || game->visible("RS_POP"));
}

}  // namespace
}  // namespace quorrel
