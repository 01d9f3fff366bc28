/*
 * Follows a level from the tap in the catalogue to its start view, whether its file comes from the
 * package, a stored copy or the server, and checks what the player sees when that fails. Server,
 * package and settings are prepared before the launch, which takes them over. A tap plays on until
 * the load has ended, while touch lets no time pass, so that a test can look at a load in progress
 * and then settle it. A failed download must leave neither a copy in the folder nor a version in
 * the record.
 */
#include "levelflow/ServedLevels.h"

namespace quorrel {
namespace {

class Loading : public ServedLevels {
 protected:
  // The tests tap L20 and L25 directly after this, so the catalogue has to open where both are in
  // reach. It replaces a LastEntryLevel given by the caller.
  void launchNear25(Json keys = Json::object()) {
    keys["LastEntryLevel"] = 20;
    launch(keys);
  }
  // Besides the code, this checks that both ways out can be touched, that loading has stopped and
  // that no view of a level is open.
  void expectError(const std::string& code) {
    EXPECT_EQ(game->text("error_txt"), code);
    EXPECT_TRUE(game->touchable("refresBtn") && game->touchable("Homebtn"));
    EXPECT_FALSE(game->visible("loadTxt"));
    EXPECT_EQ(game->view(), "");
  }
};

TEST_F(Loading, ALevelIsDownloadedOnceAndThenOpensWithoutANetwork) {
  serve(25);
  server.serve("LevelVersionCheck.xml", "<v><L25>3</L25></v>");
  launch({{"isWaitingTimeArr", Json::array()}});
  game->open(25);
  EXPECT_EQ(read(copyOf(25)), sample);
  // The version is taken from the list, not from the level's file, and is what a later launch
  // compares with the list.
  EXPECT_EQ(saved()["L25"], 3);
  EXPECT_EQ(saved()["isWaitingTimeArr"], Json::array({25}));
  EXPECT_FALSE(game->visible("Homebtn"));
  EXPECT_THAT(events(), testing::Contains("LEVEL_START level_name=25"));

  relaunch();
  script("network", "fail");
  game->open(25);
  // Counts the requests of both launches: the second one played from the copy.
  EXPECT_EQ(requestsFor(25), 1);
  EXPECT_EQ(saved()["isWaitingTimeArr"], Json::array({25}));
}

TEST_F(Loading, OnlyAHigherListedVersionDeletesACopyAtLaunch) {
  for (const int level : {30, 31, 32, 33, 34}) storeCopy(level, sample);
  // A level without a version in the record counts as 1, so 30 goes, because 2 is higher. 31 stays
  // at an equal 2, 32 because its 3 is higher than the list's, 33 because "new" is no number, and
  // 34 because it is not listed.
  server.serve("LevelVersionCheck.xml", "<v><L30>2</L30><L31>2</L31><L32>2</L32><L33>new</L33></v>");
  launch({{"L31", 2}, {"L32", 3}});
  EXPECT_FALSE(stored(30));
  for (const int level : {31, 32, 33, 34}) EXPECT_TRUE(stored(level)) << level;
  EXPECT_EQ(game->shell().record().integer("L30", 1), 1);
}

TEST_F(Loading, ABadAnswerIsNotStoredAndBothRetryAndHomeWork) {
  const std::string name = "Game25.lvx";
  const std::string panelFile = read(QUORREL_CONTENT_DIR "/fastMove.lvx");
  // Each fault is paired with the number that ends its error code. An answer that arrives whole
  // but is no level gives 20, like a damaged file.
  const std::pair<std::function<void()>, int> faults[] = {
      {[&] { server.serve(name, "gone", 404); }, 404},
      {[&] { server.errorPage(name); }, 20},
      {[&] { server.serve(name, panelFile); }, 20},
      {[&] { server.cut(name, sample); }, kCutShort},
      {[&] { server.stall(name, sample); }, kTimedOut},
      {[&] { server.redirect(name, "http://127.0.0.1:1/" + name); }, kBadRedirect},
  };
  server.serve("LevelVersionCheck.xml", "<v><L25>2</L25></v>");
  launchNear25();
  for (const auto& [misbehave, code] : faults) {
    misbehave();
    // The first tap comes from the catalogue and the second from the error page, so each fault is
    // met on a first try and on a retry.
    for (const char* button : {"L25", "refresBtn"}) {
      game->tap(button);
      expectError("err-loading-" + std::to_string(code));
      EXPECT_FALSE(stored(25));
      // The list offers version 2, but it may be recorded only along with a stored copy; otherwise
      // the record would claim a version that is not there.
      EXPECT_FALSE(game->shell().record().has("L25"));
    }
    game->tap("Homebtn");
    EXPECT_TRUE(game->touchable("L25")) << code;
  }
  // The last fault is still in force, so this fails once more and leaves the error page open for
  // the retry that succeeds.
  game->tap("L25");
  serve(25);
  game->tap("refresBtn");
  EXPECT_EQ(game->view(), "start");
  EXPECT_TRUE(stored(25));
}

// While the server sends the level, the error line shows its status; once the load fails, the error's code.
TEST_F(Loading, TheErrorLineShowsTheServersStatusWhileALevelComes) {
  server.serve("LevelVersionCheck.xml", "<v><L25>2</L25></v>");
  server.stall("Game25.lvx", sample);
  launchNear25();
  // A tap would wait out the stall and show only the final error.
  touch("L25");
  // The limit on the polls makes a status that never comes fail the check below instead of hanging
  // the test.
  for (int polls = 0; polls < 100 && game->text("error_txt").empty(); ++polls) {
    game->platform().events.waitForTransfers(10);
    game->wait(0);
  }
  EXPECT_EQ(game->text("error_txt"), "200");
  EXPECT_TRUE(game->visible("loadTxt"));
  game->settle();
  expectError("err-loading-" + std::to_string(kTimedOut));
}

TEST_F(Loading, APackagedFileThatCannotBeReadIsReadAgainWithOnlyTheLoadingTextShowing) {
  leaveLevelsOutOfThePackage();
  launchNear25();
  game->tap("L20");
  EXPECT_TRUE(game->visible("txtInfo1") && game->visible("txtInfo2") && game->touchable("Homebtn"));
  // The state between the press and the second failure lasts only until time passes, so it is
  // checked before settle.
  touch("refresBtn");
  for (const char* gone : {"txtInfo1", "txtInfo2", "refresBtn", "Homebtn"}) EXPECT_FALSE(game->visible(gone)) << gone;
  EXPECT_TRUE(game->visible("loadTxt"));
  game->settle();
  EXPECT_TRUE(game->visible("txtInfo2") && game->touchable("Homebtn"));

  putInPackage(20);
  game->tap("refresBtn");
  EXPECT_EQ(game->view(), "start");
}

TEST_F(Loading, AServerWithTheWrongCertificateIsRefusedAndHomeLeadsBack) {
  TlsServer impostor(TlsServer::Certificate::WrongHost);
  impostor.applyTo(settings);
  // The file itself is good, which leaves the certificate as the only reason to refuse it.
  impostor.serve("Game25.lvx", sample);
  launchNear25();
  game->tap("L25");
  expectError("err-loading-" + std::to_string(kUntrusted));
  EXPECT_FALSE(stored(25));
  game->tap("Homebtn");
  EXPECT_TRUE(game->touchable("L25"));
}

TEST_F(Loading, WithoutServerOrNetworkItSaysSo) {
  settings.set("server_path", "");
  settings.set("script.network", "fail");
  launchNear25();
  tap({"L25", "refresBtn"});
  expectError("err-internet-" + std::to_string(kNoAddress));
  EXPECT_TRUE(game->visible("txtInfo2"));
}

TEST_F(Loading, ADamagedCopyIsDeletedAndItsRetryPlaysStraightFromTheServer) {
  storeCopy(25, sample.substr(0, sample.size() / 2));
  serve(25);
  launchNear25();
  game->tap("L25");
  expectError("err-loading-20");
  game->tap("refresBtn");
  EXPECT_EQ(game->view(), "start");
  // Holds for two reasons: the damaged copy was deleted, and the retry did not store what it
  // played.
  EXPECT_FALSE(stored(25));
}

TEST_F(Loading, ACopyThatCannotBeWrittenIsAnError) {
  server.serve("LevelVersionCheck.xml", "<v><L25>2</L25></v>");
  serve(25);
  launchNear25();
  touch("L25");
  // A directory with something in it now stands at the copy's path while the download is under
  // way, so no file can be written or moved there.
  std::filesystem::create_directories(copyOf(25) + "/in the way");
  game->settle();
  expectError("err-loading-21");
  EXPECT_FALSE(game->shell().record().has("L25"));
}

TEST_F(Loading, ASlowDownloadShowsItsProgressAndHomeAbandonsIt) {
  // Must exceed the 30000 waited below, or the load would time out before Home is tapped.
  settings.set("https_stall_ms", "60000");
  server.stall("Game25.lvx", sample);
  launchNear25();
  touch("L25");
  // The server stops halfway through the file, and rounding may give either number.
  const auto halfway = testing::AnyOf("49%", "50%");
  for (int polls = 0; polls < 1000 && !testing::Value(game->text("percent_txt"), halfway); ++polls) {
    game->platform().events.waitForTransfers(10);
    game->wait(0);
  }
  EXPECT_THAT(game->text("percent_txt"), halfway);
  EXPECT_FALSE(game->visible("Homebtn") || game->visible("weak"));
  game->wait(30000);
  EXPECT_TRUE(game->visible("weak"));
  game->tap("Homebtn");
  EXPECT_EQ(screen(), Screen::Catalogue);
  EXPECT_FALSE(stored(25));
}

TEST_F(Loading, AnAdvertThatArrivesAfterHomeLoadsNothing) {
  // Replaces the fixture's setting without adverts. The advert comes after 20000, well within the
  // 60000 waited below, so it does arrive while the catalogue is open.
  settings.set("script.adverts", "late 20000");
  serve(25);
  launchNear25({{"consent_showed", true}});
  tap({"L25", "Homebtn"});
  game->wait(60000);
  EXPECT_EQ(screen(), Screen::Catalogue);
  EXPECT_EQ(requestsFor(25), 0);
}

TEST_F(Loading, AGameThatIsLeftContinuesAfterARestartAtItsOwnTime) {
  serve(295);
  launch({{"Bgsoundoff", true}});
  game->open(295, Driver::Opening::New);
  game->wait(7000);
  const Json time = game->state()["record"]["timeCount"];
  game->back();
  touch("exit_btn");
  game->wait(20000);
  EXPECT_EQ(screen(), Screen::Catalogue);
  EXPECT_EQ(game->recording().music, "bgm");

  relaunch();
  game->open(295, Driver::Opening::Continue);
  EXPECT_GE(time, 7);
  // The 20000 spent in the catalogue must not count: a game left at about 7 seconds resumes near
  // 7, not 27.
  EXPECT_NEAR(game->state()["record"]["timeCount"].get<double>(), time.get<double>(), 2);
}

}  // namespace
}  // namespace quorrel
