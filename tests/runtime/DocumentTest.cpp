// A level from a server may say anything. These tests spoil the packed sample, one place at a time.
#include <gmock/gmock.h>

#include "display/ZipReader.h"
#include "runtime/LevelRoot.h"
#include "support/LvxParts.h"
#include "support/SavedGame.h"

namespace quorrel {
namespace {

// Each change names a place in the sample's document and the JSON to put there. The result is a
// packed level that differs from a working one only in those places, so a refusal or a new
// behaviour can be traced to them. Tests that play the level write it to the saved game's folder
// as Game25.lvx before they continue a game.
class SpoiltLevel : public SavedGame {
 protected:
  std::string sampleWith(const std::vector<std::pair<std::string, std::string>>& changes) const {
    auto entries = unzip(read(QUORREL_CONTENT_DIR "/../fixtures/Game25.lvx"), 1 << 26);
    Json document = Json::parse(entries["document.json"]);
    // Assigning through a pointer adds a key that is missing, which is how a misspelt key like
    // "bakc" gets in. Values are parsed as JSON, so a text needs its own quotes inside the raw
    // string.
    for (const auto& [pointer, value] : changes) document[Json::json_pointer(pointer)] = Json::parse(value);
    entries["document.json"] = document.dump();
    return zipOf(entries);
  }
};

TEST_F(SpoiltLevel, EveryMistakeIsRefusedAtItsPlace) {
  // The reason needs to be only a part of the message, but it names the offending word, so a
  // refusal for some other cause does not pass.
  const struct {
    const char *pointer, *value, *reason;
  } mistakes[] = {
      {"/level/views/zoom1/hidden", R"("open1 and not opn2")", "unknown flag \"opn2\""},
      {"/level/views/zoom1/hidden", R"("( open1 or clue1_saw")", "\")\" is expected"},
      {"/level/views/zoom1/back", R"("main9")", "unknown view \"main9\""},
      {"/level/views/zoom1/bakc", R"("main1")", "unknown key \"bakc\""},
      {"/level/views/zoom1/steps", R"("jump box")", "unknown step \"jump\""},
      {"/level/views/zoom1/steps", R"("show N1")", "unknown path \"N1\" in zoom1"},
      {"/level/views/zoom1/steps", R"("goto box a7")", "unknown label \"a7\""},
      {"/level/views/zoom1/steps", R"("gamesound moo")", "unknown sound \"moo\""},
      {"/level/views/zoom1/steps", R"({"else": "clear hints"})", "follows no \"if\""},
      {"/level/views/zoom1/hints", R"("item 3 id 1")", "unknown item 3"},
      {"/level/views/zoom1/hints", R"("need open1")", "no row for \"open1\""},
      {"/level/views/zoom2/objects/1/answer", "[1, 1, 1]", "the answer is the start position"},
      {"/level/views/zoom2/objects/1/answer", "[1, 4, 1]", "N2 has too few faces"},
      {"/level/title", R"("Untranslated")", "unknown text"},
      {"/level/slots", "1000000", "no number from 1 to"},
      {"/level/items/2/becomes", R"({"if": "key_hit1"})", "the strip has no picture for it"},
  };
  for (const auto& mistake : mistakes) {
    try {
      // Loading and checking stand in the same try block, so a mistake may be caught at either
      // stage.
      checkLevel(*LvxFile::load(sampleWith({{mistake.pointer, mistake.value}})));
      ADD_FAILURE() << "accepted: " << mistake.value;
    } catch (const LoadError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(mistake.reason));
      // The error may point to a place that encloses the change, such as the view instead of its
      // "hidden" line, but not to one beside it.
      EXPECT_THAT(mistake.pointer, testing::StartsWith(error.pointer));
    }
  }
}

TEST_F(SpoiltLevel, StepsAndRowsThatNeverEndAreCutOff) {
  // Each way in which lines can call lines is closed into a ring here: a list that does itself, a
  // list that repeats after a delay, a hint chain, and two views that send play to each other. The
  // lists and the chain call themselves twice, so a limit on depth alone would not help: 30 levels
  // would already mean about a billion calls.
  std::ofstream(folder / "Game25.lvx", std::ios::binary) << sampleWith({
      {"/level/lists", R"({"again": ["do again", "do again"], "later": [{"after 10": ["do later", "do later"]}]})"},
      {"/level/chains", R"({"round": ["chain round", "chain round"]})"},
      {"/level/views/zoom1/steps", R"(["do later", "view zoom2"])"},
      {"/level/views/zoom2/steps", R"("view zoom1")"},
      {"/level/on/tick", R"("do again")"},
      {"/level/on/hint press", R"(["do later"])"},
      {"/level/views/zoom1/hints", R"("chain round")"},
      {"/level/views/zoom2/hints", R"("chain round")"},
  });
  continueAt(25, {"main1"});
  // The first press enters the pair of views that lead to each other, and the second starts the
  // delayed list from the hint button.
  for (const char* path : {"zoom1", "hint_btn"}) {
    const Point point = game->find(path)->bounds().centre();
    // The point is taken once, because the press may already change the view before the release.
    game->press(point);
    game->release(point);
    // The wait gives the delayed list time to come round again and again, doubling each time if
    // nothing stops it.
    game->wait(2000);
  }
  // Where play ends up is left open; what counts is that the game still takes touches.
  EXPECT_TRUE(game->touchable("pausebut"));
}

TEST_F(SpoiltLevel, TheMeterReadsNoMoreThanItsMost) {
  std::ofstream(folder / "Game25.lvx", std::ios::binary)
      << sampleWith({{"/level/meter/factor", "40"}, {"/level/meter/most", "99"}});
  // Three flags at 40 each would make 120, so the limit of 99 is what has to show, both on the
  // screen and in the record.
  continueAt(25, {"main1", "paper_taken1 clue1_saw key_taken1"});
  EXPECT_EQ(game->text("Txt"), "99");
  EXPECT_EQ(game->state()["record"]["pcount"], 99);
}

TEST_F(SpoiltLevel, TheMeterReadsWithItsStartFactorUntilARoomIsEntered) {
  std::ofstream(folder / "Game25.lvx", std::ios::binary) << sampleWith({{"/level/meter/start", "20"}});
  // Two flags count here. With the start factor of 20 they make 40, and with the sample's own
  // factor of 25 they make 50. The game goes on in a close-up, so no room has been entered yet.
  continueAt(25, {"zoom1", "paper_taken1 clue1_saw"});
  EXPECT_EQ(game->text("Txt"), "40");
  // Going back leads into a room, and entering it is what changes the factor.
  game->tap("downbtn");
  EXPECT_EQ(game->text("Txt"), "50");
  continueAt(25, {"main1", "paper_taken1 clue1_saw"});
  EXPECT_EQ(game->text("Txt"), "50") << "a game that goes on in a room reads with the room's factor at once";
}

TEST_F(SpoiltLevel, AViewReckonsTheMeterOnEntryWhereItsDocumentSaysSo) {
  // Both views are set against their defaults: the room no longer reckons the meter, and the
  // close-up zoom2 now does.
  std::ofstream(folder / "Game25.lvx", std::ios::binary)
      << sampleWith({{"/level/views/main1/meter", "false"}, {"/level/views/zoom2/meter", "true"}});
  continueAt(25, {"main1", ""});
  // These taps raise one flag that counts. It is worth 25, but the meter goes on showing 0 until a
  // view that reckons is entered.
  tap({"zoom1", "box", "pt1"});
  EXPECT_EQ(game->text("Txt"), "0") << "a close-up reckons nothing by default";
  game->tap("downbtn");
  EXPECT_EQ(game->text("Txt"), "0") << "nor does a room that says so";
  game->tap("zoom2");
  EXPECT_EQ(game->text("Txt"), "25");
}

TEST_F(SpoiltLevel, ASkipRunsItsStepsOnceItHasSolvedThePuzzle) {
  std::ofstream(folder / "Game25.lvx", std::ios::binary)
      << sampleWith({{"/level/views/zoom2/skip/then", R"("view main1")"}});
  continueAt(25, {"zoom2", "paper_taken1"});
  tap({"skip", "btnConfirm"});
  EXPECT_EQ(game->view(), "main1");
  // The flags are checked after the change of view, so both the solving and the mark of the skip
  // have to outlast it.
  game->expect("puzzlesolved1 and skipee");
}

// Each answer is taken once, the first still to be found that the wheels show, as its own time comes; the wheels stay
// as they are for the next, and the lock's own steps wait for the last.
TEST_F(SpoiltLevel, ALockOfSeveralAnswersTakesEachInItsTimeAndOpensOnceAllAreFound) {
  // The lock has three answers, and the second needs the flag that the first one sets. Its faces
  // wrap, so a tap on a wheel at 3 brings it back to 1. The lock's own steps clear open1, while
  // the last answer has a step of its own that removes item 1.
  std::ofstream(folder / "Game25.lvx", std::ios::binary) << sampleWith(
      {{"/level/flags", R"(["open1", "clue1_saw", "puzzlesolved1", "lamp", "bell"])"},
       {"/level/views/zoom2/objects/1",
        R"({"kind": "CodeLock", "name": "lock", "faces": ["star", "moon", "leaf"], "drawn": ["faces"], "wraps": true,
            "needs": "clue1_saw", "then": "clear open1",
            "answers": [{"answer": [3, 3, 1], "solved": "lamp"}, {"answer": [1, 2, 1], "solved": "bell", "needs": "lamp"},
                        {"answer": [2, 1, 3], "solved": "puzzlesolved1", "then": "remove 1"}]})"}});
  // The game starts with open1 set and item 1 held, so that the lock's steps and the last answer's
  // step each have something to take away.
  continueAt(25, {"zoom2", "open1 paper_taken1 clue1_saw", {1}});
  // The wheels now show 1, 2, 1, which is the second answer, but it does not count while lamp is
  // not set.
  game->tap("lock.N2");
  game->expect("not bell and lock.N2 at 2");
  // The wheels go by way of 2, 2, 1 and 3, 2, 1 to 3, 3, 1, the first answer. They must stay there
  // and not spring back.
  tap({"lock.N1", "lock.N1", "lock.N2"});
  game->expect("lamp and not puzzlesolved1 and open1 and lock.N1 at 3 and lock.N2 at 3 and A at a1");
  // Both wheels wrap from 3 to 1, and N2 goes one further to 1, 2, 1. The same faces that were
  // passed over before are now taken.
  tap({"lock.N1", "lock.N2", "lock.N2"});
  game->expect("bell and lock.N1 at 1 and lock.N2 at 2 and open1");
  // The wheels end at 2, 1, 3. With the last answer found, open1 is cleared and the item is gone.
  tap({"lock.N1", "lock.N2", "lock.N2", "lock.N3", "lock.N3"});
  game->expect("puzzlesolved1 and not open1 and not held 1");
}

TEST_F(SpoiltLevel, ACounterKeptAsTextIsReadAndWrittenAsItsDigits) {
  std::ofstream(folder / "Game25.lvx", std::ios::binary)
      << sampleWith({{"/level/text counters", R"(["visits"])"}, {"/level/views/zoom1/steps", R"("add visits")"}});
  // A text of digits and a plain number are both read, and the sum is written as text: "3" gives
  // "4" and 5 gives "6". A text that is no number counts as 0, so one more makes "1".
  for (const auto& [stored, then] : {std::pair{Json("3"), "4"}, {Json(5), "6"}, {Json("three"), "1"}}) {
    SCOPED_TRACE(stored.dump());
    Json record = recordOf({"main1", ""});
    // The counter is put into the record by hand, because the three forms stand for saved games
    // and not for anything a tap could produce here.
    record["visits"] = stored;
    continueFrom(25, record);
    game->tap("zoom1");
    EXPECT_EQ(game->state()["record"]["visits"], then);
  }
}

// A flag that only hint rows read, and that steps only write, is noted as read by nothing: the full search leaves such
// flags out of a game's state.
TEST_F(SpoiltLevel, NotesTheFlagsThatItsLinesReadOutsideHintRows) {
  // The first four lines set, clear or add to the flag, or name it only for passing and hints, and
  // do not count as reading it. The other four let it decide something in play: a step, whether a
  // thing is hidden, a named condition or the tick.
  const struct {
    const char *pointer, *value;
    bool read;
  } cases[] = {
      {"/level/views/zoom1/steps", R"(["set lamp", "add lamp 2", "clear lamp"])", false},
      {"/level/views/zoom1/passed", R"("lamp")", false},
      {"/level/views/zoom1/hints", R"([{"if lamp": ["way out"]}, "first set lamp"])", false},
      {"/level/needs/lamp", R"("goto zoom1 id 1")", false},
      {"/level/views/zoom1/steps", R"([{"if lamp": "sound key"}])", true},
      {"/level/views/zoom3/hidden", R"("not lamp")", true},
      {"/level/conditions", R"({"lit": "lamp"})", true},
      {"/level/on/tick", R"([{"if lamp < 2": "ask hint"}])", true},
  };
  for (const auto& line : cases) {
    SCOPED_TRACE(line.value);
    // The flag is declared among the unsaved ones first, since a line that names an unknown flag
    // is refused.
    const std::shared_ptr<const LvxFile> file =
        LvxFile::load(sampleWith({{"/level/unsaved", R"(["lamp"])"}, {line.pointer, line.value}}));
    const LevelDocument document(*file);
    EXPECT_EQ(document.flagsRead.contains("lamp"), line.read);
    // The sample reads this flag in any case. Without the check, an empty set would satisfy the
    // four cases that expect false.
    EXPECT_TRUE(document.flagsRead.contains("paper_taken1"));
  }
}

// The full search lets a prop play rather than jump past states whose steps only make a noise; a condition, a delay
// or an else around a sound is still only a sound. It also asks whether any line reads the meter's bar.
TEST_F(SpoiltLevel, NotesTheStatesWhoseStepsOnlyPlaySoundsAndThePosesThatLinesAsk) {
  // One step that does more than sound is enough to spoil a state, also when it stands beside a
  // sound, under a condition or behind a delay.
  const struct {
    const char* steps;
    bool sounding;
  } cases[] = {
      {R"("sound dooropen")", true},
      {R"([{"if key_hit1": ["sound key"]}, {"else": "sound tik"}, {"after 300": "sound key"}])", true},
      {R"(["sound key", "set open1"])", false},
      {R"([{"if key_hit1": "say unread"}])", false},
      {R"([{"after 300": "goto door 1"}])", false},
  };
  for (const auto& line : cases) {
    SCOPED_TRACE(line.steps);
    // The steps go to state 9 of the first object in zoom3. The second change makes a view's
    // hidden line ask for a range of lbar, which has to count as reading its pose.
    const std::shared_ptr<const LvxFile> file = LvxFile::load(sampleWith(
        {{"/level/views/zoom3/objects/0/steps/9", line.steps}, {"/level/views/zoom1/hidden", R"("lbar at 1-50")"}}));
    const LevelDocument document(*file);
    const std::set<int>& sounding = document.views.at("zoom3").objects.front().sounding;
    EXPECT_EQ(sounding.contains(9), line.sounding);
    // State 2 comes from the sample untouched and shows that the other states are still noted.
    EXPECT_TRUE(sounding.contains(2));
    // The whole set is compared, so a pose noted without a line that asks for it fails as well as
    // a missing one.
    EXPECT_EQ(document.posesRead, (FlagsRead{"box", "door", "lbar", "A"}));
  }
}

// Each switch that docs/levels.md offers a level is a key that the document takes and reads.
TEST_F(SpoiltLevel, TheLevelsSwitchesAreTakenAndRead) {
  // Each key stands beside the field it should fill, so a key that is read into the wrong field
  // fails in its own row.
  const struct {
    const char* key;
    bool LevelDocument::*field;
  } switches[] = {
      {"back closes notes", &LevelDocument::backClosesNote},
      {"join in strip", &LevelDocument::joinInStrip},
      {"carry in", &LevelDocument::carryIn},
      {"room names", &LevelDocument::roomNames},
  };
  for (const auto& entry : switches) {
    SCOPED_TRACE(entry.key);
    // Both values are tried, so neither a field stuck at its default nor one that is set by the
    // mere presence of the key can pass.
    for (const bool value : {true, false}) {
      const auto file = LvxFile::load(sampleWith({{std::string("/level/") + entry.key, value ? "true" : "false"}}));
      // The check comes before the reading because a key that the document does not know is
      // refused here, as "bakc" is above.
      checkLevel(*file);
      EXPECT_EQ(LevelDocument(*file).*entry.field, value);
    }
  }
}

// A close-up looks into the room of its way back, and the top bar names that room where the level asks for it; an
// inner view leaves the name of the view beneath it standing.
TEST_F(SpoiltLevel, TheTopBarNamesTheRoomThatPlayIsInWhereTheLevelAsks) {
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named);
    const std::string file = sampleWith(
        {{"/level/views/main1/room", R"("The Little Parlour")"}, {"/level/room names", named ? "true" : "false"}});
    const LevelDocument document(*LvxFile::load(file));
    // Only main1 was given this name, so zoom2 can have it only through its way back. That holds
    // whether or not the bar shows names.
    EXPECT_EQ(document.views.at("zoom2").room, "The Little Parlour");
    EXPECT_EQ(document.views.at("iner1").room, "");
    std::ofstream(folder / "Game25.lvx", std::ios::binary) << file;
    // Item 1 is held from the start because the last step examines it to open the inner view.
    continueAt(25, {"main1", "paper_taken1", {1}});
    // The steps build on each other in one game: the save already stands in main1, the tap leads
    // on to zoom2, and iner1 opens over that.
    for (const std::string step : {"main1", "zoom2", "iner1"}) {
      SCOPED_TRACE(step);
      if (step == "zoom2") game->tap(step);
      if (step == "iner1") game->examine(1);
      EXPECT_EQ(game->view(), step);
      // The inner view has no room of its own, so a bar that followed only the current view would
      // go blank at the last step.
      EXPECT_EQ(game->visible("roomName"), named);
      if (named) {
        EXPECT_EQ(game->text("roomName.txt"), "The Little Parlour");
      }
    }
  }
}

}  // namespace
}  // namespace quorrel
