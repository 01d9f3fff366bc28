// The hunting lodge, continued from records written by hand for points along the way.
#include <set>

#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kLodge = 6;

// The yard done and the hall's first tools in hand.
const std::string kInTheHall = "axe axe_hit puzzlesolved30";
// Every diamond in hand, none set.
const std::string kAllDiamonds =
    "greendiamond lbluediamond orangediamond bluediamond whitediamond reddiamond yellowdiamond pinkdiamond";

class Lodge : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
};

// A wheel that shows its last face stays there, the clock's hands at eleven, until the view is entered again.
TEST_F(Lodge, WheelsStopAtTheirLastFace) {
  const struct {
    Position position;
    const char *control, *wheel;
    int faces;
  } cases[] = {{{"zoom30", kInTheHall}, "N1", "lock30.N1", 6},
               {{"zoom7", kInTheHall + " stick cluepaper clockclue stick_hit", {21}}, "s1", "clock.n1", 12}};
  for (const auto& [position, control, wheel, faces] : cases) {
    SCOPED_TRACE(position.view);
    continueAt(kLodge, position);
    for (int touch = 1; touch <= faces + 2; ++touch) game->tap(control);
    EXPECT_EQ(game->find(wheel)->state(), faces);
  }
}

// A lock whose clue is still to be found says where to look, each in words of its own, and never the common line.
TEST_F(Lodge, EachLockThatWaitsForItsClueSaysWhatItWaitsFor) {
  const struct {
    const char *view, *control, *wheel;
  } locks[] = {{"zoom17", "lock17.N1", "lock17.N1"}, {"zoom36", "lock36.N1", "lock36.N1"},
               {"zoom41", "lock41.N1", "lock41.N1"}, {"zoom14", "lock14.N1", "lock14.N1"},
               {"zoom29", "lock29.N1", "lock29.N1"}, {"zoom7", "s1", "clock.n1"}};
  std::set<std::string> lines;
  for (const auto& [view, control, wheel] : locks) {
    SCOPED_TRACE(view);
    continueAt(kLodge, {view, "axe axe_hit"});
    game->tap(control);
    game->expect("sayNote shown");
    const std::string line = game->text("sayNote");
    EXPECT_NE(line, "Not yet. Something else must come first.");
    EXPECT_TRUE(lines.insert(line).second) << line;
    EXPECT_EQ(game->find(wheel)->state(), 1) << "the wheel waits with its lock";
  }
}

// What a player would try answers wherever it is drawn: the armchair's back as its seat, the study's rug and wall
// lamp, the hearth's knobs in the scales' close-up, the crown beside the lever's socket, the letter once its card is
// out, the bow's stand and limbs, the hall's wall lamps and the signpost's board.
TEST_F(Lodge, ThingsAPlayerWouldTryAnswerWhereTheyAreDrawn) {
  const struct {
    Position position;
    Point touch;
    const char* line;
  } cases[] = {
      {{"main3", kInTheHall}, {250, 340}, "A deep armchair. Nothing has slipped down its sides."},
      {{"main3", kInTheHall}, {400, 470}, "A worn rug. Nothing is under it."},
      {{"main3", kInTheHall}, {200, 108}, "A lamp on the wall, lit. Nothing hangs behind it."},
      {{"zoom3", kInTheHall}, {523, 223}, "Stone knobs, carved with the mantel. They do not turn."},
      {{"zoom39", kInTheHall}, {251, 309}, "The crown marks it: this works the strongbox. It does not press."},
      {{"main4", kInTheHall + " bow bow_hit arrow1 arrow_hit puzzlesolved4"},
       {434, 370},
       "The bow rests on its stand. Its arrow has flown."},
      // The bow's limbs, above the stand's outline, answer as its string does.
      {{"zoom31", kInTheHall + " bow_hit"}, {300, 90}, "The bow has no arrow."},
      // The hall's wall lamps tell where their light falls, in the hall and beside the diamond plate.
      {{"main2", kInTheHall}, {300, 90}, "A lamp on the wall, lit. Its light falls on the painting's glass."},
      {{"zoom43", kInTheHall}, {129, 171}, "A lamp on the wall, lit. Its light falls on the painting's glass."},
      {{"zoom53", kInTheHall}, {434, 149}, "Three signs are painted on the board, left to right."},
  };
  for (const auto& [position, touch, line] : cases) {
    SCOPED_TRACE(line);
    continueAt(kLodge, position);
    game->tap(touch);
    game->expect("sayNote shown");
    EXPECT_EQ(game->text("sayNote"), line);
  }
  continueAt(kLodge, {"main3", kInTheHall + " cluepaper", {4}});
  game->examine(4);
  game->tap("imc1");
  EXPECT_EQ(game->level().items(), (std::vector{4, 21})) << "the card comes out from behind the letter";
  game->tap(Point{246, 240});
  game->expect("sayNote shown");
  EXPECT_EQ(game->text("sayNote"), "The letter's ink has faded past reading.");
}

// The chopped log rolls aside and the door it barred swings open, and the hall follows only once the door has
// stood open a moment.
TEST_F(Lodge, TheChoppedLogLeavesTheYardDoorOpenBeforeTheHall) {
  continueAt(kLodge, {"zoom2", "axe", {1}});
  dragByHand("mcContainer.i1", "a1");
  game->wait(5500);
  game->expect("view zoom2 and door at 20");
  game->settle();
  game->expect("view main2");
}

TEST_F(Lodge, HintsFollowTheRowsOfEachViewAndShareTheirIds) {
  check(kLodge,
        {
            {{"main1", ""}, "0", "scene zoom1", "61"},
            {{"main2", kInTheHall}, "10", "scene zoom23", "64"},
            // No diamond yet: the panel sends the player to the bow cabinet, under its own id.
            {{"zoom43", kInTheHall}, "10", "go-to zoom30", "618", "main2"},
            {{"zoom43", kInTheHall + " greendiamond", {7}}, "14", "item 7", "688"},
            // The signpost has nothing more to say once its drawer's diamond is taken.
            {{"zoom53", kInTheHall + " reddiamond"}, "14", "none"},
            {{"zoom11", kInTheHall + " tropy", {6}}, "14", "item 6", "677", "main2"},
            {{"zoom7", kInTheHall + " stick cluepaper clockclue", {21}}, "21", "item 21", "613", "main3"},
            // The view through the binoculars goes back to the grounds.
            {{"zoom26", kInTheHall + " binocular binocular_hit puzzlesolved3"}, "17", "go-to zoom29", "616", "main4"},
            {{"zoom39", kInTheHall + " lever", {14}}, "14", "item 14", "675"},
            {{"zoom30", kInTheHall}, "10", "text 1", "672"},
        });
}

TEST_F(Lodge, TheYardIsNeverWhereAGameContinuesYetItsWaysBackStillLeadThere) {
  start();
  game->open(kLodge, Driver::Opening::New);
  EXPECT_FALSE(record().contains("labelname"));
  EXPECT_FALSE(record().contains("saved")) << "a game that has only seen the yard is none to continue";
  game->tap("zoom1");
  game->tap("axe");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(record()["labelname"], "zoom1");
  game->restart();
  game->open(kLodge, Driver::Opening::Continue);
  EXPECT_EQ(game->view(), "zoom1");

  continueAt(kLodge, {"main2", kInTheHall});
  game->tap("main1");
  EXPECT_EQ(game->view(), "main1");
  EXPECT_EQ(record()["labelname"], "main2");
}

TEST_F(Lodge, TheClueNotesHintGivesItBackAndLeadsToTheStick) {
  continueAt(kLodge, {"main3", kInTheHall + " cluepaper clockclue", {21}});
  game->examine(21);
  game->tap("hint_btn");
  EXPECT_EQ(hintShowing(), "go-to zoom51");
  EXPECT_EQ(game->view(), "main2");
  EXPECT_EQ(game->level().items(), std::vector{21});
}

TEST_F(Lodge, TheBinocularStandWritesItsOwnTextInTheItemNameFieldUntilTheGroundsAreEntered) {
  continueAt(kLodge, {"main4", kInTheHall + " binocular", {9}});
  game->tap("zoom24");
  EXPECT_EQ(game->text("txtObject"), "Use Binocular Here");
  game->tap("downbtn");
  EXPECT_FALSE(game->visible("txtObject"));
}

// What the trophy held opens its own close look only once the trophy's is closed.
TEST_F(Lodge, AnItemFoundInsideAnotherIsLookedAtOnceThatOneIsClosed) {
  continueAt(kLodge, {"main3", kInTheHall + " tropy", {6}});
  game->examine(6);
  const std::string trophy = game->view();
  game->examine(22);
  EXPECT_EQ(game->view(), trophy);
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "main3");
  EXPECT_EQ(game->level().items(), std::vector{22}) << "the emptied trophy has gone";
  game->examine(22);
  EXPECT_EQ(game->view(), "iner4");
  game->tap("closeBtn");
  EXPECT_EQ(game->view(), "main3");
}

TEST_F(Lodge, EmptiedContainersLeaveTheStripWhenTheGameContinues) {
  continueAt(kLodge, {"main3", kInTheHall + " cluepaper clockclue tropy purse blackbag orangediamond", {4, 6, 12, 18}});
  EXPECT_EQ(game->level().items(), (std::vector{12, 18})) << "the bag keeps the white diamond";
}

TEST_F(Lodge, AViewLeftOnItsWayGoesOnWhenItIsEnteredAgain) {
  // A lock solved but left before its drawer showed.
  continueAt(kLodge, {"zoom14", kInTheHall + " puzzlesolved28 puzzlesolved15"});
  game->settle();
  EXPECT_EQ(game->view(), "zoom13");
  game->expect("imc13 at a2 and puzzlesolved16");

  // The scales weighed down, the drawer not yet seen.
  continueAt(kLodge, {"zoom3", kInTheHall + " weight1 weight_hit"});
  game->settle();
  EXPECT_EQ(game->view(), "zoom4");

  // Left during the shot: the bag still falls.
  continueAt(kLodge, {"zoom31", kInTheHall + " bow bow_hit arrow1 arrow_hit"});
  game->settle();
  EXPECT_EQ(game->view(), "zoom33");
  game->expect("puzzlesolved4 and bag shown");
}

// Over the grounds the magpie calls as each pass begins, one call right after another, and twice more on its way;
// once the arrow has brought it down the sky is empty and quiet.
TEST_F(Lodge, TheMagpieCallsAtEachPassUntilTheArrowBringsItDown) {
  const std::string bowReady = kInTheHall + " bow bow_hit arrow1";
  const auto calls = [](int count) { return Json(std::vector<std::string>(count, "bird")); };
  constexpr int kPass = 6667;  // 200 states

  const Json soundOn = {{"effectsoundoff", true}};
  continueAt(kLodge, {"main4", bowReady}, soundOn);
  const Json entered = game->state()["sounds"];
  ASSERT_FALSE(entered.empty());
  EXPECT_EQ(entered.back(), "bird") << "as the grounds are entered";
  EXPECT_TRUE(game->visible("bird"));
  game->wait(3000);
  EXPECT_EQ(game->state()["sounds"], calls(2)) << "the second call of the pass and the first on its way";
  for (int pass = 1; pass <= 2; ++pass) {
    game->wait(kPass);
    EXPECT_EQ(game->state()["sounds"], calls(5)) << "pass " << pass;
  }

  continueAt(kLodge, {"main4", bowReady + " arrow_hit puzzlesolved4"}, soundOn);
  game->state();
  game->wait(2 * kPass);
  EXPECT_EQ(game->state()["sounds"], Json::array());
  EXPECT_FALSE(game->visible("bird"));
}

// The lever's windows show a digit at each pull; the strongbox waits until all four are out, the first digit in
// sight counting for nothing on its own.
TEST_F(Lodge, TheStrongboxWaitsForTheLeversFourthPull) {
  continueAt(kLodge, {"zoom39", kInTheHall + " lever lever_hit"});
  for (const char* pull : {"l1h", "l2", "l3"}) {
    game->tap(pull);
    EXPECT_FALSE(record().value("puzzlesolved5", false)) << "after " << pull;
  }
  game->tap("l4");
  EXPECT_TRUE(record().value("puzzlesolved5", false));
}

TEST_F(Lodge, TheCrownFillsTheMeterAndTheChainRunsOnToTheEnd) {
  const std::string diamondsSet = kInTheHall + " " + kAllDiamonds + " diamond_hit1..8 crown";
  continueAt(kLodge, {"zoom44", diamondsSet, {15}});
  EXPECT_EQ(game->text("Txt"), "35");
  game->use(15, "c1");
  // The chain comes to rest on the open way out, which stands a few seconds before the escape.
  EXPECT_EQ(game->view(), "zoom49");
  game->wait(2900);
  EXPECT_EQ(game->view(), "zoom49");
  game->wait(200);
  game->settle();
  EXPECT_EQ(game->view(), "cong");

  // Left inside the chain: it plays on from the view it was left in. A player who turns back from the open way out
  // finds it again in the hall, and goes out through it.
  continueAt(kLodge, {"zoom47", diamondsSet + " crown_hit puzzlesolved7"});
  game->settle();
  EXPECT_EQ(game->view(), "zoom49");
  game->tap("downbtn");
  game->wait(3000);
  EXPECT_EQ(game->view(), "main2");
  game->tap("zoom49");
  game->tap("out");
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());

  continueAt(kLodge, {"main2", diamondsSet + " crown_hit"});
  EXPECT_EQ(game->text("Txt"), "100");
}

}  // namespace
}  // namespace quorrel
