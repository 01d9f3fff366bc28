// How a page words a walk, on a walk of two stops made here rather than played.
#include <gmock/gmock.h>

#include <fstream>

#include "pack/Sources.h"
#include "pack/Translations.h"
#include "pages/Pages.h"
#include "support/PageText.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::Not;

// The sample level, whose one room has no name, walked through two rooms without names: into the second by its door,
// where a tap leads closer and another leads nowhere, neither on a thing that the level names.
Walk twoRooms() {
  std::ifstream in(fs::path(QUORREL_CONTENT_DIR) / "../fixtures/Game25.lvx", std::ios::binary);
  Walk walk;
  walk.level = 25;
  walk.file = LvxFile::load({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  walk.titleKey = "The Little Parlour";
  const auto tap = [](Gesture::Leads leads, int into, std::string noun) {
    return Gesture{.kind = Gesture::Kind::Tap, .at = {100, 100}, .leads = leads, .into = into, .noun = noun};
  };
  walk.stops.push_back({"main1", 1, {}, {tap(Gesture::Leads::Room, 2, "Door")}, {}});
  walk.stops.push_back({"main2", 2, {}, {tap(Gesture::Leads::Closer, 0, ""), tap(Gesture::Leads::Nowhere, 0, "")}, {}});
  return walk;
}

// Rooms that the level leaves unnamed go by their numbers, in the page's language; a tap names the thing touched
// where the level names it, and says only its place where it does not.
TEST(PageWords, UnnamedRoomsGoByTheirNumbersAndTapsNameWhatTheLevelNames) {
  ScratchFolder folder;
  pack::Sources sources;
  const pack::Translations catalogues(fs::path(QUORREL_SOURCE_DIR) / "po", sources);
  Walk walk = twoRooms();
  writePages(walk, catalogues, folder.path(), 1);
  const std::string english = pageText(folder / "walkthrough.en.html"),
                    german = pageText(folder / "walkthrough.de.html");
  EXPECT_THAT(english, HasSubstr("<li><a href=\"#part-1\">Room 1</a></li>\n<li><a href=\"#part-2\">Room 2</a></li>"));
  EXPECT_THAT(english, HasSubstr("<h2 id=\"part-2\">Room 2</h2>"));
  EXPECT_THAT(german, HasSubstr("<h2 id=\"part-1\">Raum 1</h2>"));
  EXPECT_THAT(english, HasSubstr("Tap the place marked 1 to go to Room 2."));
  EXPECT_THAT(english, HasSubstr("Tap the place marked 1 to look closer."));
  EXPECT_THAT(english, HasSubstr("Tap the place marked 2.</li>"));
  EXPECT_THAT(english, Not(HasSubstr("“Door”"))) << "a tap into a room says the room";

  // Each return to a room is headed again, so that a reader halfway down the page sees where the steps are.
  walk.stops.push_back({"main1", 1, {}, {}, {}});
  writePages(walk, catalogues, folder.path(), 1);
  EXPECT_THAT(pageText(folder / "walkthrough.en.html"), HasSubstr("<h2 id=\"part-3\">Room 1</h2>"));
  walk.stops.pop_back();

  walk.stops[1].gestures[0].noun = walk.stops[1].gestures[1].noun = "Door";
  walk.stops[1].gestures[1].times = 3;
  writePages(walk, catalogues, folder.path(), 1);
  EXPECT_THAT(pageText(folder / "walkthrough.en.html"),
              HasSubstr("Tap “Door” at the place marked 1 to look closer.</li>\n"
                        "<li>Tap “Door” at the place marked 2, 3 times.</li>"));
  EXPECT_THAT(pageText(folder / "walkthrough.fr.html"), HasSubstr("Touchez 3 fois « Porte » à l'endroit marqué 2."));
}

// Single taps one after the other are one line where they touch things of one name, and each its own line where the
// names differ: a door, a box and a door are not "the places marked 1 to 3".
TEST(PageWords, ARunOfTapsIsOneLineOnlyOverThingsOfOneName) {
  ScratchFolder folder;
  pack::Sources sources;
  const pack::Translations catalogues(fs::path(QUORREL_SOURCE_DIR) / "po", sources);
  Walk walk = twoRooms();
  const auto taps = [&](std::vector<std::string> nouns) {
    walk.stops[1].gestures.clear();
    for (const std::string& noun : nouns) {
      walk.stops[1].gestures.push_back({.kind = Gesture::Kind::Tap, .at = {100, 100}, .noun = noun});
    }
    writePages(walk, catalogues, folder.path(), 1);
    return pageText(folder / "walkthrough.en.html");
  };
  EXPECT_THAT(taps({"", "", ""}), HasSubstr("<li>Tap the places marked 1 to 3, one after the other.</li>"));
  EXPECT_THAT(taps({"Tile", "Tile", "Tile", "Tile"}),
              HasSubstr("<li>Tap “Tile” at the places marked 1 to 4, one after the other.</li>"));
  EXPECT_THAT(pageText(folder / "walkthrough.de.html"),
              HasSubstr("Tippe nacheinander auf „Kachel“ an den Stellen 1 bis 4."));
  EXPECT_THAT(taps({"Door", "Box", "Door"}), HasSubstr("<li>Tap “Door” at the place marked 1.</li>\n"
                                                       "<li>Tap “Box” at the place marked 2.</li>\n"
                                                       "<li>Tap “Door” at the place marked 3.</li>"));
  EXPECT_THAT(taps({"", "", "", "Box"}), HasSubstr("<li>Tap the places marked 1 to 3, one after the other.</li>\n"
                                                   "<li value=\"4\">Tap “Box” at the place marked 4.</li>"));
}

// A tap that takes two things names each within the marks of the page's language.
TEST(PageWords, ATapThatTakesTwoThingsQuotesEachInTheMarksOfItsLanguage) {
  ScratchFolder folder;
  pack::Sources sources;
  const pack::Translations catalogues(fs::path(QUORREL_SOURCE_DIR) / "po", sources);
  Walk walk = twoRooms();
  walk.items = {"", "paper", "key"};
  walk.stops[1].gestures = {{.kind = Gesture::Kind::Tap, .at = {100, 100}, .took = {1, 2}}};
  writePages(walk, catalogues, folder.path(), 1);
  EXPECT_THAT(pageText(folder / "walkthrough.en.html"), HasSubstr("Take “paper”, “key”: tap the place marked 1."));
  EXPECT_THAT(pageText(folder / "walkthrough.ru.html"), HasSubstr("«записка», «ключ»"));
  EXPECT_THAT(pageText(folder / "walkthrough.fr.html"), HasSubstr("« papier », « clé »"));
  EXPECT_THAT(pageText(folder / "walkthrough.ja.html"), HasSubstr("「紙」、「鍵」"));
  EXPECT_THAT(pageText(folder / "walkthrough.ko.html"), HasSubstr("‘종이’, ‘열쇠’를 주우세요"));
}

// Korean writes a particle one way after a final consonant and another after a vowel; the phrases write both, and the
// page keeps the one that the sound before takes, reading a figure as it is said and looking past quotes and links.
TEST(PageWords, KoreanParticlesFollowTheSoundBeforeThem) {
  const std::pair<std::string, std::string> cases[] = {
      {"‘문’을(를) 누르세요", "‘문’을 누르세요"},
      {"‘상자’을(를) 누르세요", "‘상자’를 누르세요"},
      {"‘타일’이(가) 보일 때까지", "‘타일’이 보일 때까지"},
      {"‘열쇠’이(가) 보일 때까지", "‘열쇠’가 보일 때까지"},
      {"빵집(으)로 가세요", "빵집으로 가세요"},
      {"배(으)로 가세요", "배로 가세요"},
      {"거실(으)로 가세요", "거실로 가세요"},  // after ㄹ, as after a vowel
      {"1(으)로 표시된 곳", "1로 표시된 곳"},
      {"3(으)로 표시된 곳", "3으로 표시된 곳"},
      {"2(으)로 표시된 곳", "2로 표시된 곳"},
      {"10(으)로 표시된 곳", "10으로 표시된 곳"},
      {"그림 <a href=\"#picture-98\">98</a>을(를) 보세요", "그림 <a href=\"#picture-98\">98</a>을 보세요"},
      {"그림 <a href=\"#picture-4\">4</a>을(를) 보세요", "그림 <a href=\"#picture-4\">4</a>를 보세요"},
      {"OPEN을(를) 입력하세요", "OPEN을 입력하세요"},
      {"CAKE을(를) 입력하세요", "CAKE를 입력하세요"},
      {"을(를) 누르세요", "을(를) 누르세요"},  // nothing read before it
  };
  for (const auto& [phrase, written] : cases) EXPECT_EQ(withParticles(phrase), written) << phrase;

  // And on a page: the door is 문, the tap's mark 1.
  ScratchFolder folder;
  pack::Sources sources;
  const pack::Translations catalogues(fs::path(QUORREL_SOURCE_DIR) / "po", sources);
  Walk walk = twoRooms();
  walk.stops[1].gestures[1].noun = "Door";
  writePages(walk, catalogues, folder.path(), 1);
  const std::string korean = pageText(folder / "walkthrough.ko.html");
  EXPECT_THAT(korean, HasSubstr("2로 표시된 곳의 ‘문’을 누르세요."));
  EXPECT_THAT(korean, Not(HasSubstr("(으)"))) << korean;
  EXPECT_THAT(korean, Not(HasSubstr("(를)")));
}

}  // namespace
}  // namespace quorrel
