// The doll collector's house, continued from records written by hand for points along the way.
#include "drive/ItemStrip.h"
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kHouse = 23;

// Every task of the house but the ring board, the key in it and the front door.
const std::string kAllButTheKeyBox =
    "clue1_seen clue2_seen clue3_seen clue4_seen clue5_seen clue6_seen clue7_seen clue8_seen clue9_seen clue10_seen "
    "clue11_seen clue13_seen clue14_seen num1_Corrected num2_Corrected num3_Corrected num4_Corrected num5_Corrected "
    "num7_Corrected num8_Corrected color_Clicked color_Clicked1 color_Clicked2 puzzlesolved1 puzanim puzanim1 "
    "pen_taken scissor_taken magnifier_taken paper_taken wire_taken cap_taken doll_taken key_taken shovel_taken "
    "piece1_taken paper2_taken piece2_taken doll_taken1..4 book_taken i2_Hit i3_Hit i5_Hit i8_Hit i9_Hit cap_click "
    "s_click book_click book_click2";
const std::string kAllButTheDoor = kAllButTheKeyBox + " clue12_seen puzzlesolved17 puzanim3 puzanim4 key2_taken";

class DollCollector : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
  int bar() {
    const Json tree = game->tree();
    for (const Json& object : tree["objects"]) {
      const std::string path = object["path"];
      if (path.ends_with("lbar")) return object["state"];
    }
    ADD_FAILURE() << "no bar";
    return 0;
  }
};

TEST_F(DollCollector, ARecordContinuesWhereItWasLeftAndTheHintFollowsTheHouse) {
  check(kHouse,
        {
            // A new game's parlour: the shovel is the first of its hotspots in the hint order.
            {{"main2", ""}, "0", "scene zoom13", "237"},
            // A sampler already read is passed over for the sewing box beside it.
            {{"main1", "clue2_seen"}, "0", "scene zoom4", "232"},
            // The sewing box's lock asks for its sampler first, one step back in the room.
            {{"zoom4", ""}, "0", "go-to zoom3", "231", "main1"},
            // The key taken counts twice on the meter, and at the cupboard the hint drags it to the keyhole.
            {{"zoom15", "key_taken", {8}}, "9", "item 8", "238"},
            // The cupboard open, every step before it done and the letter still unread: the letter glows.
            {{"zoom15",
              "key_taken i8_Hit clue1_seen clue2_seen clue3_seen clue7_seen pen_taken scissor_taken magnifier_taken "
              "paper_taken wire_taken cap_taken doll_taken shovel_taken piece2_taken",
              {12}},
             "55",
             "item 12",
             "2336"},
            // The wire joined, the switch is pointed at for nothing.
            {{"zoom9", "wire_taken i5_Hit"}, "9", "pointer top", ""},
            // Three of the four dolls leave their milestone short; the hint points at the doll still in the trunk.
            {{"zoom17", "clue9_seen clue10_seen num7_Corrected doll_taken1 doll_taken2 doll_taken4"},
             "0",
             "pointer d3",
             ""},
            // Nothing left in the parlour while the piece waits for its box: the arrow to the sewing room.
            {{"main2",
              "num3_Corrected paper_taken doll_taken shovel_taken piece2_taken num7_Corrected doll_taken1..4 "
              "piece1_taken",
              {10}},
             "27",
             "pointer main1",
             ""},
            // At the front door with the key box still shut, the hint goes back to the hall and its key box.
            {{"zoom22", kAllButTheKeyBox, {11}}, "92", "go-to zoom20", "2320", "main3"},
        });
}

// The front door reads the meter full only with its key in hand; looked at before, bar and number agree with the game.
TEST_F(DollCollector, TheFrontDoorReadsFullOnlyWithItsKeyAndTheMeterStopsAtAHundred) {
  continueAt(kHouse, {"main3", "pen_taken scissor_taken i2_Hit"});
  const std::string early = meter();
  game->tap("zoom22");
  EXPECT_EQ(game->text("Txt"), early);
  EXPECT_EQ(std::to_string(bar()), early) << "the bar agrees with the number";

  continueAt(kHouse, {"main3", kAllButTheDoor, {17}});
  EXPECT_EQ(meter(), "96");
  EXPECT_EQ(bar(), 96);
  game->tap("zoom22");
  EXPECT_EQ(bar(), 100);
  EXPECT_EQ(game->text("Txt"), "100");
  EXPECT_EQ(record()["pcount"], 96) << "the record keeps the reckoned value";

  continueAt(kHouse, {"main3", kAllButTheDoor + " i17_Hit"});
  game->settle();
  EXPECT_EQ(game->view(), "cong") << "with the door open, the hall ends the level at once";
}

// The planter leads into its own close-up while the shovel still leans beside the table, and the shovel into its own.
TEST_F(DollCollector, ThePlanterAndTheShovelEachLeadIntoTheirOwnCloseUp) {
  continueAt(kHouse, {"main2", ""});
  game->tap("zoom14");
  EXPECT_EQ(game->view(), "zoom14");
  game->tap("sanim");
  EXPECT_EQ(game->text("sayNote"), "The earth is loose. It could be dug.");
  game->tap("downbtn");
  game->tap("zoom13");
  EXPECT_EQ(game->view(), "zoom13");
  game->tap("shovel.pt1");
  game->expect("shovel_taken");
}

// What a view shows whole answers a touch: a door or drawer that holds nothing says so, and a box or a cabinet seen
// from beside it leads into its own close-up.
TEST_F(DollCollector, WhatAViewShowsAnswersATouch) {
  const std::string nothing = "Nothing is hidden here.";
  const struct {
    const char* what;
    Position at;
    Point touch;
    std::string view, line;
  } cases[] = {
      {"the sideboard's slats by the stile", {"main1", ""}, {580, 380}, "main1", nothing},
      {"the blue box beside the shovel", {"zoom13", ""}, {566, 160}, "zoom7", ""},
      {"the cabinet beside the shovel", {"zoom13", ""}, {100, 100}, "zoom11", ""},
      {"the cabinet's solid lower doors", {"zoom11", ""}, {189, 446}, "zoom11", nothing},
      {"the wardrobe's drawer", {"zoom10", ""}, {497, 466}, "zoom10", nothing},
      {"the switch box beside the wardrobe", {"zoom10", ""}, {200, 100}, "zoom9", ""},
      {"the safe beside the wardrobe", {"zoom10", ""}, {190, 340}, "zoom18", ""},
      {"the picture's empty frames",
       {"zoom16", ""},
       {504, 228},
       "zoom16",
       "The last two animals are missing from the picture."},
  };
  for (const auto& each : cases) {
    continueAt(kHouse, each.at);
    game->tap(each.touch);
    game->settle();
    EXPECT_EQ(game->view(), each.view) << each.what;
    if (!each.line.empty()) {
      EXPECT_EQ(game->text("sayNote"), each.line) << each.what;
    }
  }
  // The pen's cap, far along its barrel, wants the magnifier as the rest of it does.
  continueAt(kHouse, {"zoom2", "num1_Corrected pen_taken", {1}});
  game->examine(1);
  game->tap(Point{465, 360});
  EXPECT_EQ(game->text("sayNote"), "Something small needs looking at closely.");
}

// The glass doors, touched again and again before the gem board can be worked, say so with a count that leaves the
// board's padlock in sight.
TEST_F(DollCollector, TheCabinetsLineLeavesTheBoardsPadlockInSight) {
  continueAt(kHouse, {"zoom11", ""});
  const Rect padlock = game->find("aniv.waiting")->bounds();
  for (int times = 1; times <= 3; ++times) {
    game->tap(Point{190, 270});
    ASSERT_EQ(game->text("sayNote"), "The glass doors are locked. The gem board opens them.");
    Rect line = game->find("sayNote.pill")->bounds();
    if (times > 1) line = line.united(game->find("sayNote.again")->bounds());
    EXPECT_FALSE(line.overlaps(padlock)) << "said " << times << " times";
  }
}

TEST_F(DollCollector, TheFrontDoorKeepsTheGameUntilTheEscapeIsShown) {
  continueAt(kHouse, {"zoom22", kAllButTheDoor, {17}});
  dragByHand("i1", "hit");
  for (int waits = 0; waits < 100 && game->view() != "finalAnimation"; ++waits) game->wait(50);
  ASSERT_EQ(game->view(), "finalAnimation");
  EXPECT_EQ(record()["saved"], "saved");
  EXPECT_TRUE(record()["i17_Hit"]);
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());
  const Clip* more = game->level().find("More");
  ASSERT_TRUE(more);
  EXPECT_EQ(more->state(), 2) << "the more-games clip is turned, and stays hidden";
  EXPECT_FALSE(game->visible("More"));
}

// The sampler, the painting of fruit and the parlour's picture are large enough to read where their rooms show them,
// and count as read there at once, as in their own close-ups.
TEST_F(DollCollector, TheRoomsCluesCountAsReadWhereTheRoomsShowThem) {
  continueAt(kHouse, {"main2", ""});
  EXPECT_EQ(record()["clue9_seen"], true);
  EXPECT_FALSE(game->level().holds("clue1_seen or clue2_seen"));
  game->tap("main1");
  EXPECT_EQ(record()["clue1_seen"], true);
  EXPECT_EQ(record()["clue2_seen"], true);
}

// The cut cloth bares the calendar's year in the calendar's own close-up, which counts as read as soon as it lies
// still: the desk's drawer takes its wheels with no touch on the page, and never says that its answer is still to
// be found.
TEST_F(DollCollector, TheCalendarsYearCountsAsReadOnceTheClothIsCut) {
  continueAt(kHouse, {"zoom5", "clue1_seen clue2_seen clue9_seen scissor_taken", {2}});
  game->use(2, "canim");
  game->settle();
  EXPECT_EQ(record()["clue3_seen"], true);
  game->tap("downbtn");
  game->tap("main3");
  game->tap("zoom6");
  const std::pair<const char*, int> wheels[] = {{"lock3.N1", 1}, {"lock3.N2", 9}, {"lock3.N3", 2}, {"lock3.N4", 8}};
  for (const auto& [wheel, turns] : wheels) {
    for (int turn = 0; turn < turns; ++turn) game->tap(wheel);
    EXPECT_FALSE(game->visible("sayNote")) << wheel;
  }
  game->expect("num3_Corrected");
}

// A game left while one of these plays has its item used or its part touched, but not yet the clue that it shows.
// The view, entered again, stands at the end and marks the clue seen.
TEST_F(DollCollector, AClueLeftHalfShownIsSeenOnTheNextVisit) {
  struct Case {
    Position position;
    int examined;  // the item whose inner view shows it, or 0 for the close-up itself
    const char* clue;
  };
  const Case cases[] = {
      {{"zoom7", "pen_taken magnifier_taken num1_Corrected i3_Hit", {1}}, 1, "clue4_seen"},
      {{"zoom9", "wire_taken i5_Hit s_click"}, 0, "clue7_seen"},
      {{"zoom11", "cap_taken num5_Corrected cap_click", {6}}, 6, "clue6_seen"},
      {{"zoom17", "book_taken book_click book_click2", {18}}, 18, "clue10_seen"},
  };
  for (const Case& left : cases) {
    SCOPED_TRACE(left.clue);
    continueAt(kHouse, left.position);
    if (left.examined) {
      game->examine(left.examined);
      game->settle();
    }
    EXPECT_TRUE(record()[left.clue]);
  }
}

TEST_F(DollCollector, AGameLeftDuringACelebrationOpensTheBoardsDoorOnItsReturn) {
  struct Board {
    const char* view;
    const char* offered;
    std::string flags;
    const char* mark;
  };
  const Board boards[] = {
      {"zoom11", "door11.pt1", "clue6_seen cap_taken num5_Corrected puzzlesolved1 puzanim", "puz1"},
      {"zoom20", "door20.pt1", kAllButTheKeyBox + " clue12_seen puzzlesolved17 puzanim3", "puz2"},
  };
  for (const Board& board : boards) {
    SCOPED_TRACE(board.view);
    Json saved = recordOf({board.view, board.flags, {}});
    saved[board.mark] = 1;
    continueFrom(kHouse, saved);
    EXPECT_EQ(game->view(), board.view) << "the celebration does not record itself";
    game->settle();
    game->tap(board.offered);
    game->settle();
    EXPECT_EQ(record()[board.mark], 0);
    EXPECT_EQ(game->level().items().size(), 1u) << "its item is taken";
  }
}

TEST_F(DollCollector, TheBookLeavesTheLetterBehind) {
  continueAt(kHouse, {"zoom15", "key_taken i8_Hit piece2_taken clue14_seen", {12, 2}});
  game->settle();
  game->tap("kanim.pt1");
  game->settle();
  EXPECT_EQ(game->level().items(), (std::vector{2, 18}));
}

// The four dolls share one inner view. While one of them is shown there, another pressed in the strip stays where it
// is: it is not dragged, and let go on the scene it is only refused there.
TEST_F(DollCollector, ADollPressedOverAnotherDollsViewStaysInTheStrip) {
  continueAt(kHouse, {"main1", "doll_taken1 doll_taken2", {13, 14}});
  game->examine(13);
  ASSERT_EQ(game->view(), "iner7");
  const Point slot = game->level().inventory.slotOf(14)->bounds().centre(), scene{300, 240};
  game->press(slot);
  game->move(scene);
  EXPECT_FALSE(game->level().itemUse.dragging());
  game->release(scene);
  game->settle();
  EXPECT_EQ(game->level().views.examined(), 13);
  EXPECT_TRUE(game->visible("sayNote")) << "let go on the scene, it is refused there";
  EXPECT_EQ(game->level().items(), (std::vector{13, 14}));
  EXPECT_TRUE(game->level().inventory.slotOf(14)->inputEnabled());
}

}  // namespace
}  // namespace quorrel
