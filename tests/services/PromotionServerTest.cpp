/*
 * Plays launches against a test server that hands out the update list, the campaign and the
 * campaign's panel file. The helpers serve the documents before the launch that should read them;
 * the tests then tap and compare links, events, coins and saved keys. A promotion takes two
 * launches, one to fetch the panel and one to show it, which is why launchToPromotion relaunches.
 */
#include "support/ReturningPlayer.h"
#include "support/TlsServer.h"

namespace quorrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kPanelFile = "newGamepromotionsize1new.lvx";

class PromotionServerTest : public ReturningPlayer {
 protected:
  PromotionServerTest() { server.applyTo(settings); }

  // The version is taken from GTamselv8. Were the 9.9 of GTamselv7 used, an app at 1.1 would still
  // be told of an update.
  void listVersion(const std::string& version) {
    server.serve("SeasonalOfferXML.xml", "<o><GTamselv7 id='9.9'/><GTamselv8 id='" + version + "'/></o>");
  }
  // The links differ so that a test can tell them apart: the panel opens NewGamelink, the news
  // opens NewGamelink1. A PromoID equal to the app's own app_id keeps the panel away.
  void runCampaign(const std::string& link = "https://example.com/get", const std::string& appId = "other") {
    server.serve("newGamePromotion.xml",
                 "<p><NewGameLaunch id='YES'/><ChangeId id='a'/><NewGameName id='Wend'/>"
                 "<Wistmere id='3'/><NewGamelink1 id='https://example.com/news'/>"
                 "<NewGamelink id='" +
                     link + "'/><PromoID id='" + appId + "'/></p>");
    server.serve(kPanelFile, read(QUORREL_CONTENT_DIR "/../fixtures/promotion.lvx"));
  }
  // The first launch only fetches the panel's file.
  void launchToPromotion(const Json& keys = Json::object()) {
    launch(keys);
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_FALSE(game->visible("NG"));
    relaunch();
  }

  TlsServer server;
};

TEST_F(PromotionServerTest, AnAnnouncedUpdateIsRewardedOnce) {
  listVersion("1.1");
  launch();
  tap({"goStoreBtn", "updatePop.closeBtn", "news_btn", "updatemc"});
  EXPECT_THAT(links(), ElementsAre(settings.text("store_link"), settings.text("store_link")));
  EXPECT_THAT(events(), Contains("RATE item_id=RATE"));
  EXPECT_FALSE(game->visible("rewardPanel"));

  settings.set("app_version", "1.1");
  // Launching from saved() makes this the same player after the update; a fresh record would hold
  // no trace of the taps above.
  launch(saved());
  EXPECT_FALSE(game->visible("updatePop"));
  game->tap("rewardPanel.claim");
  EXPECT_EQ(game->text("coinTxt"), "100");
  EXPECT_EQ(saved()["tcoin"], 100);
  relaunch();
  EXPECT_FALSE(game->visible("rewardPanel"));
}

TEST_F(PromotionServerTest, NothingIsAnnouncedAtTheFirstLaunchOrFromABadDocument) {
  listVersion("1.1");
  launch({{"IEntered", false}});
  EXPECT_FALSE(game->visible("updatePop"));
  server.errorPage("SeasonalOfferXML.xml");
  // Even with the update marked as clicked, a list that cannot be read brings neither the pop-up
  // nor the reward.
  launch({{"IsUpdateClicked", true}});
  EXPECT_FALSE(game->visible("updatePop") || game->visible("rewardPanel"));
}

TEST_F(PromotionServerTest, ThePromotionIsPutOffAndThenTaken) {
  runCampaign();
  launchToPromotion({{"levels_completed_totally", 3}});
  EXPECT_FALSE(game->visible("close_mc"));
  game->tap("remind_mc");
  EXPECT_TRUE(game->visible("news_btn.exm"));
  // Put off, the promotion is back at the next launch; once taken, it stays away after the
  // relaunch below.
  relaunch();
  game->tap("NG.newReleaseButton_mc.newReleaseButton");
  EXPECT_THAT(links(), ElementsAre("https://example.com/get"));
  EXPECT_THAT(events(),
              IsSupersetOf({"TITLE_MOREGAMES item_id=Wend 1STDAY promotionshow", "TITLE_MOREGAMES item_id=sucess",
                            "TITLE_MOREGAMES item_id=Wend 1STDAY remind_later 1",
                            "TITLE_MOREGAMES item_id=Wend 1STDAY  installed remindme1 time"}));
  relaunch();
  EXPECT_FALSE(game->visible("NG"));
}

TEST_F(PromotionServerTest, ARefusedPromotionStaysInTheNews) {
  runCampaign();
  launchToPromotion();
  tap({"dont_mc", "news_btn"});
  EXPECT_TRUE(game->visible("gamebar.ic.iconmc"));
  EXPECT_FALSE(game->visible("reach"));
  game->tap("gamebar.N1");
  EXPECT_THAT(links(), ElementsAre("https://example.com/news"));
  EXPECT_FALSE(game->visible("news_btn.exm"));
  EXPECT_THAT(events(),
              IsSupersetOf({"TITLE_MOREGAMES item_id=Wend 1STDAY dont_show", "TITLE_MOREGAMES item_id=Wend news"}));
}

TEST_F(PromotionServerTest, AnErrorPageIsNotKeptAsThePanel) {
  runCampaign();
  server.errorPage(kPanelFile);
  launch();
  EXPECT_FALSE(game->platform().storage->exists(kPanelFile));
  // Serves the real panel in place of the error page. The first relaunch fetches it and the second
  // shows it.
  runCampaign();
  relaunch();
  relaunch();
  EXPECT_TRUE(game->visible("NG"));
  EXPECT_EQ(saved()["FullPromotion"], 3);
}

TEST_F(PromotionServerTest, AnUnsafeLinkOpensNothing) {
  runCampaign("file:///etc/passwd");
  launchToPromotion();
  game->tap("NG.newReleaseButton_mc.newReleaseButton");
  EXPECT_THAT(links(), IsEmpty());
  // The link is refused, but the tap still closes the panel.
  EXPECT_FALSE(game->visible("NG"));
}

TEST_F(PromotionServerTest, ThisAppIsNotPromoted) {
  runCampaign("https://example.com/get", settings.text("app_id"));
  launchToPromotion();
  EXPECT_FALSE(game->visible("NG"));
}

}  // namespace
}  // namespace quorrel
