/*
 * Checks how the main record is read, defaulted, changed, replaced and written, and at the end how
 * the event files are completed. Most tests plant a text as the main file, launch, and read
 * through the typed getters. Setters change the record in memory until MainStorage writes it, so a
 * second launch shows what was really kept. A record counts only if it has tcoin, and several
 * tests turn on that rule.
 */
#include <gmock/gmock.h>

#include "SavedFiles.h"
#include "platform/desktop/Folder.h"
#include "storage/EventFiles.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

using testing::ElementsAre;
using ProgressRecordTest = SavedFiles;

TEST_F(ProgressRecordTest, ANewInstallReadsItsDefaultsWithoutStoringThem) {
  launch();
  EXPECT_EQ(storage.read(kMainFile), "");
  EXPECT_EQ(record->integer("tcoin"), 50);
  EXPECT_EQ(record->lastEntryLevel(), 1002);
  EXPECT_EQ(record->text("languge"), "english");
  EXPECT_TRUE(record->flag("Bgsoundoff"));
  // Defaults are answered on reading and do not become part of the record.
  EXPECT_EQ(record->toJson(), R"({"data": {}})"_json);
}

TEST_F(ProgressRecordTest, NothingIsWrittenOverAFileThatHasNotBeenRead) {
  storage.write(kMainFile, R"({"tcoin":7})");
  // This record was never loaded, so it does not know the 7 coins and must not write.
  ProgressRecord(storage).MainStorage();
  EXPECT_EQ(stored()["tcoin"], 7);
}

TEST(ProgressRecord, IsWrittenOnlyWhenItHasChanged) {
  // Counts the writes and passes them on, so the files are still really written.
  struct Counted : Folder {
    using Folder::Folder;
    bool write(const std::string& name, std::string_view bytes) override {
      ++writes;
      return Folder::write(name, bytes);
    }
    int writes = 0;
  };
  const ScratchFolder folder;
  Counted storage(folder.path());
  ProgressRecord record(storage);
  record.load();
  // Loading may write too, so the later counts start from here.
  const int loading = storage.writes;
  // 50 is what an absent tcoin reads as, but storing it is still a change and is written once.
  // Setting 50 again changes nothing, and 49 does.
  record.setInteger("tcoin", 50);
  record.MainStorage();
  record.MainStorage();
  EXPECT_EQ(storage.writes, loading + 1);
  record.setInteger("tcoin", 50);
  record.MainStorage();
  EXPECT_EQ(storage.writes, loading + 1);
  record.setInteger("tcoin", 49);
  record.MainStorage();
  EXPECT_EQ(storage.writes, loading + 2);
  EXPECT_EQ(parseJson(storage.read("Brelloc_08.conf").value_or(""))["tcoin"], 49);
}

TEST_F(ProgressRecordTest, AnEmptyPurseCountsAndUnknownKeysSurvive) {
  launchFrom(R"({"tcoin": 0, "later": {"a": [1.5, "b"]}})");
  // 0 coins are still a record that counts; what matters is that the key is there.
  EXPECT_EQ(record->integer("tcoin"), 0);
  // A new install reads this flag as true, but a record that counts and lacks it gives false.
  // MoreState keeps its default of 1 in such a record.
  EXPECT_FALSE(record->flag("Bgsoundoff"));
  EXPECT_EQ(record->integer("MoreState"), 1);
  record->MainStorage();
  EXPECT_EQ(stored()["later"], R"({"a": [1.5, "b"]})"_json);
}

TEST_F(ProgressRecordTest, ARecordWithoutCoinsIsNotAppliedUntilItHasThem) {
  launchFrom(R"({"languge": "french"})");
  // The launch leaves the main file empty, but the record holds on to the keys it did not apply.
  // Once coins are set, they are written together, and the next launch reads french.
  EXPECT_EQ(storage.read(kMainFile), "");
  EXPECT_EQ(record->text("languge"), "english");
  record->setInteger("tcoin", 50);
  record->MainStorage();
  launch();
  EXPECT_EQ(record->text("languge"), "french");
}

TEST_F(ProgressRecordTest, AFileThatCannotBeUnderstoodIsKeptAside) {
  // A text that breaks off, valid JSON that is no object, and bytes that are not text at all.
  for (const std::string rubbish : {R"({"tcoin": 9)", "[1, 2]", "\xff\xfe"}) {
    launchFrom(rubbish);
    EXPECT_EQ(record->integer("tcoin"), 50);
    EXPECT_EQ(storage.read(kMainFile), "");
    EXPECT_EQ(storage.read("Brelloc_08.conf.damaged"), rubbish);
    // Removed so that the next round cannot pass on the copy left by this one.
    storage.remove("Brelloc_08.conf.damaged");
  }
}

TEST_F(ProgressRecordTest, ValuesOfTheWrongShapeReadAsAbsentAndCanBeWrittenOver) {
  launchFrom(R"({"tcoin": 12.9, "languge": 4, "MoreState": "2", "ad_remove": 1, "completed": [], "starRating": 1e300,
                 "LastEntryLevel": 700, "SpentCount": ["", 5], "arrPuzzleEnabled": ["", 3], "DeleteCheckArray": {}})");
  // A fraction is cut off, so 12.9 gives 12, but the string "2" is not taken for a number, nor 1
  // for a flag. 1e300 fits no integer and must still come out positive. 700 is no level to enter,
  // and a cell beyond the end of its list reads as 0.
  EXPECT_EQ(record->integer("tcoin"), 12);
  EXPECT_EQ(record->text("languge"), "english");
  EXPECT_EQ(record->integer("MoreState"), 1);
  EXPECT_FALSE(record->flag("ad_remove"));
  EXPECT_GT(record->integer("starRating"), 0);
  EXPECT_EQ(record->lastEntryLevel(), 1002);
  EXPECT_EQ(record->cell("SpentCount", 1), 5);
  EXPECT_EQ(record->cell("SpentCount", 2), 0);
  EXPECT_EQ(record->cell("arrPuzzleEnabled", 1, 2), 0);
  EXPECT_FALSE(record->completed(3));

  // Cell 1 holds the number 3, which gives way to a row. Row 20 lies beyond the end, so the list
  // has to grow to reach it.
  record->setCell("arrPuzzleEnabled", 1, 2, 1);
  record->setCell("arrPuzzleEnabled", 20, 1, 20);
  record->append("DeleteCheckArray", 30);
  // The list under "completed" becomes an object, in which level 1003 has the key Tut_1003.
  record->markCompleted(1003);
  record->MainStorage();
  launch();
  EXPECT_EQ(record->cell("arrPuzzleEnabled", 1, 2), 1);
  EXPECT_EQ(record->cell("arrPuzzleEnabled", 20, 1), 20);
  EXPECT_THAT(record->integers("DeleteCheckArray"), ElementsAre(30));
  EXPECT_EQ(stored()["completed"], R"({"Tut_1003": true})"_json);
}

TEST_F(ProgressRecordTest, TheKeysOfOlderRecordsBecomeLists) {
  // Only what that form wrote counts: a level of the game, without a leading zero, and not null.
  launchFrom(R"({"tcoin": 1, "isWaitingTimeRemove_level_12": true, "isWaitingTimeRemove_level_5": true,
                 "isWaitingTimeRemove_level_07": true, "isWaitingTimeRemove_level_502": true,
                 "isWaitingTimeRemove_level_0": true, "isWaitingTimeRemove_level_8": null,
                 "isWaitingTimeRemove_level_9x": true, "isWaitingTimeRemove_level_": true,
                 "isWalkthroughEnabled_level_id_3": true, "arrRewInstEnabled501": true})");
  // The old keys become two kinds of list. This one packs the levels in rising order behind a
  // leading 0, while the other two put each level at the index of its own number, so 3 comes after
  // three zeros.
  EXPECT_THAT(record->integers("isWaitingTimeArr"), ElementsAre(0, 5, 12));
  EXPECT_THAT(record->integers("arrWalkthroughEnabled"), ElementsAre(0, 0, 0, 3));
  EXPECT_EQ(record->cell("arrRewInstEnabled", 501), 501);
}

TEST_F(ProgressRecordTest, AReplacementLeavesWhatItLacksButTheSwitches) {
  launchFrom(R"({"tcoin": 5, "consent_showed": true, "dontshow_hintvar": true, "DeleteCheckArray": [30]})");
  // Without tcoin the replacement is refused as a whole, so the 9 levels do not arrive.
  record->replace(R"({"levels_completed_totally": 9})"_json);
  EXPECT_EQ(record->integer("levels_completed_totally"), 0);

  record->replace(R"({"tcoin": 80})"_json);
  EXPECT_EQ(record->integer("tcoin"), 80);
  EXPECT_TRUE(record->flag("consent_showed"));
  // This switch goes off because the replacement lacks it, whereas consent_showed and the list
  // stay as they were.
  EXPECT_FALSE(record->flag("dontshow_hintvar"));
  record->append("DeleteCheckArray", 31);
  EXPECT_THAT(record->integers("DeleteCheckArray"), ElementsAre(30, 31));
}

TEST_F(ProgressRecordTest, TheEventFilesKeepWhatTheyHold) {
  // A file that cannot be read starts afresh. Otherwise EventCoins is added only where it is
  // missing, so the 7 is not reset.
  const std::pair<const char*, const char*> cases[] = {
      {"", R"({"EventCoins": 0})"},
      {"rubbish", R"({"EventCoins": 0})"},
      {R"({"a": 1})", R"({"a": 1, "EventCoins": 0})"},
      {R"({"a": 1, "EventCoins": 7})", R"({"a": 1, "EventCoins": 7})"},
  };
  // The second event file must be left alone whatever it contains.
  storage.write("EventProgressTamsel.conf", "anything");
  for (const auto& [before, after] : cases) {
    storage.write("Events_MainTamsel.conf", before);
    keepEventFiles(storage);
    EXPECT_EQ(stored("Events_MainTamsel.conf"), parseJson(after));
  }
  EXPECT_EQ(storage.read("EventProgressTamsel.conf"), "anything");
}

}  // namespace
}  // namespace quorrel
