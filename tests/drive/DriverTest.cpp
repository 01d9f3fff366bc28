#include <gmock/gmock.h>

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

TEST_F(Driving, OpenFindsItsWayFromANewInstallAndReportsALevelThatCannotLoad) {
  EXPECT_THAT([&] { driver.open(60); }, ThrowsMessage<DriveError>(HasSubstr("could not be loaded")));
  EXPECT_EQ(driver.run("state")["level"], 60);
  EXPECT_THAT([&] { driver.open(30); }, ThrowsMessage<DriveError>(HasSubstr("level 30 could not be loaded")));
}

TEST_F(Driving, AShotWaitsForAnItemsNameToGo) {
  driver.runScript("open 1002 new\ntap tutornext\ntap btnok\ntap skiptutor\ntap zoom1\ntap pt1");
  ASSERT_TRUE(driver.visible("itemName"));
  const ScratchFolder shots;
  EXPECT_EQ(driver.run("shot " + (shots / "taken.png")), Json::object());
  EXPECT_FALSE(driver.visible("itemName"));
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
