// Levels 13 to 24 continued from records written by hand, each in the form that its level writes: flags as Booleans, a
// text counter as its decimal text, numbers as numbers, bought rolls under their own keys, the strip slot by slot. And
// the sounds that each level makes, and keeps back, at the moments its rules name.
#include <tuple>

#include "support/SavedGame.h"

namespace quorrel {
namespace {

struct Kept {
  int level;
  Position position;
  Json more;  // keys of other types beside the flags
  std::string meter, hint, charged;
};

struct Heard {
  int level;
  Position position;
  std::string script;  // what the player does
  std::vector<std::string> sounds;
};

class LaterLevels : public SavedGame {
 protected:
  void continueAt(const Kept& kept) {
    Json record = recordOf(kept.position);
    if (kept.more.is_object()) record.update(kept.more);
    continueFrom(kept.level, record, {{"effectsoundoff", true}});
  }
};

TEST_F(LaterLevels, ContinueWithTheirMeterHintAndCharge) {
  const std::string toTheLock =
      "Clue1_Saw Clue2_Saw num1_Corrected magnifier_taken1 magnifier_hit1 Clue3_Saw "
      "num2_Corrected cluepaper_taken1 Clue12_Saw puzzlesolved1 guitartuner_taken1 "
      "plate_taken1 guitar_taken1 guitartuner_hit1 Clue4_Saw num3_Corrected key_taken1 "
      "key_hit1 key_hit2 milk_taken1 plate_taken2 milk_hit1 open2 milk_taken2 milk_hit2 "
      "Clue5_Saw num4_Corrected plate_taken3 Clue6_Saw Clue7_Saw Clue8_Saw";
  const Kept cases[] = {
      // A spark lit before the game was left leads the room's hint to its close-up once more.
      {13, {"main1", "puzzlesolved1..5 puzzlesolved36"}, {{"pcount", 3}}, "3", "scene zoom23", "131"},
      {14, {"zoom14", toTheLock, {4, 8, 10}}, {{"roll12", false}}, "67", "text 6", "1432"},
      // The count of the four parts is kept as text.
      {15,
       {"zoom31",
        "nest_taken1 wood_taken1 stick_taken1 bow_taken1 sembu_taken1 handle_taken1 head_taken1..4 "
        "arrow_clue Clue_saw2"},
       {{"ccount", "2"}},
       "35",
       "go-to zoom25",
       "1538"},
      // The drawer that the colours open tells how their lock is set, once every pattern and the lock have been seen;
      // its roll is not yet bought.
      {16, {"zoom27", "Bhit1..4 Chit6"}, {{"roll7", false}}, "0", "text 14", "1634"},
      {17, {"main1", "fanwing"}, {{"roll21", true}}, "5", "scene zoom15", "172"},
      // The tapestry seen before the game was left is named again until it is entered anew.
      {17, {"main2", "fanwing fanwing_hit puzzlesolved14"}, {}, "15", "scene zoom8", "173"},
      {18, {"main2", "saveCheck mseal_taken1 num2_Corrected"}, {}, "10", "scene zoom16", "182"},
      // The monkey fed, its seat still leads on to the first plank.
      {19,
       {"zoom1",
        "saveCheck spade_taken1 spade_hit1 chisel_taken1 hammer_taken1 hook_taken1 hook_hit1 apple_taken1..5 "
        "apple_hit1..5"},
       {},
       "11",
       "go-to zoom36",
       "193"},
      {20, {"zoom12", "net_taken1 net_hit1 dimond_taken1 book_taken1", {2, 4}}, {}, "8", "go-to zoom5", "204"},
      // The meter's figures that the level writes are not read back.
      {21,
       {"main1", "book bulb bulbwire diamond2 deeper3 cable diamond1 fullbulb_hit"},
       {{"roll1", true}, {"pcount", 99}, {"incval", 2.3}},
       "18",
       "go-to zoom12",
       "21502"},
      {22, {"main2", "anchor_taken1", {11}}, {{"skipee", true}}, "5", "scene zoom21", "2213"},
      // The cut cloth bares the calendar's year, read as soon as it shows: the hint leads on to the desk's lock.
      {23, {"zoom5", "clue1_seen clue2_seen clue9_seen i2_Hit"}, {{"puz1", 0}, {"puz2", 0}}, "4", "go-to zoom6", "236"},
      {24, {"zoom21", "grass_taken1..4 grass_taken6 grass_Seen", {29, 30, 28, 31, 32}}, {}, "3", "text 3", "2413"},
  };
  for (const Kept& kept : cases) {
    SCOPED_TRACE("level " + std::to_string(kept.level) + " " + kept.position.view);
    continueAt(kept);
    EXPECT_EQ(game->view(), kept.position.view);
    EXPECT_EQ(meter(), kept.meter);
    checkHint({kept.position, kept.meter, kept.hint, kept.charged});
  }
}

TEST_F(LaterLevels, SoundWhereTheirRulesSayAndNowhereElse) {
  const std::string toThePlates = "Clue1_Saw Clue2_Saw num1_Corrected magnifier_taken1 magnifier_hit1 Clue3_Saw";
  const Heard cases[] = {
      // Level 13's hint button sounds, and its text hint closes in silence.
      {13, {"zoom7", "puzzlesolved1..5 puzzlesolved36"}, "tap hint_btn", {"glSound"}},
      {13, {"zoom7", "puzzlesolved1..5 puzzlesolved36"}, "tap hint_btn\nstate\ntap btnclose", {}},
      {13, {"zoom23", "puzzlesolved1..5"}, "tap mc23", {"spark"}},
      // Level 14's locks and boards are silent under the finger.
      {14, {"zoom14", "Clue6_Saw Clue7_Saw Clue8_Saw", {4, 8, 10}}, "tap lock6.b1\ntap lock6.b1", {}},
      {14, {"zoom17", ""}, "tap lock7.c1\ntap lock7.c4", {}},
      {14, {"zoom6", toThePlates}, "tap lock2.N1", {}},
      // The older levels' hint buttons: level 15's and 18's sound at the press only, level 22's not at all, level 17's
      // and 23's at each showing of a hint, a paid one twice, and level 23's at the press as well.
      {15, {"main1", ""}, "tap hint_btn", {"glSound"}},
      {18, {"main2", "saveCheck"}, "tap hint_btn", {"glSound"}},
      {18, {"zoom9", "saveCheck"}, "tap hint_btn\nstate\ntap btnclose", {}},
      {22, {"main1", ""}, "tap hint_btn", {}},
      {17, {"main1", ""}, "tap hint_btn", {"glSound", "glSound"}},
      {23, {"main1", ""}, "tap hint_btn", {"glSound", "glSound", "glSound"}},
      {23, {"zoom5", "clue1_seen clue2_seen clue9_seen i2_Hit"}, "tap hint_btn", {"glSound", "glSound", "glSound"}},
      // Level 21's hint button is silent, level 24's sounds at the press.
      {21, {"main1", ""}, "tap hint_btn", {}},
      {24, {"main1", ""}, "tap hint_btn", {"glSound"}},
      // Level 16's colour tiles click at each touch; the phone's keys are silent, and so is a wrong number.
      {16, {"zoom22", "Bhit1 Chit6"}, "tap tiles.t1", {"numbtn"}},
      {16,
       {"zoom4", "mobile_taken gift_taken Chit2 sccicer_taken i3_Hit cluepaper2_taken Chit4", {1, 3, 21}},
       "examine 1\nstate\ntap lock13.k5\ntap lock13.ok\ntap lock13.reset",
       {}},
      // Level 19's exit door, entered again, sounds its freed wheels, and once they are set a key's turn after them.
      {19, {"main4", "saveCheck key_hit2"}, "tap zoom41", {"arrowsnd", "end"}},
      {19, {"main4", "saveCheck key_hit2 num6_Corrected"}, "tap zoom41", {"arrowsnd", "end", "key"}},
  };
  for (const Heard& heard : cases) {
    SCOPED_TRACE("level " + std::to_string(heard.level) + " " + heard.position.view + ": " + heard.script);
    continueAt({heard.level, heard.position, Json::object()});
    game->state();
    game->runScript(heard.script);
    EXPECT_EQ(game->state()["sounds"], Json(heard.sounds));
  }
}

// A board solved and celebrated whose opening was not yet shown opens before the player's eyes when the game
// continues, and is marked shown, with what it spends gone, as soon as it starts: a game left while it opens continues
// with it open.
TEST_F(LaterLevels, AnOpeningNotYetShownPlaysOnContinueAndCountsAsShownOnceStarted) {
  const Json counters = {{"puz1", 0}, {"puz2", 0}};
  struct Opening {
    int level;
    Position position;
    const char *room, *opening, *mark, *offered;
    int spent;  // the item that goes into it, if any
  };
  const Opening cases[] = {
      {22, {"zoom21", "puzzlesolved6 puzanim puzanim1"}, "main2", "opened", "puzanim2", "opened.pt1", 0},
      {23,
       {"zoom11", "clue6_seen cap_taken puzzlesolved1 puzanim puzanim1", {6}},
       "main2",
       "door11",
       "puzanim2",
       "door11.pt1",
       6},
      {23,
       {"zoom20", "clue12_seen paper2_taken puzzlesolved17 puzanim3 puzanim4", {11}},
       "main3",
       "door20",
       "puzanim5",
       "door20.pt1",
       11},
  };
  for (const Opening& each : cases) {
    SCOPED_TRACE(std::to_string(each.level) + " " + each.opening);
    continueAt({each.level, each.position, each.level == 23 ? counters : Json::object()});
    game->expect(std::string(each.mark) + " and " + each.opening + " at a2 and " + each.offered + " shown");

    continueAt({each.level, {each.room, each.position.flags, each.position.items}, counters});
    tapWithoutWaiting(each.position.view);
    game->wait(300);
    ASSERT_TRUE(game->level().holds("busy")) << "it opens";
    EXPECT_EQ(game->state()["record"][each.mark], true);
    if (each.spent) {
      EXPECT_FALSE(game->level().holds("held " + std::to_string(each.spent))) << "it has gone in";
    }
    leaveAndContinue(each.level);
    EXPECT_EQ(game->view(), each.position.view);
    const auto heard = game->state()["sounds"].get<std::vector<std::string>>();
    EXPECT_THAT(heard, testing::Not(testing::Contains("draw"))) << "it stands open at once";
    game->expect(std::string(each.opening) + " at a2 and " + each.offered + " shown");
  }
}

// The music button stops the music; level 16's leaves the sounds that are playing to their end, where the others stop
// them as well.
TEST_F(LaterLevels, TheMusicButtonLeavesTheSoundsPlayingOnlyInLevel16) {
  for (const auto& [level, silenced] : {std::pair{16, 0}, {15, 1}}) {
    SCOPED_TRACE(level);
    continueFrom(level, recordOf({"main1", ""}), {{"effectsoundoff", true}, {"Bgsoundoff", true}});
    ASSERT_FALSE(game->recording().music.empty());
    const int before = game->recording().silenced;
    game->tap("btnMute1");
    EXPECT_TRUE(game->recording().music.empty());
    EXPECT_EQ(game->recording().silenced - before, silenced);
  }
}

// Level 24 shows a paid hint as soon as it is paid for, with no coin and input left on; level 23 raises the coin, with
// input off, and shows the hint at once as well.
TEST_F(LaterLevels, APaidHintRaisesTheCoinOnlyWhereTheLevelSaysSo) {
  for (const auto& [level, view, coinFlies] : {std::tuple{24, "main1", false}, {23, "main1", true}}) {
    SCOPED_TRACE(level);
    continueAt({level, {view, ""}, Json::object()});
    const Point button = game->find("hint_btn")->bounds().centre();
    game->press(button);
    game->release(button);
    EXPECT_NE(hintShowing(), "none");
    EXPECT_EQ(coins(), 45);
    EXPECT_EQ(game->visible("coin5"), coinFlies);
    EXPECT_EQ(game->level().inputOn(), !coinFlies);
  }
}

}  // namespace
}  // namespace quorrel
