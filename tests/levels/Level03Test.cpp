// The games den, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {

constexpr int kDen = 3;

// The arrows and the box's clue, and the two clue papers with what they open.
const std::string kArrowsIn = "arrow_taken1 arrow_taken2 arrow_taken3 arrow_hit1..3 arrowhitsolved Clue1_Saw";
// Both papers are taken but neither is read: without Clue2_Saw, the pads of zoom7 still tell the
// player where their clue is.
const std::string kPapersTaken = kArrowsIn + " num1_Corrected cluepaper_taken1 num2_Corrected cluepaper_taken2";
// Clue10_Saw is left out, so the phone refuses even the right number until its paper has been
// looked at.
const std::string kPhoneTaken = kPapersTaken + " Clue2_Saw puzzlesolved1 cellphone_taken1";
// Everything but the last key's use.
const std::string kLastKey =
    kPhoneTaken +
    " Clue10_Saw num_Typed Clue3_Saw num3_Corrected clock_taken1 battery_taken1 battery_taken2 open2 battery_hit1..2 "
    "batteryhitsolved Clue4_Saw num4_Corrected weightmachine_taken1 ball_taken1..3 ball_hit1..3 Clue5_Saw "
    "num5_Corrected stick_taken1 stick_taken2 stick_hit1..2 stickhitsolved cluepaper_taken3 Clue8_Saw puzzlesolved2 "
    "Clue9_Saw num6_Corrected key_taken1 key_hit1 knife_taken1 knife_hit1 balls_taken1 balls_hit1 key_taken2";

class Den : public SavedGame {};

TEST_F(Den, HintsFollowTheRows) {
  // Each arrow is worth 4 on the meter: the rows with one, two and three of them read 4, 8 and 12.
  // Placing them adds nothing, since kArrowsIn still reads 12. Items are not asked for in strip
  // order either: with 1, 2 and 3 held, zoom4 wants item 3 first.
  check(kDen,
        {
            {{"main1", ""}, "0", "scene zoom1", "31"},
            // The first hotspot still shown decides, whatever the later ones show.
            {{"main1", "arrow_taken1 arrow_taken3", {1, 3}}, "8", "scene zoom9", "33"},
            {{"main2", "arrow_taken2 battery_taken2 ball_taken1 ball_taken3 stick_taken2"}, "21", "scene zoom5", "316"},
            {{"zoom5", ""}, "0", "go-to zoom1", "31", "main2"},
            {{"zoom6", ""}, "0", "text 10", "3210", "main1"},
            // The drum kit asks for the stick on the floor before anything else.
            {{"zoom17", "arrow_taken1"}, "4", "go-to zoom16", "315", "main2"},
            {{"zoom4", "arrow_taken1 arrow_taken2 arrow_taken3", {1, 2, 3}}, "12", "item 3", "3103"},
            {{"zoom4", kArrowsIn}, "12", "go-to zoom5", "316"},
            {{"zoom8", kPhoneTaken + " Clue10_Saw", {4, 6}}, "29", "item 6", "3106"},
            {{"zoom18", kPhoneTaken + " Clue10_Saw num_Typed num3_Corrected clock_taken1"}, "33", "go-to zoom9", "33"},
            {{"zoom23", kLastKey, {20}}, "92", "item 20", "3120", "main1"},
        });
}

TEST_F(Den, ClosingThePaperBringsTheHintThatWaitedForIt) {
  continueAt(kDen, {"main1", kPapersTaken, {4, 5}});
  game->examine(4);
  game->tap("hint_btn");
  // Inside the paper's inner view the hint only points to the way out, free of charge; the real
  // one waits for the closing.
  EXPECT_EQ(hintShowing(), "way-out closeBtn");
  EXPECT_EQ(coins(), 50);
  game->tap("closeBtn");
  // The waiting hint leads to zoom7, so closing lands in main2, the room it is reached from, and
  // not in main1 where the game was continued. Only the real hint's number is recorded as shown.
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(hintShowing(), "go-to zoom7");
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"317"}));
}

TEST_F(Den, TheWeighingMachineTakesTheBallsInTheirOrder) {
  // Cutting kLastKey before its first ball leaves out all that follows, so the balls are held but
  // not yet placed. The name searched for must stay in kLastKey: if find fails, substr gives the
  // whole record, with the balls already placed.
  continueAt(kDen, {"main1", kLastKey.substr(0, kLastKey.find(" ball_taken1")) + " ball_taken1..3", {10, 11, 12, 13}});
  game->examine(10);
  game->use(12, "weightmechine");
  EXPECT_FALSE(game->level().holds("ball_hit2")) << "the blue ball waits for the red one";
  for (const int ball : {13, 12, 11}) game->use(ball, "weightmechine");
  game->expect("ball_hit1 and ball_hit2 and ball_hit3 and Clue5_Saw and weightmechine at a4");
  EXPECT_EQ(game->level().items(), std::vector{10});
}

TEST_F(Den, ThePhoneTakesTheNumberOfItsPaperAndAnswersOneThatIsNot) {
  continueAt(kDen, {"main1", kPhoneTaken, {4, 6}});
  const auto type = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) game->tap(key);
  };
  // The number is 418203, one key a digit. Here auto makes an initializer_list, whose array lives
  // as long as code does, so it can be typed three times.
  const auto code = {"k4", "k1", "k8", "k2", "k0", "k3"};
  // The number counts once its paper has been looked at.
  game->examine(6);
  game->tap("mc");
  type(code);
  game->tap("ok");
  EXPECT_FALSE(game->level().holds("num_Typed")) << "the paper has not been read";
  game->tap("closeBtn");
  // Opening the paper and closing it is enough to count as reading it.
  game->examine(4);
  game->tap("closeBtn");
  game->examine(6);
  type(code);
  type({"k5"});
  game->run("press ok");
  game->run("release ok");
  game->expect("sayNote shown");
  EXPECT_FALSE(game->level().holds("num_Typed")) << "a digit after the code spoils it";
  type({"reset"});
  type(code);
  game->tap("ok");
  game->expect("num_Typed and Clue3_Saw");
  EXPECT_EQ(game->level().items(), std::vector{6}) << "the paper goes with the code that it held";
}

// The number is written large on the paper as it lies in the red box: read there, it opens the phone.
TEST_F(Den, ThePhonesNumberCountsOnceItIsReadOnThePaperInTheBox) {
  // kPapersTaken would not do here, as it has the paper already taken. This record leaves
  // cluepaper_taken1 out, so the paper still lies in the open box, and Clue10_Saw must come from
  // the view alone, before anything is touched.
  continueAt(kDen, {"zoom5",
                    kArrowsIn + " num1_Corrected num2_Corrected cluepaper_taken2 Clue2_Saw puzzlesolved1 "
                                "cellphone_taken1",
                    {6}});
  game->settle();
  game->expect("Clue10_Saw");
  game->tap("pt1");
  game->examine(6);
  game->tap("mc");
  for (const char* key : {"k4", "k1", "k8", "k2", "k0", "k3", "ok"}) game->tap(key);
  game->expect("num_Typed");
}

// A lock touched before its clue has been seen says where that clue is.
TEST_F(Den, EachLockSaysWhereItsClueIs) {
  struct Case {
    Position at;
    const char* path;
    const char* line;
  };
  const std::vector<Case> cases{
      {{"zoom5", ""}, "N1", "The arrows for these wheels are inside the blue box on the table."},
      {{"zoom7", kPapersTaken}, "n1", "The order of these pads is numbered on a clue paper."},
      {{"zoom8", ""}, "N1", "Its symbols show on the cell phone once it is unlocked."},
      {{"zoom11", ""}, "N1", "It takes the time that the clock shows once it runs."},
      {{"zoom15", ""}, "N1", "It takes the weight that the weight machine shows with all three balls on it."},
      {{"zoom19", ""}, "N1", "Its pips show on the pad panel in the games room once that is solved."},
  };
  for (const Case& touch : cases) {
    continueAt(kDen, touch.at);
    game->settle();
    game->tap(touch.path);
    EXPECT_EQ(game->text("sayNote"), touch.line) << touch.at.view;
  }
  // The phone's keys lie in its inner view, behind mc, so this lock needs steps that a row of the
  // table cannot give.
  continueAt(kDen, {"main1", kPhoneTaken, {6}});
  game->examine(6);
  game->tap("mc");
  game->tap("k4");
  EXPECT_EQ(game->text("sayNote"), "The number for this phone is written on a clue paper.");
}

TEST_F(Den, TheMeterEndsAtOneHundredAndAGameLeftInItsEndingEnds) {
  continueAt(kDen, {"main2", kLastKey + " key_hit2"});
  // kLastKey reads 92 in the zoom23 row above, so the last key's use brings the final 8.
  EXPECT_EQ(game->text("Txt"), "100");

  for (const char* view : {"zoom23", "main1"}) {
    continueAt(kDen, {view, kLastKey + " key_hit2"});
    game->settle();
    EXPECT_EQ(game->view(), "cong") << view;
    EXPECT_EQ(game->state()["record"], Json::object());
  }
}

}  // namespace quorrel
