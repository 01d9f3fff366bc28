/*
 * Plays levels to their end against a test server and checks what an escape leaves behind: the
 * saved record, the logged events, the panels over the level and the stored copies. A test
 * launches with the record keys it needs and calls escape, which serves the sample under a number
 * and plays its walkthrough; then it taps through the panels. A relaunch separates what was saved
 * from what was merely shown. A level that next_level leads to has to be served or packaged before
 * it can open.
 */
#include "levelflow/CataloguePages.h"
#include "levelflow/ServedLevels.h"
#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

using testing::Contains;

class Escaping : public ServedLevels {
 protected:
  // With the bonuses taken, nothing covers the grid of other titles.
  void launchWithoutBonuses(Json keys = Json::object()) {
    // Lists the levels that these tests escape from as already paid, so levelBonus stays shut. It
    // replaces a list that the caller passed under the same key.
    keys["_LevelBonusClaimedlvl"] = {25, 26, 28, 30};
    launch(keys);
  }
};

TEST_F(Escaping, AnEscapeIsStoredPaysItsBonusAndLeadsToTheNextLevel) {
  launch({{"SpentCount", std::vector<int>(30, 15)}, {"tcoin", 55}});
  escape(26);
  EXPECT_EQ(saved()["completed"], Json({{"Game26", true}}));
  EXPECT_EQ(saved()["levels_completed_totally"], 1);
  EXPECT_THAT(events(), Contains("LEVEL_END level_name=26"));
  // All 30 entries of SpentCount hold 15, so this holds whichever of them belongs to level 26.
  EXPECT_THAT(events(), Contains("COINS_SPENT item_id=15_in_L26"));
  EXPECT_EQ(game->text("RegularCong.leveltxt"), "26");
  EXPECT_EQ(game->text("RegularCong.score"), game->shell().level()->score());

  // Both show the balance that the record held at launch, and then the bonus in it.
  for (const char* box : {"RegularCong.mcEarn.coinTxt", "levelBonus.coinTxt"}) EXPECT_EQ(game->text(box), "55") << box;
  game->tap("claim");
  // The bonus is 5 coins: the 55 of the launch become 60 in the same box.
  EXPECT_EQ(game->text("RegularCong.mcEarn.coinTxt"), "60");
  // The tap below loads 27 at once, so the server must have it by then.
  serve(27);
  game->tap("next_level");
  EXPECT_EQ(game->shell().ssst(), 27);
  EXPECT_EQ(game->view(), "start");
  EXPECT_FALSE(game->visible("RegularCong"));

  relaunch();
  EXPECT_EQ(game->find("L26.Mc")->state(), static_cast<int>(CellMark::Completed));
  EXPECT_EQ(game->find("L27.Mc")->state(), static_cast<int>(CellMark::LastEntered));
  // A completed level keeps no game to go on with, so asking to continue it throws.
  EXPECT_THROW(game->open(26, Driver::Opening::Continue), DriveError);
}

// The level's own end view lies under the shell's panels, and nothing of it shows in the gap between them.
TEST_F(Escaping, TheLevelsOwnEndLiesUnderTheEscapePanel) {
  launch();
  escape(26);
  const ClipPtr level = game->shell().level()->clip();
  const double gap = game->find("RegularCong.games")->bounds().x;
  for (const char* name : {"title", "score", "MainMeneumc", "playagnbtn"}) {
    const Clip& own = (*level)[name];
    // The clips are not hidden. Their place alone, left of the games grid, keeps them out of the
    // gap.
    EXPECT_TRUE(own.visible()) << name;
    EXPECT_LT(own.bounds().right(), gap) << name;
  }
}

TEST_F(Escaping, AReplayIsNotCountedAndAnotherEscapeDeletesTheEarlierCopy) {
  launchWithoutBonuses();
  escape(26);
  EXPECT_TRUE(game->touchable("games.m6"));
  game->tap("playagnbtn");
  EXPECT_EQ(game->view(), "start");
  EXPECT_FALSE(game->visible("continuebtn"));
  escape(26);
  EXPECT_TRUE(stored(26));
  game->tap("games.g1");
  EXPECT_EQ(links().size(), 1u);
  game->tap("MainMeneumc");
  EXPECT_EQ(screen(), Screen::Catalogue);

  relaunch();
  escape(28);
  EXPECT_TRUE(game->touchable("games.q1"));
  EXPECT_EQ(saved()["MoreState"], 1);
  // Three escapes from two levels: the replay of 26 adds an entry to DeleteCheckArray, which
  // becomes 26, 26, 28, but not to this count, which ends at 2.
  EXPECT_EQ(saved()["levels_completed_totally"], 2);
  EXPECT_EQ(saved()["DeleteCheckArray"], Json({26, 26, 28}));
  EXPECT_FALSE(stored(26));
  EXPECT_TRUE(stored(28));
}

TEST_F(Escaping, ABonusLeftOpenComesAgainAndOneLeftInFlightBelongsToItsOwnLevel) {
  launch();
  escape(26);
  game->tap("MainMeneumc");
  EXPECT_FALSE(game->visible("levelBonus"));
  // Leaving without a claim pays nothing and does not mark 26 as paid, so the next escape offers
  // the bonus again.
  EXPECT_EQ(coins(), 50);

  escape(26);
  serve(27);
  // No time passes here, so the bonus is still on its way when next_level is tapped. Its 5 coins
  // must arrive all the same, and 26 must be marked as paid although 27 is open by then.
  touch("claim");
  game->tap("next_level");
  EXPECT_EQ(game->shell().ssst(), 27);
  EXPECT_EQ(coins(), 55);
  EXPECT_EQ(saved()["_LevelBonusClaimedlvl"], Json::array({26}));
}

TEST_F(Escaping, EachNumberOpensItsOwnPanels) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {27, {"RegularCong", "levelBonus", "contactPage"}},
      {174, {"RegularCong", "levelBonus", "congh", "Endcong"}},
      {225, {"RegularCong", "levelBonus", "RatePanel"}},
      {295, {"PromoCong", "newReleaseButton", "levelBonus", "congh", "RatePanel"}},
      {501, {"RegularCong", "Endcong"}},
  };
  for (const auto& [level, expected] : cases) {
    launch({{"LastEntryLevel", level}});
    escape(level);
    // Starts from the name of every panel in the table and drops those out of sight, so a panel
    // too many fails the test just as a missing one does.
    std::vector<std::string> shown{"RegularCong", "PromoCong", "EmptyCong", "newReleaseButton", "levelBonus",
                                   "congh",       "Endcong",   "RatePanel", "contactPage"};
    std::erase_if(shown, [this](const std::string& name) { return !game->visible(name); });
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected)) << level;
    EXPECT_EQ(game->visible("next_level"), level != kLastLevel);
  }
}

TEST_F(Escaping, EachEscapeLeavesAHiddenMoreGamesClipForTheLevelToTurn) {
  launchWithoutBonuses();
  for (int escapes = 1; escapes <= 2; ++escapes) {
    escape(26);
    const Clip* more = game->level().find("More");
    // Stops the test on null, because the lines below dereference the pointer.
    ASSERT_TRUE(more);
    EXPECT_EQ(more->state(), 2);
    EXPECT_FALSE(game->visible("More"));
    game->tap("playagnbtn");
  }
  const auto& inLevel = game->level().clip.children();
  // A replay keeps the level's clip and what was added to it, so two escapes leave two direct
  // children of this name.
  EXPECT_EQ(std::ranges::count(inLevel, std::string("More"), &Clip::name), 2);
}

TEST_F(Escaping, TheSeriesEndOutlivesTheLevelUntilItIsClosed) {
  launch({{"LastEntryLevel", 174}});
  escape(174);
  game->back();
  game->tap("exit_btn");
  EXPECT_EQ(screen(), Screen::Catalogue);
  EXPECT_FALSE(game->visible("congh") || game->visible("RegularCong"));
  // The level is already gone, so this tap finds the panel standing over the catalogue. L174 can
  // be touched once it is closed.
  game->tap("Endcong.btnClose");
  EXPECT_FALSE(game->visible("Endcong"));
  EXPECT_TRUE(game->touchable("L174"));
}

TEST_F(Escaping, TheStarsDecideWhatFollowsAndWhetherToAskAgain) {
  struct Case {
    const char *star, *follows;
    int grade;
    bool asksAgain;
  };
  // Naming Case in the first entry fixes the type of the list; the other braces then convert to
  // it.
  for (const Case& each :
       {Case{"s1", "email_btn", 0, false}, {"s3", "en_txt4", 3, true}, {"s4", "yes_btn", 5, false}}) {
    launchWithoutBonuses();
    escape(25);
    game->tap(each.star);
    EXPECT_TRUE(game->visible(each.follows)) << each.star;
    EXPECT_FALSE(game->visible("s5"));
    EXPECT_EQ(saved()["starRating"], each.grade);
    escape(30);
    EXPECT_EQ(game->touchable("s5"), each.asksAgain) << each.star;
    // For s4 the yes_btn is shown but not tapped, so no link has been opened yet.
    EXPECT_THAT(links(), testing::IsEmpty());
  }
  launchWithoutBonuses();
  escape(25);
  tap({"s5", "yes_btn"});
  EXPECT_THAT(links(), testing::ElementsAre(settings.text("store_link")));
}

// The sample stands in the package, in the last tutorial's place, and level 1 is missing from it.
TEST_F(Escaping, ATutorialIsNotCountedAndTheLastLeadsToLevelOne) {
  leaveLevelsOutOfThePackage();
  putInPackage(1004);
  // The driver is handed the package's path here, so the folder is filled first.
  game.emplace(DriverOptions{folder.path(), package, settings});
  escape(1004);
  EXPECT_EQ(game->text("EmptyCong.leveltxt"), "");
  EXPECT_EQ(saved()["completed"], Json({{"Tut_1004", true}}));
  // The default stands in for a key that was never written, as null would not equal 0.
  EXPECT_EQ(saved().value("levels_completed_totally", 0), 0);
  EXPECT_THAT(events(), Contains("TutLevelStart level_name=1004"));
  EXPECT_THAT(events(), Contains("TutLevelEnd level_name=1004"));

  tap({"claim", "next_level"});
  EXPECT_EQ(saved()["LastEntryLevel"], 1);
  EXPECT_TRUE(game->visible("txtInfo1"));
  // The game reads from this same folder, so the retry finds a file added while it runs.
  putInPackage(1);
  game->tap("refresBtn");
  EXPECT_EQ(game->view(), "start");
}

}  // namespace
}  // namespace quorrel
