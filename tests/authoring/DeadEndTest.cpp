#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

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
    {"ACloseUpHiddenByOrWhereAndWasMeant",
     {{"    hidden: key_taken1\n", "    hidden: key_taken1 or puzzlesolved1\n"}},
     "while item 2 (\"key_taken1\") is still to be taken in it",
     "hidden: key_taken1 or"},
    {"AViewHiddenOnceItsClueHasShown",
     {{"    steps: set clue1_saw\n", "    hidden: clue1_saw\n    steps: set clue1_saw\n"}},
     "its clue to zoom2.lock may be unread and that lock unsolved",
     "hidden: clue1_saw"},
    {"AHintIntoACloseUpWhoseWorkIsDone",
     {{"    hints: [scan]\n", "    hints: [goto zoom3 id 6, scan]\n"}},
     "leads into zoom3 even once its work is done (key_hit1)",
     "hints: [goto zoom3"},
};

INSTANTIATE_TEST_SUITE_P(Sample, DeadEndInTheSample, testing::ValuesIn(kPlanted),
                         [](const testing::TestParamInfo<Planted>& info) { return info.param.name; });

class DeadEndChecks : public testing::Test, public SampleCopy {};

// Each of the rules above in the form that leaves no one stuck.
TEST_F(DeadEndChecks, PassTheSoundFormsOfTheSameRules) {
  change(
      {{"on: door, sets: key_hit1, if: door at a1}", "on: door, sets: key_hit1, if: door at a1, then: [say unread]}"},
       {"    hidden: key_taken1\n", "    hidden: key_taken1 and puzzlesolved1\n"},
       {"    steps: set clue1_saw\n", "    hidden: puzzlesolved1\n    steps: set clue1_saw\n"},
       {"    hints: [scan]\n", "    hints: [if not key_hit1: goto zoom3 id 6, scan]\n"}});
  EXPECT_NO_THROW(pack());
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
     "its clue to zoom20.lock may be unread"},
    {"Level06CloseUpOfAClueHiddenByAnEarlierFlag", "Game6.lvx", "/views/zoom26/hidden", "axe",
     "its clue to zoom29.lock29 may be unread"},
    {"Tutorial1002BookHiddenOnceItsClueHasShown", "Tut_1002.lvx", "/views/iner1/hidden", "clue1_saw",
     "its clue to zoom3.lock1 may be unread"},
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

}  // namespace
}  // namespace quorrel
