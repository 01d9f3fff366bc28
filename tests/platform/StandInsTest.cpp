#include <gmock/gmock.h>

#include "platform/local/StandInPresenter.h"
#include "support/TestDevice.h"

namespace quorrel {
namespace {

class StandIns : public testing::Test, public StandInPresenter {
 protected:
  StandIns() { platform_.presenter = this; }

  // Adverts and the consent form share close_, so it answers whichever was shown last.
  void showAdvert(int, bool, std::function<void(bool)> onClosed) override { close_ = std::move(onClosed); }
  void showConsentForm(std::function<void(bool)> onAnswer) override { close_ = std::move(onAnswer); }
  void showLeaderboard(const std::vector<LeaderboardRow>& rows) override { board_ = rows; }

  std::unique_ptr<AdvertUnit> makeUnit(AdvertKind kind) {
    // One event word makes one callback, and the callback takes any arguments because the events
    // pass different ones.
    const auto note = [this](const char* event) { return [this, event](auto...) { heard_ += event; }; };
    return platform_.adverts->createUnit(
        kind, "unit",
        {note("loaded "), note("error "), note("shown "), note("unshown "), note("reward "), note("dismissed ")});
  }

  std::string heardAfter(int milliseconds = 0) {
    device_.pass(milliseconds);
    return std::exchange(heard_, "");
  }

  // The device comes first because platform_ refers into it.
  TestDevice device_;
  Platform& platform_ = device_.platform;
  std::function<void(bool)> close_;
  std::vector<LeaderboardRow> board_;
  std::string heard_;
};

TEST_F(StandIns, OnlyARewardedAdvertWatchedToItsEndPays) {
  const std::tuple<AdvertKind, bool, const char*> cases[] = {{AdvertKind::Rewarded, true, "reward dismissed "},
                                                             {AdvertKind::Rewarded, false, "dismissed "},
                                                             {AdvertKind::Interstitial, true, "dismissed "}};
  for (const auto& [kind, watched, ending] : cases) {
    const auto unit = makeUnit(kind);
    unit->load();
    // A second load while the first is under way must not lead to a second "loaded".
    unit->load();
    EXPECT_EQ(heardAfter(), "loaded ");
    unit->show();
    EXPECT_EQ(heardAfter(), "shown ");
    close_(watched);
    EXPECT_EQ(heardAfter(), ending);
    // One showing uses the advert up, so showing it again without a new load fails.
    unit->show();
    EXPECT_EQ(heardAfter(), "unshown ");
  }
}

TEST_F(StandIns, FollowTheirScript) {
  auto unit = makeUnit(AdvertKind::Rewarded);
  // The script is set after the unit was made and still governs its next load. The failure comes
  // at 4000 milliseconds exactly, not at 3999.
  platform_.settings.set("script.adverts", "late 4000 fail");
  unit->load();
  EXPECT_EQ(heardAfter(3999), "");
  EXPECT_EQ(heardAfter(1), "error ");

  // The script for one kind goes before the general one, which still says "fail".
  platform_.settings.set("script.adverts.rewarded", "late 10");
  unit->load();
  EXPECT_EQ(heardAfter(10), "loaded ");
  unit->load();
  // Destroying a unit with a load under way has to silence it, since its callbacks may point to
  // things that are gone.
  unit.reset();
  EXPECT_EQ(heardAfter(10), "");

  // The script for rewarded adverts still says "late 10", yet the general "unsupported" is enough
  // for no unit to be made.
  platform_.settings.set("script.adverts", "unsupported");
  EXPECT_EQ(makeUnit(AdvertKind::Rewarded), nullptr);
}

TEST_F(StandIns, TheConsentAnswerIsKeptForTheNextLaunch) {
  platform_.consent->update([](bool ok) { EXPECT_TRUE(ok); });
  device_.pass();
  ASSERT_EQ(platform_.consent->status(), ConsentStatus::Required);
  platform_.consent->showForm([this] { heard_ = "dismissed"; });
  // A refusal is an answer too, so the status after the next launch is Obtained and not Required.
  close_(false);
  EXPECT_EQ(heardAfter(), "dismissed");

  // A second platform over the same folder plays the next launch: only what was written to files
  // can reach it.
  const auto next = makeHeadlessPlatform({device_.folder.path()}, device_.recording);
  next->consent->update([](bool) {});
  next->events.deliver();
  EXPECT_EQ(next->consent->status(), ConsentStatus::Obtained);
}

TEST_F(StandIns, AnalyticsWritesOneLineAnEventOnceStarted) {
  // Events logged before the start are dropped, not saved up, so EARLY is absent from the file
  // below.
  platform_.analytics->log({"EARLY"});
  platform_.analytics->start();
  platform_.analytics->log({"LEVEL_END", {{AnalyticsEvent::kLevelName, "7"}}});
  platform_.analytics->log({"RATE"});
  EXPECT_EQ(platform_.storage->read("analytics.jsonl"), R"({"name":"LEVEL_END","parameters":{"level_name":"7"}}
{"name":"RATE","parameters":{}}
)");
}

TEST_F(StandIns, TheLeaderboardKeepsEachAccountsBest) {
  platform_.games->signIn([](bool) {});
  // Bo's later 2 must not replace the 5. The rows come highest first, although Ada's score was
  // handed in first.
  for (const auto& [account, score] : {std::pair{"Ada", 3}, {"Bo", 5}, {"Bo", 2}}) {
    platform_.settings.set("cloud_account", account);
    platform_.games->submitScore("board", score);
    device_.pass();
  }
  platform_.games->showLeaderboard("board");
  device_.pass();
  EXPECT_THAT(board_, testing::ElementsAre(testing::FieldsAre("Bo", 5), testing::FieldsAre("Ada", 3)));
}

}  // namespace
}  // namespace quorrel
