/*
 * Follows taps on panels and buttons to the links they open and the events they log. The tests
 * compare links() in the order of opening and look in events() for lines that must be among the
 * others. Some answer a yes-or-no panel or relaunch in between, to see what is opened and what is
 * remembered.
 */
#include <set>

#include "support/SamplePlayer.h"

namespace quorrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

using LinksTest = SamplePlayer;

TEST_F(LinksTest, TheSupportMailIsFilledInWithoutAVisitToTheLanguagePanel) {
  launch();
  tap({"support", "mailOrvane", "fbOrvane", "instaOrvane", "tweetOrvane", "watsappOrvane", "contactPage.btnClose"});
  // ElementsAre wants exactly these five links in the order of the taps, the mail first and still
  // percent-encoded.
  EXPECT_THAT(links(),
              ElementsAre("mailto:support@example.com?cc=games@example.com,feedback@example.com"
                          "&subject=Regarding%20Issue%2FFeedback&body=Device%20OS%20%3A%20%0D%0AApi%20%3A%20%0D%0A"
                          "Device%20Manufacturer%20%3A%20%0D%0ADevice%20Model%20%3A%20%0D%0A%0D%0A"
                          "Hello%20Orvane%2C%0D%0A%0D%0AGame%3A%20Quorrel%20Escape%0D%0A"
                          "For%20Version%3A%201.0-%2864%29%0D%0A%0D%0A"
                          "Write%20Your%20Issue%20%3A%20%0D%0AFor%20Level%3A%20%0D%0AComment%20%3A%20",
                          settings.text("facebook_link"), settings.text("instagram_link"),
                          settings.text("twitter_link"), settings.text("whatsapp_link")));
  EXPECT_FALSE(game->visible("contactPage"));
}

TEST_F(LinksTest, TheSupportMailSpeaksTheLanguageOfThePlayer) {
  // Undoes percent-encoding byte by byte, so a Korean letter comes back as its UTF-8 bytes in
  // turn. For %20 it appends character 32 and skips two more places. A % with no hex digit after
  // it makes stoi throw.
  const auto decoded = [](const std::string& link) {
    std::string text;
    for (std::size_t i = 0; i < link.size(); ++i) {
      text += link[i] == '%' ? static_cast<char>(std::stoi(link.substr(i + 1, 2), nullptr, 16)) : link[i];
      i += link[i] == '%' ? 2 : 0;
    }
    return text;
  };
  // A language need not have its own text for each line: Turkish keeps Write Your Issue in English
  // beside its own level line, and Danish keeps the English greeting.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"korean", {"subject=문제 / 의견&", "\r\n안녕하십니까?,\r\n"}},
      {"turkish", {"subject=Sorun / geri bildirim&", "\r\nWrite Your Issue : \r\nBölüm İçin: "}},
      {"danish", {"subject=Problem / feedback&", "\r\nHello Orvane,\r\n", "\r\nApi : \r\n"}},
  };
  for (const auto& [language, parts] : cases) {
    launch({{"languge", language}});
    tap({"support", "mailOrvane"});
    for (const std::string& part : parts) EXPECT_THAT(decoded(links().back()), HasSubstr(part)) << language;
  }
}

TEST_F(LinksTest, TheNewsBarsStepThroughEveryTitleAndThenStop) {
  launch();
  game->tap("news_btn");
  EXPECT_FALSE(game->visible("newupdate"));
  for (int touch = 0; touch < 20; ++touch) game->tap("gamebar1.N1");
  EXPECT_TRUE(game->visible("newupdate"));
  EXPECT_FALSE(game->touchable("updatemc"));
  for (int touch = 0; touch < 13; ++touch) game->tap("gamebar2.N1");
  // The set drops repeats, so the 20 + 13 touches must give 19 + 13 = 32 different links: the
  // twentieth touch on the first bar adds no new one.
  EXPECT_EQ(std::set(links().begin(), links().end()).size(), 19u + 13u);
  EXPECT_THAT(events(), Contains("MOREGAME_NEWS content_type=MOREGAME_NEWS_EVENT item_id=wistmere_light"));

  relaunch();
  game->tap("news_btn");
  EXPECT_FALSE(game->visible("gamebar2"));
  tap({"gamebar1.N1", "news_panel.btnClose"});
  // Index 18 is the nineteenth link, the last title of the first bar. Opening it again shows that
  // the bar kept its place over the relaunch.
  EXPECT_EQ(links().back(), links().at(18));
}

TEST_F(LinksTest, OtherTitlesOpenOnlyAfterAYes) {
  launch();
  tap({"promo1", "askpanel.no", "setMc", "moregame", "askpanel.no"});
  EXPECT_THAT(links(), IsEmpty());
  tap({"moregame", "askpanel.yes", "rateUs1"});
  EXPECT_THAT(links(), ElementsAre(settings.text("titles_store"), settings.text("store_link")));
  tap({"lan_btn", "l5", "Titlecontinue5"});
  EXPECT_THAT(events(), IsSupersetOf({"app_open value=PLAYER_ENTRY", "MOREGAMES item_id=settings_more",
                                      "RATE item_id=RATE", "LANGUAGE item_id=german"}));
}

TEST_F(LinksTest, MilestonesShowOtherTitles) {
  launch({{"_LevelBonusClaimedlvl", {34, 49}}});
  escape(34);
  tap({"congh.play_txt2", "askpanel.yes", "congh.link", "congh.btnClose"});
  escape(49);
  tap({"Endcong.play_txt1", "askpanel.no", "Endcong.btnClose"});
  // Both links come from the panel after level 34; the no after level 49 adds none.
  EXPECT_THAT(links(),
              ElementsAre("https://example.com/orvane/fernhollow", "https://example.com/orvane/marrow_express"));
  EXPECT_THAT(events(), Contains("MOREGAMES item_id=corvath_keep"));
}

TEST_F(LinksTest, TheNewReleaseShowsDuringLaterLaunchesOnly) {
  // The second pass leaves its launch under way, and the steps after the loop go on in it. The
  // poll compares screens with <, so Screen must list them in launch order.
  for (const int launches : {1, 2}) {
    start({{"SessionNumber", launches}});
    while (screen() < Screen::StoreLink) game->wait(50);
    ASSERT_EQ(game->visible("newReleaseButton"), launches == 2);
  }
  // A tap would wait for the launch to end, and that takes the question away.
  for (const char* line : {"press newReleaseButton", "release newReleaseButton", "tap askpanel.yes"}) game->run(line);
  EXPECT_THAT(links(), ElementsAre("https://example.com/orvane/wistmere_light"));
  EXPECT_THAT(events(), Contains("NEW_RELEASE item_id=RANDOM"));
  awaitCatalogue();
  EXPECT_FALSE(game->visible("newReleaseButton"));
}

}  // namespace
}  // namespace quorrel
