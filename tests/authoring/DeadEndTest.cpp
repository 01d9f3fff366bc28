#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "authoring/SampleCopy.h"
#include "pack/DeadEnds.h"

namespace quorrel {
namespace {

// A rule planted in the sample that leaves a player stuck for good, what pack must say of it, and the text of the
// line that it must name.
struct Planted {
  std::string name;
  Edits edits;
  std::string says, line;
};

class DeadEndInTheSample : public testing::TestWithParam<Planted>, public SampleCopy {};

TEST_P(DeadEndInTheSample, IsRefusedAtItsLine) {
  expectRefused(GetParam().edits, GetParam().says, GetParam().line);
}

const Planted kPlanted[] = {
    // The door's flag is misnamed: the key goes, and nothing opens.
    {"AUseThatTakesItsItemForNothing",
     {{"flags: [open1, clue1_saw, puzzlesolved1]", "flags: [open1, clue1_saw, puzzlesolved1, key_hit1]"},
      {"on: door, sets: key_hit1, if: door at a1}", "on: door, sets: key_turned1, if: door at a1}"}},
     "which nothing reads, and runs nothing",
     "sets: key_turned1"},
    // The key tried on the box, which answers with a line and keeps the key that the door needs.
    {"AUseThatOnlySaysSoAndTakesAnItemThatAnotherUseNeeds",
     {{"uses:\n", "uses:\n  - {item: 2, view: zoom1, on: box, sets: key_tried, then: say unread}\n"}},
     "only says something or plays a sound, while the use of it on door in zoom3 still needs the item",
     "sets: key_tried"},
    // However its steps are nested.
    {"AUseWhoseStepsOnlySoundWhateverTheirConditions",
     {{"uses:\n",
       "uses:\n  - {item: 2, view: zoom1, on: box, sets: key_tried,\n"
       "     then: [{if open1: [sound key, {after 200: say unread}]}, {else: gamesound glSound}]}\n"}},
     "while the use of it on door in zoom3 still needs the item",
     "sets: key_tried"},
    {"ACloseUpHiddenByOrWhereAndWasMeant",
     {{"    hidden: key_taken1\n", "    hidden: key_taken1 or puzzlesolved1\n"}},
     "while item 2 (\"key_taken1\") is still to be taken in it",
     "hidden: key_taken1 or"},
    {"AViewHiddenOnceItsClueHasShown",
     {{"    steps: set clue1_saw\n", "    hidden: clue1_saw\n    steps: set clue1_saw\n"}},
     "while it draws the clue to zoom2.lock, which may be unread or forgotten, and that lock is unsolved",
     "hidden: clue1_saw"},
    // The paper goes once read, and the lock that it tells is still shut: the player who did not write the code down
    // can never read it again.
    {"AnItemWhoseInnerViewHoldsTheClueSpentOnceRead",
     {{"view: iner1, spent: puzzlesolved1", "view: iner1, spent: clue1_saw"}},
     "item 1 can be spent while its inner view iner1 draws the clue to zoom2.lock",
     "spent: clue1_saw"},
    {"AnItemWhoseInnerViewHoldsTheClueTakenAwayOnceRead",
     {{"    steps: set clue1_saw\n", "    steps: [set clue1_saw, remove 1]\n"}},
     "item 1 can be taken from the strip while its inner view iner1 draws the clue to zoom2.lock",
     "steps: [set clue1_saw, remove 1]"},
    {"ARoomThatAHotspotLeadsIntoWithNoWayOut",
     {{"  # After the shell", "  attic:\n    scene: [{part: shells/room}]\n\n  # After the shell"},
      {"      - {part: containers/door, id: door, at: [590, 352], keyed: 1}\n",
       "      - {part: containers/door, id: door, at: [590, 352], keyed: 1}\n"
       "      - {name: attic, at: [250, 100], area: [-30, -30, 60, 60]}\n"}},
     "the view attic, which main1 leads into, has no way out",
     "  attic:"},
    {"AHintIntoACloseUpWhoseWorkIsDone",
     {{"    hints: [scan]\n", "    hints: [goto zoom3 id 6, scan]\n"}},
     "leads into zoom3 even once its work is done (key_hit1)",
     "hints: [goto zoom3"},
};

INSTANTIATE_TEST_SUITE_P(Sample, DeadEndInTheSample, testing::ValuesIn(kPlanted),
                         [](const testing::TestParamInfo<Planted>& info) { return info.param.name; });

class DeadEndChecks : public testing::Test, public SampleCopy {};

// A room that draws a clue as a speck does not keep it within reach once its close-up goes, however large the way into
// the close-up on it is: what counts is each symbol's own box through the view's camera, without the gaps between
// them. At 0.2 the painting's sky still gives each symbol more than ten points square, its symbols less than seven
// points a side. Drawn large enough there, it does.
TEST_F(DeadEndChecks, CountARoomThatShowsTheClueOnlyWhereItsSymbolsAreLargeEnough) {
  constexpr auto kLevel = "tests/authoring/speck.yaml";
  for (const char* scale : {"0.2", "0.1", "0.02"}) {
    expectRefused({{"scale: 0.1", std::string("scale: ") + scale}},
                  "while it draws the clue to zoom2.lock, which may be unread or forgotten", "hidden: clue1_saw",
                  kLevel);
  }
  change({{"scale: 0.1", "scale: 0.6"}}, kLevel);
  EXPECT_NO_THROW(pack());
}

// Each of the rules above in the form that leaves no one stuck.
TEST_F(DeadEndChecks, PassTheSoundFormsOfTheSameRules) {
  change(
      {{"on: door, sets: key_hit1, if: door at a1}", "on: door, sets: key_hit1, if: door at a1, then: [say unread]}"},
       {"    hidden: key_taken1\n", "    hidden: key_taken1 and puzzlesolved1\n"},
       {"    steps: set clue1_saw\n", "    hidden: puzzlesolved1\n    steps: set clue1_saw\n"},
       {"    hints: [scan]\n", "    hints: [if not key_hit1: goto zoom3 id 6, scan]\n"}});
  EXPECT_NO_THROW(pack());
}

// The key tried on the box, which the door needs, where the box keeps it, moves, or is tried only once the door has had
// the key.
TEST_F(DeadEndChecks, PassAUseThatOnlySaysSoWhereTheItemIsNotLost) {
  for (const std::string use :
       {"keep: true, then: say unread", "then: [say unread, play box 2]", "if: key_hit1, then: say unread"}) {
    change({{"uses:\n", "uses:\n  - {item: 2, view: zoom1, on: box, sets: key_tried, " + use + "}\n"}});
    EXPECT_NO_THROW(pack()) << use;
  }
}

// A fault planted in the rules of a level that comes with the game: the JSON pointer of the value put in place, that
// value, and what the check must say there.
struct PlantedInALevel {
  std::string name, file, pointer;
  std::string value, says;
};

class DeadEndInALevel : public testing::TestWithParam<PlantedInALevel> {};

TEST_P(DeadEndInALevel, IsRefusedThere) {
  const PlantedInALevel& planted = GetParam();
  const std::string bytes = SampleCopy::read(std::filesystem::path(QUORREL_CONTENT_DIR) / planted.file);
  const LvxFilePtr file = LvxFile::load(bytes);
  pack::checkDeadEnds(*file);
  Json level = file->level();
  level[Json::json_pointer(planted.pointer)] = planted.value;
  try {
    pack::checkDeadEnds(*file, level);
    FAIL() << "it passed";
  } catch (const LoadError& error) {
    EXPECT_EQ(error.pointer, "/level" + planted.pointer);
    EXPECT_THAT(error.what(), testing::HasSubstr(planted.says));
  }
}

const PlantedInALevel kPlantedInLevels[] = {
    {"Level22CloseUpOfAClueHiddenByAnEarlierFlag", "Game22.lvx", "/views/zoom19/hidden", "fire_taken1",
     "it draws the clue to zoom20.lock, which may be unread"},
    {"Level06CloseUpOfAClueHiddenByAnEarlierFlag", "Game6.lvx", "/views/zoom26/hidden", "axe",
     "it draws the clue to zoom29.lock29, which may be unread"},
    {"Tutorial1002BookHiddenOnceItsClueHasShown", "Tut_1002.lvx", "/views/iner1/hidden", "clue1_saw",
     "it draws the clue to zoom3.lock1, which may be unread"},
    {"Tutorial1002BookSpentOnceRead", "Tut_1002.lvx", "/items/2/spent", "clue1_saw",
     "item 2 can be spent while its inner view iner1 draws the clue to zoom3.lock1"},
    // The figures that the weighed coins bring out on the scale's pan, which no other view shows.
    {"Level08ScaleHiddenOnceItsFiguresHaveShown", "Game8.lvx", "/views/zoom6/hidden", "Clue2_Saw",
     "it draws the clue to zoom7.mc7, which may be unread"},
    // The marks behind the vent, which the room draws with symbols seven points across.
    {"Level02VentHiddenOnceItsMarksHaveShown", "Game2.lvx", "/views/zoom1/hidden", "clue1_saw",
     "it draws the clue to zoom2.lock1, which may be unread"},
    {"Level02CloseUpHiddenByOrWhereAndWasMeant", "Game2.lvx", "/views/zoom2/hidden", "greensymbol1 or scissor",
     "is still to be taken in it"},
    {"Level24CloseUpHiddenByOrWhereAndWasMeant", "Game24.lvx", "/views/zoom4/hidden", "grass_taken1 or bug_taken2",
     "is still to be taken in it"},
    {"Level03RoomShutOnceALaterFlagIsSet", "Game3.lvx", "/views/main2/hidden", "key_taken1",
     "is still to be taken in it"},
    {"Level09RoomShutOnceALaterFlagIsSet", "Game9.lvx", "/views/main4/hidden", "pop_taken2",
     "is still to be taken in it"},
};

INSTANTIATE_TEST_SUITE_P(Levels, DeadEndInALevel, testing::ValuesIn(kPlantedInLevels),
                         [](const testing::TestParamInfo<PlantedInALevel>& info) { return info.param.name; });

// A close-up hidden once its clue has shown, where its room still shows the clue large enough to read: the shapes
// above the lamp in level 21, the figures on the painting in level 16 and on the cork board in the second tutorial.
TEST(DeadEndChecksInALevel, PassACloseUpHiddenWhileItsRoomStillShowsTheClue) {
  for (const auto& [name, pointer, value] : {std::tuple{"Game21.lvx", "/views/zoom11/hidden", "fullbulb_hit"},
                                             std::tuple{"Game16.lvx", "/views/zoom10/hidden", "clue3_saw"},
                                             std::tuple{"Tut_1003.lvx", "/views/zoom4/hidden", "clue1_saw"}}) {
    const LvxFilePtr file = LvxFile::load(SampleCopy::read(std::filesystem::path(QUORREL_CONTENT_DIR) / name));
    Json level = file->level();
    level[Json::json_pointer(pointer)] = value;
    EXPECT_NO_THROW(pack::checkDeadEnds(*file, level)) << name;
  }
}

}  // namespace
}  // namespace quorrel
