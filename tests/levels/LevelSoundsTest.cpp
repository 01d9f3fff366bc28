// What the first levels play at the moments that their rules give a sound, and where they give none.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

struct SoundCase {
  int level;
  Position position;
  std::vector<std::string> before;  // driver commands that bring the moment, their sounds not counted
  std::string command;              // the moment itself
  std::vector<std::string> heard;   // in order
};

class LevelSounds : public SavedGame {};

TEST_F(LevelSounds, EachMomentPlaysItsOwnSoundsAndNoOthers) {
  const std::vector<SoundCase> cases = {
      // A piece of a set is taken with the shell's pick-up sound, and the spark over the set sparkles.
      {8, {"main1", ""}, {}, "tap candle1", {"itemcollect", "fairy"}},
      // The guitar of the music room is no set's last piece until its fourth note.
      {8, {"main3", "music_taken1..2"}, {}, "tap note3", {"itemcollect", "fairy"}},
      // The text hint closes in silence.
      {8, {"zoom8", "symbol_taken1 symbol_hit1"}, {"tap hint_btn"}, "tap btnclose", {}},
      {9,
       {"zoom16",
        "open11 bis_taken4 bis_taken1 bis_taken2 open13 bis_taken3 choclate_taken1 cone_taken1 bis_taken5 "
        "bis_taken6 bis_taken7 stick_taken1 bis_taken8 puzzlesolved2 choclate_taken2 choclate_hit1 choclate_hit2"},
       {"tap hint_btn"},
       "tap btnclose",
       {}},
      {12, {"zoom2", "saveCheck fish_Seen"}, {"tap hint_btn"}, "tap btnclose", {}},
      // The kitchen's pot cupboard sounds again as the pot is lifted out; the pizza door sounds at each touch once
      // its code is typed, and not at all before.
      {7, {"zoom6", "spoon_Seen num3_Corrected"}, {}, "tap cab.pt1", {"dooropen", "itemcollect"}},
      {7, {"zoom34", "envelope_taken D20_Move"}, {}, "tap box2", {}},
      {7, {"zoom34", "envelope_taken D20_Move password_Typed D1_Move"}, {}, "tap box2.mc", {"steeldoor"}},
      // A drawer sounds as it is touched, and not when it is found open; one that slides out slides out again.
      {7, {"main1", "D14_Move"}, {}, "tap zoom27", {"arrowsnd"}},
      {7, {"zoom14", "D5_Move"}, {}, "tap drawer14", {"drawer"}},
      // The clock's dial ticks at each turn, and clicks as it meets its next hour.
      {10, {"zoom18", "wood_taken1 clue8_saw", {14}}, {"tap clock", "tap clock"}, "tap clock", {"clock", "numbtn"}},
      {10, {"zoom18", "wood_taken1 clue8_saw", {14}}, {}, "tap clock", {"clock"}},
      // The playroom's hint button clicks; the hint chimes once it is shown, after the coin.
      {10, {"main1", ""}, {}, "tap hint_btn", {"arrowsnd", "glSound"}},
      // The specs' cabinet turns its wheels in silence.
      {11, {"zoom6", ""}, {}, "tap N1", {}},
      // The parlour's board clicks only when a symbol slides.
      {20, {"zoom8", "book_taken1 clue1_saw dimond_hit1 dimond_hit2 dimond_hit", {4}}, {}, "tap board.i9", {}},
      {20, {"zoom8", "book_taken1 clue1_saw dimond_hit1 dimond_hit2 dimond_hit", {4}}, {}, "tap board.i1", {"numbtn"}},
      // The treasure box and the suitcase turn in silence; the other locks of the ship click.
      {12, {"zoom2", "saveCheck fish_Seen"}, {}, "tap N1", {}},
      {12, {"zoom18", "saveCheck i18_Hit"}, {}, "tap N1", {"numbtn"}},
      // The tutorials' keypad and tiles are silent.
      {1003,
       {"zoom7",
        "puzzlesolved1..4 cluepaper key key_hit paper paper_hit paper_hit2 hitsolved clue1_saw handle "
        "handle_hit paperclue",
        {5}},
       {},
       "tap k4",
       {}},
      {1004,
       {"zoom5",
        "puzzlesolved1 screwdriver screwdriver_hit paper puzzlesolved2 clue1_saw num1_Corrected pendrive "
        "pendrive_hit clue2_saw num2_Corrected"},
       {},
       "tap n1",
       {}},
      // The telephone's keys are silent.
      {3,
       {"main1", "cluepaper_taken2 cellphone_taken1 cluepaper_taken1 Clue10_Saw", {4, 6}},
       {"examine 6", "tap mc"},
       "tap k4",
       {}},
  };
  for (const SoundCase& one : cases) {
    SCOPED_TRACE("level " + std::to_string(one.level) + ", " + one.command + " in " + one.position.view);
    continueAt(one.level, one.position, {{"effectsoundoff", true}});
    for (const std::string& command : one.before) game->run(command);
    game->settle();
    game->run("state");
    game->run(one.command);
    game->settle();
    EXPECT_EQ(game->run("state")["sounds"], Json(one.heard));
  }
}

}  // namespace
}  // namespace quorrel
