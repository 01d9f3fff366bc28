// What a player buys for a level opens the pages that the build makes from its walkthrough.
#include <map>
#include <regex>
#include <set>

#include "display/Languages.h"
#include "drive/Layout.h"
#include "drive/Script.h"
#include "support/PageText.h"
#include "support/SavedGame.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::EndsWith;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

class Pages : public SavedGame {
 public:
  // The file of the last link opened, one of those that come with the game.
  fs::path lastPage() {
    const std::string content = game->platform().content->linkTo("");
    if (links().empty() || !links().back().starts_with(content)) {
      ADD_FAILURE() << "opened " << (links().empty() ? "nothing" : links().back());
      return {};
    }
    return fs::path(QUORREL_CONTENT_DIR) / links().back().substr(content.size());
  }

  // Every picture of the page, in order. Each must exist beside it.
  static std::vector<std::string> picturesOn(const fs::path& page) {
    const std::string html = pageText(page);
    const std::regex shown(R"re(<img src="([^"]+)")re");
    std::vector<std::string> pictures;
    for (std::sregex_iterator at(html.begin(), html.end(), shown), end; at != end; ++at) {
      pictures.push_back((*at)[1]);
      EXPECT_TRUE(fs::is_regular_file(page.parent_path() / pictures.back())) << pictures.back();
    }
    return pictures;
  }

  // The view of each of the page's pictures of a stop, in order.
  static std::vector<std::string> viewsOn(const fs::path& page) {
    picturesOn(page);
    const std::string html = pageText(page);
    const std::regex shown(R"re(<section id="picture-[0-9]+" data-view="([^"]+)">\s*(?:<div class="shot">\s*)?<img)re");
    std::vector<std::string> views;
    for (std::sregex_iterator at(html.begin(), html.end(), shown), end; at != end; ++at) views.push_back((*at)[1]);
    return views;
  }

  // The views that the walkthrough stops in, one for each time it goes in.
  static std::vector<std::string> viewsMetBy(int level) {
    const ScratchFolder data;
    Driver driver({data.path(), QUORREL_CONTENT_DIR});
    std::vector<std::string> views;
    const std::string name = (level < 10 ? "level0" : "level") + std::to_string(level);
    forEachCommand(readScript(fs::path(QUORREL_SOURCE_DIR) / "levels" / name / "walkthrough.txt"),
                   [&](std::string_view command) {
                     driver.run(command);
                     const std::string view = driver.view();
                     if (!view.empty() && view != "cong" && (views.empty() || views.back() != view)) {
                       views.push_back(view);
                     }
                   });
    return views;
  }
};

TEST(LevelPages, EveryLevelThatSellsItsWalkthroughHasItsPageInEveryLanguage) {
  int levels = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(QUORREL_SOURCE_DIR) / "levels")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("level") || !fs::exists(entry.path() / "walkthrough.txt")) continue;
    ++levels;
    for (const Language& language : kLanguages) {
      const std::string page =
          std::to_string(std::stoi(name.substr(5))) + "/walkthrough." + std::string(language.locale) + ".html";
      EXPECT_TRUE(fs::is_regular_file(fs::path(QUORREL_CONTENT_DIR) / "pages" / page)) << page;
    }
  }
  EXPECT_GE(levels, 24);
}

TEST_F(Pages, AWalkthroughBoughtOpensItsLevelsPageInThePlayersLanguage) {
  const struct {
    int level;
    const char* language;
    const char* page;
  } cases[] = {{2, "english", "pages/2/walkthrough.en.html"}, {20, "german", "pages/20/walkthrough.de.html"}};
  for (const auto& [level, language, page] : cases) {
    SCOPED_TRACE(level);
    continueAt(level, {"main1", ""}, {{"tcoin", 150}, {"languge", language}});
    tap({"walkthrough", "btnConfirm"});
    EXPECT_EQ(coins(), 50);
    const fs::path opened = lastPage();
    EXPECT_EQ(opened, fs::path(QUORREL_CONTENT_DIR) / page);
    // The page goes where the walkthrough goes, a picture for each stop, so each view met shows at least once.
    std::vector<std::string> shown = viewsOn(opened);
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown, viewsMetBy(level));
  }
}

TEST_F(Pages, ASolutionBoughtOpensThePageOfItsPuzzle) {
  continueAt(20, {"zoom32", ""}, {{"tcoin", 5}});
  tap({"video", "btnConfirm"});
  const fs::path page = lastPage();
  EXPECT_EQ(page, fs::path(QUORREL_CONTENT_DIR) / "pages/20/solution-2.en.html");
  const std::vector<std::string> views = viewsOn(page);
  EXPECT_THAT(views, Not(IsEmpty()));
  EXPECT_THAT(views, Each(Eq("zoom32")));
  EXPECT_THAT(picturesOn(page), Contains(StartsWith("solved-2.")));
}

// The pages speak the player's language in their words and in their pictures, name what is taken, and are in parts
// by the rooms that the walk goes through.
TEST(LevelPages, APageIsInItsLanguageAndInPartsByRoom) {
  const fs::path folder = fs::path(QUORREL_CONTENT_DIR) / "pages/1";
  const std::string english = pageText(folder / "walkthrough.en.html");
  const std::string german = pageText(folder / "walkthrough.de.html");
  EXPECT_THAT(english, HasSubstr("<h1>Level 1: The Modern Flat</h1>"));
  EXPECT_THAT(german, HasSubstr("<h1>Level 1: Die moderne Wohnung</h1>"));
  EXPECT_THAT(english, HasSubstr("Take “Magnifier”: tap the place marked 1."));
  EXPECT_THAT(english, HasSubstr("<a href=\"#part-2\">Dining room</a>"));
  EXPECT_THAT(english, HasSubstr("<h2 id=\"part-2\">Dining room</h2>"));
  EXPECT_THAT(german, HasSubstr("<h2 id=\"part-2\">Esszimmer</h2>"));
  // The tour's panels show words: each language has its own picture of them, which holds only the part where the words
  // differ and lies over the English one, and a scene without words is drawn once for every language.
  const std::vector<std::string> inEnglish = Pages::picturesOn(folder / "walkthrough.en.html");
  const std::vector<std::string> inGerman = Pages::picturesOn(folder / "walkthrough.de.html");
  ASSERT_GE(inGerman.size(), 2);
  EXPECT_EQ(inEnglish.front(), "walk-01.webp");
  EXPECT_EQ(std::vector(inGerman.begin(), inGerman.begin() + 2),
            (std::vector<std::string>{"walk-01.webp", "walk-01.de.webp"}));
  EXPECT_THAT(german, HasSubstr("<img src=\"walk-01.de.webp\" class=\"over\""));
  EXPECT_THAT(inGerman, Contains(MatchesRegex("walk-[0-9]+\\.webp")));
  EXPECT_LT(fs::file_size(folder / "walk-01.de.webp"), fs::file_size(folder / "walk-01.webp") / 2);
}

// What a step asks for is said as the player sees it: what a lock is set to, and where its clue was; where a tap
// leads; and which of the items that share a name is meant, by the picture where it came.
TEST(LevelPages, StepsSayWhatToSetWhereTheClueWasAndWhichItemIsMeant) {
  const fs::path folder = fs::path(QUORREL_CONTENT_DIR) / "pages";
  const std::string first = pageText(folder / "1/walkthrough.en.html");
  const std::string german = pageText(folder / "1/walkthrough.de.html");
  const std::string third = pageText(folder / "3/walkthrough.en.html");
  std::smatch found;
  // The symbols of the book's hidden page, read with the magnifier in the book's own view.
  ASSERT_TRUE(
      std::regex_search(first, found,
                        std::regex("Set the lock to leaf, sun, moon, heart\\. Its clue is on “Book”: see picture "
                                   "<a href=\"#picture-([0-9]+)\">")));
  EXPECT_THAT(first, HasSubstr("<section id=\"picture-" + found[1].str() + "\" data-view=\"iner3\">"));
  EXPECT_THAT(german, HasSubstr("Stelle das Schloss auf Blatt, Sonne, Mond, Herz. Der Hinweis steht auf „Buch“"));
  // The air conditioner's display and the flowers grown in the pots, clues of the document.
  EXPECT_THAT(first, ContainsRegex("Set the lock to 4, 2, 6, 3\\. Its clue appears at picture"));
  EXPECT_THAT(first, ContainsRegex("Set the lock to 5, 3, 7\\. Its clue appears at picture"));
  // Clues that are objects of their own, which take touches: signs that a light brings out, a code under dust.
  EXPECT_THAT(pageText(folder / "13/walkthrough.en.html"),
              ContainsRegex("Set the lock to crown, sun, shield, star\\. Its clue appears at picture"));
  EXPECT_THAT(pageText(folder / "16/walkthrough.en.html"),
              ContainsRegex("Set the lock to 6, 1, 3, 8\\. Its clue appears at picture"));
  // The turn of the wheel that opens the chest names the wheel, though the view closes with it.
  const std::string ninth = pageText(folder / "9/walkthrough.en.html");
  const std::size_t chest = ninth.find("Set the lock to 3, 1, 4, 2.");
  ASSERT_NE(chest, std::string::npos);
  const std::string steps = ninth.substr(chest, ninth.find("</section>", chest) - chest);
  EXPECT_THAT(steps, HasSubstr("Tap “Code wheel” at the place marked 3.</li>"));
  EXPECT_THAT(steps, Not(HasSubstr("to go back")));
  // The switches of the fuse box are told by their touches alone.
  EXPECT_THAT(first, Not(HasSubstr("Set the lock to 2, 1")));
  EXPECT_THAT(third, HasSubstr("Enter 4 1 8 2 0 3."));

  const std::regex key("This is the “Key” from picture <a href=\"#picture-([0-9]+)\">");
  std::set<std::string> keys;
  for (std::sregex_iterator at(first.begin(), first.end(), key), end; at != end; ++at) keys.insert((*at)[1]);
  // The last key left in the strip needs no telling apart.
  EXPECT_EQ(keys.size(), 2);
  EXPECT_THAT(first, Not(HasSubstr("This is the “Magnifier”")));

  // Rooms go by their names, in the page's language.
  EXPECT_THAT(first, HasSubstr("Tap the place marked 1 to go to Dining room."));
  const std::string named = pageText(folder / "17/walkthrough.de.html");
  EXPECT_THAT(named, HasSubstr("<li><a href=\"#part-2\">Salon</a></li>"));
  EXPECT_THAT(named, HasSubstr("<h2 id=\"part-1\">Flur</h2>"));
  EXPECT_THAT(named, HasSubstr("um den Raum zu wechseln: Salon."));
  EXPECT_THAT(first, HasSubstr("Tap “Flower pots” at the place marked 1 to look closer."));
  // A button of the interface goes by its words, in the page's language.
  EXPECT_THAT(first, HasSubstr("Tap “Next” at the place marked 1, 14 times."));
  EXPECT_THAT(german, HasSubstr("Tippe 14-mal auf „Weiter“ an der Stelle mit der 1."));
  EXPECT_THAT(first, HasSubstr("Tap the place marked 2 to go back."));
  // A pop-up of the game's own, shut by a button that bears no words, says what the tap does.
  EXPECT_THAT(ninth, HasSubstr("Tap the place marked 1 to close the panel.</li>"));

  // What is tapped goes by its noun: what a close-up looks at, and the innermost thing touched, so that the wheels of
  // the safe's lock are not the safe.
  EXPECT_THAT(first, HasSubstr("Tap “Table” at the place marked 2 to look closer."));
  EXPECT_THAT(german, HasSubstr("Tippe auf „Tisch“ an der Stelle mit der 2, um näher hinzusehen."));
  EXPECT_THAT(first, HasSubstr("Tap “Air conditioner” at the place marked 1 to look closer."));
  EXPECT_THAT(first, HasSubstr("Tap “Code wheel” at the place marked 1, 4 times."));
  EXPECT_THAT(first, Not(HasSubstr("Tap “Safe” at the place marked 1, 4 times.")));
}

// A lock's step names the pictures that show its clue: not the one where the touch that brings it is made, nor one of
// another room, nor one where it is still covered; where no picture would show it, the walk stops to show it.
TEST(LevelPages, AClueIsNamedByThePictureThatShowsIt) {
  const std::string page = pageText(fs::path(QUORREL_CONTENT_DIR) / "pages/23/walkthrough.en.html");
  struct Section {
    std::string view, steps;
  };
  std::map<std::string, Section> sections;
  const std::regex section(R"re(<section id="picture-([0-9]+)" data-view="([^"]+)">([\s\S]*?)</section>)re");
  for (std::sregex_iterator at(page.begin(), page.end(), section), end; at != end; ++at) {
    sections[(*at)[1]] = {(*at)[2], (*at)[3]};
  }
  const struct {
    const char* code;
    std::vector<std::set<std::string>> views;  // of each picture named, in order
  } cases[] = {
      {"2, 7, 1, 5, 3", {{"main1", "zoom3"}}},  // the plaque of the sewing room, not the parlour where play begins
      {"1, 9, 2, 8", {{"zoom5", "main2"}}},     // the calendar once its cloth is cut
      {"cherry, apple, grapes, pear", {{"main1", "zoom1"}}},
      {"hexagon, square, diamond, triangle", {{"iner1"}}},  // the pen's mark, under the magnifier
      {"flame, drop, cloud, leaf", {{"zoom9"}}},  // the switch box's lamps once lit, not the box while they are dark
      {"fish, bird, owl, turtle, rabbit", {{"main2", "zoom16"}, {"iner6"}}},  // a painting and a book's page
      {"flower, bell, gem, shell", {{"iner7"}}},
  };
  for (const auto& [code, views] : cases) {
    SCOPED_TRACE(code);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(page, found,
                                  std::regex("Set the lock to " + std::string(code) + "\\. ([^<]*<a[\\s\\S]*?)</p>")));
    const std::string references = found[1];
    const std::regex picture("#picture-([0-9]+)\"");
    std::vector<std::string> named;
    for (std::sregex_iterator at(references.begin(), references.end(), picture), end; at != end; ++at) {
      named.push_back((*at)[1]);
    }
    ASSERT_EQ(named.size(), views.size()) << references;
    for (std::size_t i = 0; i < named.size(); ++i) {
      ASSERT_TRUE(sections.contains(named[i])) << named[i];
      EXPECT_THAT(views[i], Contains(sections[named[i]].view)) << "picture " << named[i];
      // Its picture is taken after the touch that uncovers the clue, not before it.
      EXPECT_THAT(sections[named[i]].steps, Not(HasSubstr("Drag"))) << "picture " << named[i];
    }
  }
}

// A drawing that marks the group showing its clue is the clue only while that group is in sight: the switch box,
// which a close-up binds, is the wardrobe lock's clue once its lever lights the lamps, and not before.
TEST(LevelPages, AClueMarkedInItsDrawingIsSeenOnlyWhereTheMarkedGroupShows) {
  const ScratchFolder data;
  Driver driver({data.path(), QUORREL_CONTENT_DIR});
  const auto switchBoxSeen = [&] {
    return std::ranges::any_of(cluesInSight(driver),
                               [](const ClueInSight& clue) { return clue.lock == "zoom10.lock6"; });
  };
  bool lit = false;
  forEachCommand(readScript(fs::path(QUORREL_SOURCE_DIR) / "levels/level23/walkthrough.txt"),
                 [&](std::string_view command) {
                   if (lit) return;
                   if (command == "tap wanim.top") {
                     ASSERT_EQ(driver.view(), "zoom9");
                     EXPECT_FALSE(switchBoxSeen()) << "the lamps are dark";
                     lit = true;
                   }
                   driver.run(command);
                 });
  ASSERT_TRUE(lit);
  EXPECT_TRUE(switchBoxSeen());
}

TEST_F(Pages, TheSettingsCanPointEveryPageElsewhere) {
  settings.set("page_links", "https://example.com/videos/{level}/{page}?hl={locale}");
  continueAt(20, {"zoom32", ""}, {{"tcoin", 150}, {"languge", "french"}});
  tap({"video", "btnConfirm", "walkthrough", "btnConfirm"});
  EXPECT_EQ(links(), (std::vector<std::string>{"https://example.com/videos/20/solution-2?hl=fr",
                                               "https://example.com/videos/20/walkthrough?hl=fr"}));
  EXPECT_EQ(coins(), 45);
}

}  // namespace
}  // namespace quorrel
