#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kLevel = 20;

// The first clip of that name at or below `clip`, not looking inside one named `besides`.
const Clip* named(const Clip& clip, std::string_view name, std::string_view besides = {}) {
  if (clip.name() == name) return &clip;
  for (const ClipPtr& child : clip.children()) {
    if (!besides.empty() && child->name() == besides) continue;
    if (const Clip* found = named(*child, name, besides)) return found;
  }
  return nullptr;
}

class Level20 : public SavedGame {};

// Records written by hand for points of the collector's house; each continues where it was left, and the hint
// button then gives the hint of that point.
TEST_F(Level20, ARecordContinuesWhereItWasLeftAndTheHintFollowsTheHouse) {
  check(kLevel,
        {
            {{"main1", ""}, "0", "scene zoom4", "201"},
            // The open cabinet hides a drawer; its diamond is asked for before any other hotspot of the parlour.
            {{"main1", "open2 open3"}, "0", "go-to zoom6", "205"},
            {{"zoom1", ""}, "0", "pointer pot", "", "main1"},
            // Both diamonds in hand and neither set: the first is asked for.
            {{"zoom7",
              "book_taken1 brush_taken1 paper_taken1 net_taken1 net_hit1 dimond_taken1 dimond_taken2 open2 open3",
              {4, 7, 8, 2, 3}},
             "19",
             "item 2",
             "208"},
            // No mask yet: the bust sends the player back along the parlour's steps.
            {{"zoom12", "net_taken1 net_hit1 dimond_taken1 book_taken1", {2, 4}}, "8", "go-to zoom5", "204"},
            {{"zoom8", "book_taken1 clue1_saw dimond_hit1 dimond_hit2 dimond_hit", {4}}, "2", "text 6", "208", "zoom7"},
            {{"zoom27",
              "puzzlesolved3 paper_taken2 puzzlesolved13 key_taken2 sealed_taken2 card_taken1 card_taken2 clue6_saw "
              "ball_taken1",
              {18}},
             "16",
             "item 18",
             "2030"},
            {{"zoom38", "clue_taken1..4", {23, 24, 25, 26}}, "11", "item 23", "208", "zoom37"},
            {{"zoom33", "puzzlesolved9"}, "0", "pointer pt1"},
            {{"main7", "open14"}, "2", "scene zoom40", "2035"},
        });
}

// An inner view is never resumed in, so these are opened from the view that a record continues at.
TEST_F(Level20, AnExaminedItemsHintLeadsOnAndGivesTheItemBack) {
  struct Examined {
    Position position;
    int item;
    std::string hint, charged, view;
  };
  const std::string study = "clue5_saw paper_taken2 brush_taken1 puzzlesolved3 tin_taken1";
  const Examined cases[] = {
      {{"main1", "book_taken1", {4}}, 4, "go-to zoom7", "209", "main1"},
      {{"main4", "paper_taken2", {13}}, 13, "pointer folder", "", "iner5"},
      // The tin is still to be worked: the hint goes back to the study and shows it in the strip.
      {{"main4", study, {13, 9, 7}}, 13, "item 9", "2015", "main4"},
      {{"main6", "paper_taken3 key_hit3", {21}}, 21, "go-to zoom29", "2033", "main6"},
  };
  for (const Examined& examined : cases) {
    SCOPED_TRACE(examined.position.view + ": item " + std::to_string(examined.item));
    continueAt(kLevel, examined.position);
    game->examine(examined.item);
    game->tap("hint_btn");
    EXPECT_EQ(hintShowing(), examined.hint);
    EXPECT_EQ(game->view(), examined.view);
    EXPECT_EQ(coins(), examined.charged.empty() ? 50 : 45);
    if (examined.view != "iner5") {
      EXPECT_TRUE(game->level().slotOf(examined.item)->visible());
    }
  }
}

// The bar runs over all 30 slots, not only over those that hold an item: 30 x 70 less the 280 of the window.
TEST_F(Level20, TheStripScrollsOverEverySlot) {
  continueAt(kLevel, {"main1", "brush_taken1 paper_taken1", {7, 8}});
  const double top = game->find("mcContainer")->position().y;
  for (int press = 0; press < 20; ++press) game->tap("mcDownRight");
  game->settle();
  EXPECT_EQ(game->find("mcContainer")->position().y, top - (30 * 70 - 280));
  for (int press = 0; press < 20; ++press) game->tap("mcUpLeft");
  game->settle();
  EXPECT_EQ(game->find("mcContainer")->position().y, top);
}

// The paper is out being read: its slot is empty while the brush and the mask keep theirs, and it comes back there.
TEST_F(Level20, AnExaminedItemsSlotIsEmptyWhileItIsRead) {
  continueAt(kLevel, {"main1", "brush_taken1 paper_taken1 mask_taken1", {7, 8, 5}});
  const Point mask = game->level().slotOf(5)->bounds().centre();
  game->examine(8);
  game->expect("view iner2");
  EXPECT_TRUE(game->visible("mcContainer.i1") && game->visible("mcContainer.i3"));
  EXPECT_FALSE(game->visible("mcContainer.i2"));
  EXPECT_EQ(game->level().slotOf(5)->bounds().centre(), mask);
  game->tap("closeBtn");
  EXPECT_TRUE(game->visible("mcContainer.i2") && game->level().slotOf(8)->inputEnabled());
}

// The study shows the desk's drawer as it was left, without the tin once that is taken; the candle on the desk holds an
// item of its own, which must not stand in for the drawer's.
TEST_F(Level20, TheOpenDeskDrawerInTheRoomIsEmptyOnceTheTinIsTaken) {
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "taken" : "in the drawer");
    continueAt(kLevel, {"main4", taken ? "open13 tin_taken1" : "open13", {}});
    game->expect("view main4");
    const Clip* desk = named(game->stage().root(), "~drawer14");
    ASSERT_TRUE(desk);
    const Clip* tin = named(*desk, "~pt1", "~candle");
    ASSERT_TRUE(tin);
    EXPECT_EQ(tin->visible(), !taken);
  }
}

// The parlour's book is taken from its shelf in the room with a rustle of pages before it goes to the strip, and
// from its close-up as any other find.
TEST_F(Level20, TheBookRustlesWhenTakenFromTheRoomsShelf) {
  for (const auto& [view, heard] : std::vector<std::pair<std::string, Json>>{
           {"main1", Json::array({"book", "itemcollect"})}, {"zoom4", Json::array({"itemcollect"})}}) {
    SCOPED_TRACE(view);
    continueAt(kLevel, {view, ""}, {{"effectsoundoff", true}});
    game->state();
    game->tap("book.pt1");
    game->settle();
    EXPECT_EQ(game->state()["sounds"], heard);
    game->expect("book_taken1");
  }
}

// The desk drawer takes touches while it opens: a second one says shut, but the drawer still opens to its end and
// offers the tin, until a touch shuts it.
TEST_F(Level20, TheDeskDrawerTouchedTwiceWhileOpeningStillOpensWithTheTin) {
  continueAt(kLevel, {"zoom14", ""});
  tapWithoutWaiting("drawer14");
  game->wait(100);
  tapWithoutWaiting("drawer14");
  game->settle();
  game->expect("drawer14 at a2 and not open13 and drawer14.pt1 shown");
  game->tap("drawer14.pt1");
  game->settle();
  game->expect("tin_taken1");

  continueAt(kLevel, {"zoom14", ""});
  tapWithoutWaiting("drawer14");
  game->wait(100);
  tapWithoutWaiting("drawer14");
  game->settle();
  game->tap("drawer14");
  game->expect("drawer14 at a1 and not open13");
}

// Items that look alike still belong to one place each, and the exit door waits for its bolt.
TEST_F(Level20, EachItemWorksOnlyInItsOwnPlace) {
  struct Drop {
    Position position;
    int item;
    const char* target;
    const char* then;
  };
  const Drop drops[] = {
      {{"zoom7", "dimond_taken1 dimond_taken2", {2, 3}}, 3, "d1", "held 3 and not dimond_hit2"},
      {{"zoom7", "dimond_taken1 dimond_taken2 dimond_hit2", {2}}, 2, "d1", "dimond_hit1 and dimond_hit and not held 2"},
      {{"zoom12", "mask_taken1 mask_taken2", {5, 6}}, 6, "m1", "held 6 and not mask_hit2"},
      {{"zoom38", "clue_taken1..4", {23, 24, 25, 26}}, 24, "c1", "held 24 and not clue_hit2"},
      {{"zoom18", "key_taken2", {14}}, 14, "locker.mc.hit", "held 14 and not key_hit1"},
      {{"zoom40", "key_taken4", {22}}, 22, "enddoor.mc.hit", "held 22 and not key_hit4"},
      // The fourth compass opens the door beside it, even from its close-up.
      {{"zoom38", "clue_taken1..4 clue_hit1..3", {26}}, 26, "c4", "view zoom37 and clue_hit and open9"},
      {{"zoom40", "key_taken4 open14", {22}}, 22, "enddoor.mc.hit", "view cong"},
  };
  for (const Drop& drop : drops) {
    SCOPED_TRACE(drop.position.view + ": item " + std::to_string(drop.item) + " on " + drop.target);
    continueAt(kLevel, drop.position);
    game->use(drop.item, drop.target);
    game->expect(drop.then);
  }
}

TEST_F(Level20, TheMeterCountsItsMilestonesToNinetyNine) {
  const std::string all =
      "book_taken1 brush_taken1 paper_taken1 net_taken1 dimond_taken1 dimond_taken2 mask_taken1 mask_taken2 clue3_saw "
      "clue4_saw lighter_taken1 key_hit3 glass_taken1 paper_taken3 clue_taken1..4 clue8_saw puzzlesolved3 tin_taken1 "
      "key_taken1 sealed_taken1 paper_taken2 sealed_taken2 ball_taken1 key_taken4 puzzlesolved13 key_taken2 "
      "card_taken1 card_taken2 key_taken3 open9 open14";
  continueAt(kLevel, {"main7", all});
  EXPECT_EQ(game->text("Txt"), "96");
  continueAt(kLevel, {"main7", all + " key_hit4"});
  EXPECT_EQ(game->text("Txt"), "99");
}

// Many layouts give the right sums; the board shows the one that the player made, in this game and the next.
// The tiles of the parlour door go dead once they are solved, which is no waiting.
TEST_F(Level20, ALockBearsAPadlockOnlyWhileItWaitsToBeSolved) {
  for (const auto& [flags, waits] : std::vector<std::pair<std::string, bool>>{
           {"", true}, {"clue3_saw", false}, {"clue3_saw puzzlesolved3", false}}) {
    continueAt(kLevel, {"zoom13", flags});
    ASSERT_EQ(game->view(), "zoom13");
    EXPECT_EQ(game->visible("lock.waiting"), waits) << flags;
  }
}

// A lock touched before its clue is found says where the clue is, each in its own words; a locker, a door and the card
// reader say what they wait for.
TEST_F(Level20, WhatWaitsSaysWhatItWaitsFor) {
  struct Waiting {
    Position position;
    int examined;
    std::string touched, line;
  };
  const Waiting cases[] = {
      {{"zoom9", ""}, 0, "b1", "A paper in the parlour gives these wheels."},
      {{"zoom13", ""}, 0, "t1", "The bust in this gallery will give the order of these tiles."},
      {{"zoom16", ""}, 0, "lock16.N1", "The digits lie hidden under the plaster of the gallery wall."},
      {{"main5", "card_taken2", {17}}, 17, "scan", "The reader's screen asks for a card."},
      {{"zoom18", ""}, 0, "locker", "A small key fits this locker."},
      {{"zoom40", ""}, 0, "enddoor", "Draw the bolt beside the door first, then turn the last key."},
      // The table's close-up shows the tank whole, and its weed says what it wants there too.
      {{"zoom11", ""}, 0, "leaf", "Something glints under the weed. A net would fish it out."},
  };
  for (const Waiting& waiting : cases) {
    SCOPED_TRACE(waiting.touched);
    continueAt(kLevel, waiting.position);
    if (waiting.examined) game->examine(waiting.examined);
    game->tap(waiting.touched);
    EXPECT_EQ(game->text("sayNote.txt"), waiting.line);
  }
}

// What holds nothing says so, in the room and in the close-up that shows it: the study's side and filing drawers, and
// the music room's wall cabinet before the wireless opens it and once it is emptied, and its sideboard. The porch's
// switch is drawn only once it is thrown, as its cabinet's door comes to rest, and touched it says what it worked.
TEST_F(Level20, ThingsAPlayerWouldTryAnswerWhenTouched) {
  struct Touch {
    Position position;
    std::string touched, line;
  };
  const Touch cases[] = {
      {{"zoom14", ""}, "leftdrawers", "Only old papers in these drawers."},
      {{"zoom14", ""}, "rightdrawers", "Only old papers in these drawers."},
      {{"zoom14", ""}, "files", "Only old papers in these drawers."},
      {{"main4", ""}, "files", "Only old papers in these drawers."},
      {{"main5", ""}, "shutbox", "The cabinet is shut, and it has no keyhole."},
      {{"main5", "sealed_hit1 open8 card_taken1", {16}}, "shutbox", "Nothing else is inside."},
      {{"zoom25", ""}, "sidedoor", "Only old records in the sideboard."},
      {{"main5", "card_taken2", {17}}, "sidedoors", "Only old records in the sideboard."},
      {{"zoom3", ""}, "painting1", "Nothing useful here."},
      {{"main1", ""}, "stool", "Nothing useful here."},
      {{"main3", ""}, "painting3", "Nothing useful here."},
      {{"main3", ""}, "plant3", "Nothing useful here."},
      {{"main5", ""}, "piano", "Nothing useful here."},
      {{"main4", "paper_taken2", {13}}, "shelfthings", "Nothing useful here."},
      {{"zoom29", ""}, "lowerdoors", "Nothing useful here."},
      {{"main1", ""}, "canvas", "Nothing useful here."},
      {{"zoom7", ""}, "canvas", "Nothing useful here."},
      // Beside the settings, the chest and the cabinet, once their own close-ups are done with.
      {{"zoom7", "puzzlesolved2 mask_taken2", {6}}, "chest7", "Nothing else is inside."},
      {{"zoom7", "open2 open3 open4 dimond_taken2", {3}}, "cabinet7", "Nothing useful here."},
      {{"main6", "glass_taken1", {20}}, "lowerdoors6", "Nothing useful here."},
      // The locker beside the one in the close-up says what it wants; an opened one, once emptied, says it holds
      // nothing more.
      {{"zoom18", ""}, "locker1ask", "Another small key fits this locker."},
      {{"zoom18", "key_taken1 key_hit1 sealed_taken1", {12}}, "locker", "Nothing useful here."},
      {{"zoom18", "key_taken1 key_hit1 sealed_taken1", {12}}, "lockerbooks", "Nothing useful here."},
      {{"zoom26", ""}, "lowerfiles", "Only old papers in these drawers."},
      {{"main7", ""}, "coat", "Nothing useful here."},
      {{"zoom40", ""}, "coat40", "Nothing useful here."},
      {{"main1", ""}, "globe", "Nothing useful here."},
      {{"main1", ""}, "hourglass", "Nothing useful here."},
      {{"zoom37", ""}, "painting37", "Nothing useful here."},
      // The safe, the bust and the star board say what they wait for.
      {{"zoom7", ""}, "hole", "Two diamonds belong in these settings."},
      {{"zoom12", ""}, "head", "The bust is waiting for its two masks."},
      {{"zoom27", "ball_taken1 ball_hit1"},
       "balls",
       "Swap neighbours until every arm holds the symbol engraved at its tip."},
      // The hall's locked door, in the hall and whole beside the double door, says that the tiles beside it open it.
      {{"main3", ""}, "door3", "The door is locked. The tiles beside it open it."},
      {{"zoom37", ""}, "door3", "The door is locked. The tiles beside it open it."},
      // The chest asks for the file, and once the file is read, says how its paper is read.
      {{"zoom21", "paper_taken2", {13}}, "chest21", "A file from the study says where each digit goes."},
      {{"zoom21", "paper_taken2 open12 clue5_saw", {13}},
       "chest21",
       "Each number on the file goes to the place circled beneath it."},
      // What is done with still answers: the fished aquarium, the bust with its masks, an emptied locker and the
      // box left in it; and the rug and the chandelier of the parlour.
      {{"main1", "dimond_taken1", {2}}, "tankdone", "Nothing else is inside."},
      {{"main2", "mask_hit1 mask_hit2 mask_hit clue3_saw"}, "bust", "Nothing useful here."},
      {{"main4", "key_taken1 key_hit1 sealed_taken1", {12}}, "lockerdone", "Nothing else is inside."},
      {{"zoom22", "key_taken1 key_hit1 sealed_taken1", {12}}, "lockerbox", "Nothing else is inside."},
      {{"main1", ""}, "rug", "Nothing useful here."},
      {{"main1", ""}, "chandelier", "Nothing useful here."},
  };
  for (const Touch& touch : cases) {
    SCOPED_TRACE(touch.position.view + ": " + touch.touched);
    continueAt(kLevel, touch.position);
    game->tap(touch.touched);
    game->expect("sayNote shown");
    EXPECT_EQ(game->text("sayNote.txt"), touch.line);
  }

  continueAt(kLevel, {"zoom39", ""});
  game->expect("not switch shown");
  game->tap("bolts");
  game->settle();
  game->expect("open10 and open14 and switch shown and sayNote shown");
  EXPECT_EQ(game->text("sayNote.txt"), "The porch lamp comes on and the bolt slides back.");
  game->tap("sayNote");
  game->tap("switch");
  game->expect("sayNote shown");
  EXPECT_EQ(game->text("sayNote.txt"), "The porch lamp comes on and the bolt slides back.");

  // A lock or a box that a close-up shows whole beside its own prop leads into its own close-up from there.
  for (const auto& [from, to] : {std::pair{"zoom14", "zoom26"},
                                 {"zoom7", "zoom9"},
                                 {"zoom7", "zoom5"},
                                 {"zoom29", "zoom34"},
                                 {"zoom29", "zoom35"},
                                 {"zoom29", "zoom30"},
                                 {"zoom11", "zoom1"},
                                 {"zoom40", "zoom39"},
                                 {"zoom18", "zoom31"},
                                 {"zoom22", "zoom31"},
                                 {"zoom25", "zoom23"}}) {
    SCOPED_TRACE(std::string(from) + " to " + to);
    continueAt(kLevel, {from, ""});
    game->tap(to);
    game->expect(std::string("view ") + to);
  }
  // The cabinet's drawer, pulled out and still holding its diamond.
  continueAt(kLevel, {"zoom7", "open2 open3 open4"});
  game->tap("zoom6");
  game->expect("view zoom6");
}

// The lock beside an open door stays in reach while anything is left behind that door.
TEST_F(Level20, ASolvedDoorLockIsHiddenOnlyOnceItsRoomIsEmpty) {
  const std::string study =
      "tin_taken1 lighter_taken1 key_taken1 sealed_taken1 paper_taken2 sealed_taken2 ball_taken1 key_taken4";
  const std::string music = "key_taken2 card_taken1 card_taken2 key_taken3";
  struct Door {
    std::string room, flags, lock;
    bool shown;
  };
  const Door doors[] = {
      {"main2", "clue3_saw puzzlesolved3", "zoom13", true},
      {"main2", "clue3_saw puzzlesolved3 " + study, "zoom13", false},
      {"main3", "clue4_saw clue11_saw puzzlesolved13", "zoom19", true},
      {"main3", "clue4_saw clue11_saw puzzlesolved13 " + music, "zoom19", false},
  };
  for (const Door& door : doors) {
    SCOPED_TRACE(door.room + ": " + door.flags);
    continueAt(kLevel, {door.room, door.flags});
    ASSERT_EQ(game->view(), door.room);
    EXPECT_EQ(game->visible(door.lock), door.shown);
  }
}

// The hall's tiles, once solved, start again from their first order at each visit and still work: setting them again
// runs what solving them runs, back to the hall with its door open.
TEST_F(Level20, TheOpenHallDoorsTilesCanBeSetAgain) {
  continueAt(kLevel, {"main3", "clue4_saw clue11_saw puzzlesolved13"});
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    game->tap("zoom19");
    ASSERT_EQ(game->view(), "zoom19");
    game->expect("lock.t1 at 1 and lock.t2 at 2 and lock.t3 at 3");
    for (const char* tile : {"lock.t1", "lock.t3", "lock.t2"}) game->tap(tile);
    EXPECT_EQ(game->view(), "zoom19");
    game->tap("lock.t3");
    EXPECT_EQ(game->view(), "main3");
    game->expect("door3 at a2 and puzzlesolved13");
  }
}

// The parlour door's tiles and the chest's, once solved, show their first order again at each visit, the lamps dark,
// and take no presses; where the answer was just met, it stands until the view is left.
TEST_F(Level20, ASolvedTileLockShowsItsStartAndTakesNoPresses) {
  const std::string parlourStart =
      "lock.t1 at 2 and lock.t2 at 3 and lock.t3 at 1 and lock.t4 at 5 and lock.t5 at 6 and lock.t6 at 4";
  const std::string dark = "lock.l1 at 1 and lock.l2 at 1 and lock.l3 at 1 and lock.l4 at 1 and lock.l5 at 1";
  continueAt(kLevel, {"main2", "clue3_saw"});
  game->tap("zoom13");
  for (const char* tile : {"lock.t1", "lock.t3", "lock.t3", "lock.t2", "lock.t4", "lock.t6", "lock.t6"}) {
    game->tap(tile);
  }
  tapWithoutWaiting("lock.t5");
  game->expect("puzzlesolved3 and lock.t1 at 1 and lock.t6 at 6 and lock.l6 at 2");
  game->settle();
  ASSERT_EQ(game->view(), "main2");
  game->tap("zoom13");
  ASSERT_EQ(game->view(), "zoom13");
  game->expect(parlourStart + " and " + dark + " and lock.l6 at 1");
  EXPECT_FALSE(game->visible("lock.waiting"));
  game->tap("lock.t1");
  game->tap("lock.t3");
  game->expect(parlourStart);

  continueAt(kLevel, {"zoom21", "puzzlesolved3 paper_taken2 clue5_saw puzzlesolved5"});
  ASSERT_EQ(game->view(), "zoom21");
  game->expect("lock21.t1 at 1 and lock21.t2 at 2 and lock21.t3 at 3 and lock21.t4 at 4 and lock21.t5 at 5");
  game->tap("lock21.t1");
  game->tap("lock21.t2");
  game->expect("lock21.t1 at 1 and lock21.t2 at 2");
}

// A game left after a celebration and before the opening that follows it plays that opening when it continues, and
// puts the celebration's marker back.
TEST_F(Level20, AnOpeningLeftAfterItsCelebrationPlaysWhenTheGameContinues) {
  struct Left {
    std::string view, flags, marker;
    int value;
    std::string opened;
  };
  const Left cases[] = {
      {"zoom32", "key_hit3 puzzlesolved10 puzanim3 puzanim4", "puzz2", 2, "puzanim5"},
      {"zoom36", "clue8_saw puzzlesolved12 puzanim6 puzanim7", "puzz3", 3, "puzanim8"},
  };
  for (const Left& left : cases) {
    SCOPED_TRACE(left.view);
    Json record = recordOf({left.view, left.flags});
    record[left.marker] = left.value;
    continueFrom(kLevel, record);
    ASSERT_EQ(game->view(), left.view);
    game->settle();
    game->expect(left.opened + " and " + left.marker + " == 0");
  }
}

// The sum board says how its pieces move on the first visit, and leaves the player to it after that.
TEST_F(Level20, TheSumBoardSaysItsRuleOnTheFirstVisit) {
  continueAt(kLevel, {"main6", "key_hit3"});
  game->tap("zoom32");
  game->settle();
  game->expect("view zoom32 and sayNote shown and sumrule");
  EXPECT_EQ(game->text("sayNote.txt"),
            "Pick a number, then a number or hole right beside it, to swap them. Each column must add up to the number "
            "beneath it.");
  game->tap("sayNote");
  game->tap("downbtn");
  game->tap("zoom32");
  game->settle();
  game->expect("view zoom32 and not sayNote shown");
}

TEST_F(Level20, TheSumBoardStaysAsItWasSolved) {
  continueAt(kLevel, {"zoom32", "key_hit3"});
  const int swaps[] = {8, 9, 19, 20, 7,  21, 16, 23, 15, 23, 4,  21, 10, 22, 1,
                       2, 4, 5,  10, 22, 10, 22, 10, 22, 17, 18, 7,  21, 16, 23};
  for (const int cell : swaps) {
    if (!game->level().holds("puzzlesolved10")) game->tap("board32.i" + std::to_string(cell));
  }
  game->settle();
  const Json record = game->state()["record"];
  const int made[] = {1, 5, 2, 4, 3, 3, 1, 2, 5, 1, 4, 2, 5, 3, 1, 2, 3, 5, 1, 4, 6, 6, 6};
  for (int pass = 0; pass < 2; ++pass) {
    game->expect("view zoom32 and puzzlesolved10");
    for (int cell = 1; cell <= std::ssize(made); ++cell) {
      SCOPED_TRACE("pass " + std::to_string(pass) + ", cell " + std::to_string(cell));
      EXPECT_TRUE(game->level().holds("board32.i" + std::to_string(cell) + " at " + std::to_string(made[cell - 1])));
    }
    continueFrom(kLevel, record);
  }
}

// The badges of what each arm wants stay above the discs, the one held too; solved, the board stays drawn under its
// key.
TEST_F(Level20, TheStarBoardKeepsItsBadgesInSightAndStaysDrawnOnceSolved) {
  continueAt(kLevel, {"zoom27", "ball_taken1 ball_hit1"});
  const Clip* plate = named(game->stage().root(), "plate");
  ASSERT_NE(plate, nullptr);
  const Clip* goals = named(*plate, "goals");
  ASSERT_NE(goals, nullptr);
  const int swaps[] = {10, 11, 4, 5, 1, 22, 4, 7, 10, 11, 19, 22, 7, 10};
  for (const int cell : swaps) {
    game->tap("plate.i" + std::to_string(cell));
    if (game->level().holds("puzzlesolved7")) break;
    EXPECT_EQ(goals->parent()->children().back().get(), goals) << "after a touch on cell " << cell;
  }
  game->settle();
  game->expect("view zoom27 and puzzlesolved7 and plate shown and tray27 shown");
  game->tap("tray27.pt1");
  game->settle();
  game->expect("key_taken3 and plate shown");
}

// The brush dipped and taken, the tin's close look has nothing left and closes.
TEST_F(Level20, TheTinsCloseLookClosesOnceTheBlueBrushIsTaken) {
  continueAt(kLevel, {"main4", "brush_taken1 puzzlesolved3 tin_taken1", {7, 9}});
  game->examine(9);
  game->use(7, "tin");
  game->settle();
  game->expect("brush_taken2 and view main4");
}

TEST_F(Level20, TheVaultsTilesOfferTheirSkipOnceThePaintingIsSeen) {
  continueAt(kLevel, {"zoom36", ""});
  EXPECT_FALSE(game->visible("skip"));
  game->tap("downbtn");
  game->tap("zoom35");
  game->tap("downbtn");
  game->tap("zoom36");
  game->expect("clue8_saw");
  EXPECT_TRUE(game->visible("skip") && game->visible("video"));
}

// The clue paper held in the strip shows its symbols small, but large enough to read, as soon as it is looked at: the
// wall safe then takes its wheels, whether or not the glass has been used on it.
TEST_F(Level20, TheCluePaperHeldCountsAsReadOnceLookedAt) {
  continueAt(kLevel, {"zoom31", "key_hit3 paper_taken3", {21}});
  game->tap("lock31.N1");
  EXPECT_EQ(game->text("sayNote.txt"), "These symbols are written on a paper in the stone room.");
  game->examine(21);
  game->settle();
  game->expect("clue7_saw and not glass_hit1");
  game->tap("closeBtn");
  const std::pair<const char*, int> wheels[] = {{"lock31.N1", 4}, {"lock31.N2", 1}, {"lock31.N3", 5}, {"lock31.N4", 2}};
  for (const auto& [wheel, turns] : wheels) {
    for (int turn = 0; turn < turns; ++turn) game->tap(wheel);
  }
  game->expect("puzzlesolved8");
}

}  // namespace
}  // namespace quorrel
