/*
 * Checks how the progress within levels is divided among band files by level number, and how those
 * files and the main record are brought together at launch. Tests store a level through play,
 * sometimes change the shared object afterwards, and launch again to see which copy won. They also
 * cover a replaced record and a band file that cannot be read.
 */
#include "SavedFiles.h"
#include "storage/LevelNumber.h"

namespace quorrel {
namespace {

struct LevelBandsTest : SavedFiles {
  // Returns the very object that the bands hold, so a test can go on changing it as a running
  // level does.
  LevelSaveRecord play(int level, int seconds) {
    const auto saved = std::make_shared<Json>(Json{{"timeCount", seconds}});
    record->append("isWaitingTimeArr", level);
    bands->storeData1(level, saved);
    return saved;
  }

  // A level without a stored time reads as 0, which no test here stores.
  int secondsIn(int level) { return bands->slot(level)->value("timeCount", 0); }
};

TEST_F(LevelBandsTest, ALevelGoesIntoTheFileOfItsBandAndIntoTheRecord) {
  const struct {
    int level;
    const char *file, *key;
  } cases[] = {{1, "File1to50.conf", "Object1to50"},
               {51, "File51to100.conf", "Object51to100"},
               {400, "File351to400.conf", "Object351to400"},
               {501, "File451to501.conf", "Object451to501"},
               {1004, "FileT1to3.conf", "Object_T1to3"}};
  launchFrom(R"({"tcoin": 1})");
  for (const auto& [level, file, key] : cases) {
    EXPECT_EQ(storage.read(file), "");
    // Storing nothing must not create a band.
    bands->storeData1(level, nullptr);
    EXPECT_EQ(storage.read(file), "");
    play(level, 8);
    EXPECT_EQ(stored(file)[levelKey(level)]["timeCount"], 8) << file;
    EXPECT_EQ(stored()[key], stored(file));
  }
}

TEST_F(LevelBandsTest, ProgressInMemoryRidesWithTheRecordAndWinsAtLaunch) {
  launchFrom(R"({"tcoin": 1})");
  const LevelSaveRecord saved = play(7, 8);
  EXPECT_EQ(bands->slot(7), saved);
  (*saved)["timeCount"] = 90;
  // The 90 was never passed to storeData1, so it can reach the disk only by way of the record.
  record->MainStorage();
  launch();
  EXPECT_EQ(secondsIn(7), 90);
}

TEST_F(LevelBandsTest, AnOlderCopyInTheMainFileCannotUndoAStore) {
  launchFrom(R"({"tcoin": 1, "completed": {"Game7": true}, "Object1to50": {"Game7": {"timeCount": 3}}})");
  play(7, 60);
  launch();
  EXPECT_EQ(secondsIn(7), 60);
}

TEST_F(LevelBandsTest, ACompletedLevelDoesNotPutItsBandIntoTheRecord) {
  launchFrom(R"({"tcoin": 1, "completed": {"Game7": true}})");
  play(7, 60);
  EXPECT_FALSE(record->toJson().contains("Object1to50"));
  launch();
  EXPECT_EQ(secondsIn(7), 60);
}

// A band that the new record lacks stays the very one that its running level writes into.
TEST_F(LevelBandsTest, AReplacedRecordBringsItsBandsAndLeavesTheOthers) {
  launchFrom(R"({"tcoin": 1})");
  play(7, 8);
  const LevelSaveRecord running = play(70, 9);
  // A band in the new record replaces the old one whole: level 7 is gone, 8 arrives, and 9 reads
  // as empty because its value is no object.
  record->replace(R"({"tcoin": 2, "Object1to50": {"Game8": {"timeCount": 5}, "Game9": "rubbish"}})"_json);
  EXPECT_EQ(bands->slot(70), running);
  (*running)["timeCount"] = 12;
  record->MainStorage();
  launch();
  EXPECT_EQ(secondsIn(7), 0);
  EXPECT_EQ(secondsIn(8), 5);
  EXPECT_EQ(secondsIn(9), 0);
  EXPECT_EQ(secondsIn(70), 12);
}

TEST_F(LevelBandsTest, ADamagedBandIsKeptAside) {
  storage.write("File1to50.conf", R"({"Game7": {"tim)");
  launch();
  // This store writes the band file anew, and the unreadable text must survive it under the other
  // name.
  play(8, 1);
  EXPECT_EQ(storage.read("File1to50.conf.damaged"), R"({"Game7": {"tim)");
}

}  // namespace
}  // namespace quorrel
