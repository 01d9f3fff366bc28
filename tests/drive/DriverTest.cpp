#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Driving : public testing::Test {
 protected:
  ScratchFolder data;
  Driver driver{{data.path(), QUORREL_CONTENT_DIR}};
};

TEST_F(Driving, ABadLineSaysWhereAndWhyAndDoesNothing) {
  const std::pair<const char*, const char*> cases[] = {{"# a comment\n\ndance", "line 3 (dance): unknown command"},
                                                       {"wait", "missing"},
                                                       {"wait -5", "not a number"},
                                                       {"wait 500 more", "unexpected 'more'"},
                                                       {"tap 900 10", "off the stage"},
                                                       {"open 1 again", "'again'"},
                                                       {"open 777", "no level 777"},
                                                       {"expect view cong", "no level is open"},
                                                       {"tap nothing", "there is no 'nothing'"}};
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { driver.runScript(bad.first); }, ThrowsMessage<DriveError>(HasSubstr(bad.second)));
  }
  EXPECT_EQ(driver.timePlayed(), 0);
}

// A tap on something that is not shown says what hides it: a panel of the shell that bears the same name, the drawer
// that is still shut around a pick-up, or the pick-up itself once it has been taken.
TEST_F(Driving, AHiddenObjectSaysWhatHidesIt) {
  driver.open(2, Driver::Opening::New);
  EXPECT_THAT([&] { driver.tap("N1"); }, ThrowsMessage<DriveError>(HasSubstr("N1' is hidden: 'news_panel' is hidden")));
  driver.runScript("tap zoom2");
  EXPECT_THAT([&] { driver.tap("pt1"); },
              ThrowsMessage<DriveError>(HasSubstr("pt1' is hidden: a part around it is left out in the state")));
  driver.runScript("tap downbtn\ntap zoom21\ntap pt1");
  EXPECT_THAT([&] { driver.tap("pt1"); }, ThrowsMessage<DriveError>(testing::EndsWith("screwdriver.pt1' is hidden")));
}

TEST_F(Driving, OpenFindsItsWayFromANewInstallAndReportsALevelThatCannotLoad) {
  EXPECT_THAT([&] { driver.open(60); }, ThrowsMessage<DriveError>(HasSubstr("could not be loaded")));
  EXPECT_EQ(driver.run("state")["level"], 60);
  EXPECT_THAT([&] { driver.open(30); }, ThrowsMessage<DriveError>(HasSubstr("level 30 could not be loaded")));
}

// A level from 25 on that the build packed, as a level folder of that number is, is played as if downloaded; the game
// itself still looks for it only in its store of downloads.
TEST(DrivingALevelFromAServer, PlaysOneThatTheBuildPackedAndSaysWhyAnotherCannotLoad) {
  namespace fs = std::filesystem;
  const ScratchFolder content, data;
  for (const auto& entry : fs::directory_iterator(QUORREL_CONTENT_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name != "Game25.lvx") fs::create_symlink(entry.path(), content / name);
  }
  fs::copy_file(QUORREL_CONTENT_DIR "/../fixtures/Game25.lvx", content / "Game25.lvx");
  Driver driver({data.path(), content.path()});
  driver.open(25, Driver::Opening::New);
  EXPECT_EQ(driver.view(), "main1");
  EXPECT_TRUE(fs::exists(data / "Game25.lvx"));

  std::ofstream(content / "Game26.lvx") << "not a level";
  EXPECT_THAT([&] { driver.open(26); },
              ThrowsMessage<DriveError>(HasSubstr("level 26 could not be loaded: Game26.lvx is refused: ")));
  EXPECT_THAT([&] { driver.open(27); }, ThrowsMessage<DriveError>(HasSubstr("no level server gave Game27.lvx")));

  // Where the settings name a level server, the level is the server's to give, as it is for a player.
  const ScratchFolder served;
  Settings settings;
  settings.set("server_path", "https://127.0.0.1:9/levels/");
  Driver player({served.path(), content.path(), settings});
  EXPECT_THAT([&] { player.open(25, Driver::Opening::New); },
              ThrowsMessage<DriveError>(HasSubstr("could not be loaded")));
  EXPECT_FALSE(fs::exists(served / "Game25.lvx"));
}

TEST_F(Driving, StateReportsEachSoundOnceAndTheMusic) {
  driver.runScript("open 1002 new\ntap tutornext\ntap btnok\ntap skiptutor");
  driver.run("state");
  driver.runScript("tap zoom1\ntap pt1");
  const Json heard = driver.run("state");
  EXPECT_FALSE(heard["sounds"].empty());
  EXPECT_FALSE(heard["music"].get<std::string>().empty());
  EXPECT_EQ(driver.run("state")["sounds"], Json::array());
}

}  // namespace
}  // namespace quorrel
