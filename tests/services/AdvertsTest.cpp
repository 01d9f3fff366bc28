/*
 * Drives the consent form, the adverts and the start of a level as a player would, with settings
 * that say how the services behave. The tests launch through launchWithConsent, then pick a level
 * or a rewarded video and check what shows. Behaviours are set before a launch; script changes
 * them while the game runs.
 */
#include "support/SamplePlayer.h"

namespace quorrel {
namespace {

class AdvertsTest : public SamplePlayer {
 protected:
  // The form is accepted only where it shows, so this also serves a launch whose consent form
  // fails.
  void launchWithConsent(const Json& keys = Json::object()) {
    settings.set("script.consent", "");
    launch(keys);
    if (game->visible("consent")) game->tap("consent_accept");
  }
  void chooseLevel() { tap({"dragger.nextBtn", "L25"}); }
};

TEST_F(AdvertsTest, ConsentIsAskedOnceAndTheAdvertComesBeforeTheLevel) {
  launchWithConsent();
  relaunch();
  EXPECT_FALSE(game->visible("consent"));
  chooseLevel();
  // The empty view means that the level has not started: it waits behind the advert until
  // watchAdvert is through.
  EXPECT_EQ(game->view(), "");
  watchAdvert();
  EXPECT_EQ(game->view(), "start");
  EXPECT_TRUE(game->touchable("playbtn"));
}

TEST_F(AdvertsTest, ALevelDoesNotWaitForAnAdvertThatCannotCome) {
  const std::pair<const char*, const char*> failures[] = {{"script.consent.form", "fail"},
                                                          {"script.adverts", "unsupported"},
                                                          {"script.adverts.interstitial", "fail"},
                                                          {"script.adverts.show", "fail"}};
  for (const auto& [key, behaviour] : failures) {
    settings.set(key, behaviour);
    launchWithConsent();
    chooseLevel();
    EXPECT_TRUE(game->touchable("playbtn")) << key;
    // Cleared so that the next pass has a single failure.
    settings.set(key, "");
  }
  launchWithConsent({{"ad_remove", true}});
  chooseLevel();
  EXPECT_TRUE(game->touchable("playbtn"));
}

TEST_F(AdvertsTest, AnAdvertThatArrivesAfterHomeStartsNothing) {
  settings.set("script.adverts.interstitial", "late 20000");
  launchWithConsent();
  chooseLevel();
  game->tap("Homebtn");
  // The wait outlasts the delay of 20000, so the advert has had its chance to show.
  game->wait(30000);
  EXPECT_FALSE(game->visible("advert"));
  EXPECT_EQ(screen(), Screen::Catalogue);
  EXPECT_EQ(game->view(), "");
}

TEST_F(AdvertsTest, AVideoThatFailsToLoadLeadsBackToTheConsentForm) {
  settings.set("script.adverts.rewarded", "fail");
  launchWithConsent();
  EXPECT_FALSE(game->visible("adspanel"));
  script("consent.form", "never");
  tap({"earnbtn1", "mcWatchVideo", "test_btn"});
  EXPECT_FALSE(game->visible("consentrtpopup"));

  script("consent.form", "");
  script("adverts.rewarded", "");
  tap({"test_btn", "consent_accept", "mcWatchVideo"});
  watchAdvert();
  EXPECT_EQ(coins(), 55);
}

}  // namespace
}  // namespace quorrel
