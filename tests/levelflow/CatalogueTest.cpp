/*
 * Launches the game with saved keys and checks which page of levels the catalogue shows, how its
 * cells are marked and where its buttons lead. Pages and marks are read from the state of clips,
 * so the tests see what the player sees. A page holds 18 levels, and the tutorials stand on the
 * first.
 */
#include "levelflow/CataloguePages.h"
#include "support/ReturningPlayer.h"

namespace quorrel {
namespace {

class Catalogue : public ReturningPlayer {
 protected:
  int page() { return game->find("TotalLevel")->state(); }
  CellMark mark(const std::string& path) { return static_cast<CellMark>(game->find(path)->state()); }
};

TEST_F(Catalogue, OpensOnThePageOfTheLastLevel) {
  // 18 is the last level of page 1 and 19 the first of page 2; likewise 486 is 27 times 18, and
  // 487 begins page 28. Neither 1003 nor 700 has a numbered page, so both fall back to 1. The
  // saved Fframe of 9 must not decide the page.
  for (const auto& [level, expected] : {std::pair{18, 1}, {19, 2}, {486, 27}, {487, 28}, {1003, 1}, {700, 1}}) {
    launch({{"LastEntryLevel", level}, {"Fframe", 9}});
    EXPECT_EQ(page(), expected) << level;
    EXPECT_EQ(game->visible("prevBtn"), expected != 1);
    EXPECT_EQ(game->visible("nextBtn"), expected != 28);
    EXPECT_EQ(game->visible("L1004"), expected == 1);
    EXPECT_FALSE(game->visible("curmission"));
  }
}

TEST_F(Catalogue, EveryLevelHasACellThatCanBeTouched) {
  launch();
  for (int level = 1; level <= kLastLevel; ++level) {
    const std::string cell = "L" + std::to_string(level);
    // One tap has to be enough, since the cell is required right after it; a gap between pages
    // would fail here.
    if (!game->visible(cell)) game->tap("nextBtn");
    ASSERT_TRUE(game->touchable(cell)) << cell;
    ASSERT_EQ(game->text(cell + ".Txt"), std::to_string(level));
  }
  // Page 28 has room for 487 to 504, but places after the last level stay empty.
  EXPECT_FALSE(game->visible("L502"));
  EXPECT_EQ(saved()["Fframe"], 28);
}

TEST_F(Catalogue, CompletedGoesBeforeLastEnteredAndThatBeforeStarted) {
  // Level 3 is both started and last entered, level 4 both started and completed, so each shows
  // which mark wins.
  Json keys = {{"LastEntryLevel", 3}, {"isWaitingTimeArr", {2, 3, 4, 1003}}};
  keys["completed"] = {{"Game4", true}, {"Tut_1002", true}};
  launch(keys);
  EXPECT_EQ(mark("L1.Mc"), CellMark::New);
  EXPECT_EQ(mark("L2.Mc"), CellMark::Started);
  EXPECT_EQ(mark("L3.Mc"), CellMark::LastEntered);
  EXPECT_EQ(mark("L4.Mc"), CellMark::Completed);
  EXPECT_EQ(mark("L1002.mc"), CellMark::Completed);
  EXPECT_EQ(mark("L1003.mc"), CellMark::Started);

  // Now level 4 bears all three, and completed must still win.
  keys["LastEntryLevel"] = 4;
  launch(keys);
  EXPECT_EQ(mark("L4.Mc"), CellMark::Completed);
}

TEST_F(Catalogue, JumpsToEvenPagesAndBackToTheCurrentOne) {
  launch({{"LastEntryLevel", 20}});
  // The buttons count in steps of two pages: a14 leads to 28, a7 to 14 and a1 to 2.
  tap({"fastBtn", "Drag1.nextBtn", "a14"});
  EXPECT_EQ(page(), 28);
  EXPECT_FALSE(game->visible("FrateusPanel"));
  game->tap("curmission");
  EXPECT_EQ(page(), 2);

  tap({"fastBtn", "prevbtn", "a7"});
  EXPECT_EQ(page(), 14);
  tap({"fastBtn", "a1"});
  EXPECT_EQ(page(), 2);
  // Page 2 holds level 20, the last one entered, so there is nowhere to go back to.
  EXPECT_FALSE(game->visible("curmission"));
  tap({"fastBtn", "btnClose"});
  EXPECT_TRUE(game->touchable("L20"));
}

TEST_F(Catalogue, ItsButtonsLeadToTheirPanels) {
  for (const auto& [button, panel] : {std::pair{"setMc", "settings"},
                                      {"news_btn", "news_panel"},
                                      {"support", "contactPage"},
                                      {"earnbtn1", "mcEarnCoins"},
                                      {"promo2", "askpanel"}}) {
    // Starts afresh for each button, as the panel opened before could cover the next one.
    launch();
    game->tap(button);
    EXPECT_TRUE(game->visible(panel)) << button;
  }
  launch();
  game->tap("shars_btn");
  EXPECT_THAT(game->recording().shares, testing::ElementsAre(testing::HasSubstr("Download now")));
}

}  // namespace
}  // namespace quorrel
