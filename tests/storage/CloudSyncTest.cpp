/*
 * Plays one or more installs against a shared cloud folder and checks which copy of the progress
 * survives and what the player is told. An Install joins a simulated device, its record, CloudSync
 * and GameAccount, and is itself their listener. A test makes a request, lets simulated time run
 * with pass, and compares the list of callbacks that this returns. Network and game service faults
 * are scripted by operation name. The phone starts with 12 levels and 120 coins, and the cloud
 * with no saved game.
 */
#include "storage/CloudSync.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/Folder.h"
#include "platform/local/CloudFolder.h"
#include "storage/GameAccount.h"
#include "support/TestDevice.h"

namespace quorrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLevels = "levels_completed_totally";

// Installs given the same folder see each other's saves.
Settings sharing(const ScratchFolder& cloud) {
  Settings settings;
  settings.set("cloud_folder", cloud.path());
  return settings;
}

// One device, and what its player would have been told.
struct Install : CloudListener {
  Install(const ScratchFolder& cloud, int levels) : device(sharing(cloud)) {
    record.load();
    // Coins follow the levels, 12 giving 120, so a coin count shows whose record was taken.
    record.setInteger("tcoin", levels * 10);
    record.setInteger(kLevels, levels);
  }

  void accountChanged(bool signedIn) override { told.push_back(signedIn ? "in" : "out"); }
  void signInNeeded() override { told.push_back("sign in"); }
  void savingStarted() override { saving = true; }
  void savingEnded() override { saving = false; }
  void checkStarted() override {}
  void checkEnded(bool ok) override { told.push_back(ok ? "done" : "failed"); }
  void cloudUnreachable() override {}
  // Returning false says that the choice could not be put to the player, as happens within a
  // level. The figures are told as cloud/device, so "ahead 14/12" means that the cloud has 14
  // levels.
  bool offerChoice(Occasion occasion, const CloudComparison& figures) override {
    const std::string why = occasion == Occasion::PlayerAsked ? "asked " : "ahead ";
    if (!inLevel)
      told.push_back(why + std::to_string(figures.cloudLevels) + "/" + std::to_string(figures.deviceLevels));
    return !inLevel;
  }

  void script(const std::string& key, const char* line) { device.platform.settings.set("script." + key, line); }

  // What was told meanwhile.
  std::vector<std::string> pass(int milliseconds = 1000) {
    for (device.pass(); milliseconds > 0; milliseconds -= 50) {
      device.pass(50);
      stage.advanceTo(device.platform.events.now());
    }
    return std::exchange(told, {});
  }

  // What was told during the sign-in is dropped, so that later lists start empty.
  void signIn() {
    account.signIn();
    pass();
  }

  std::vector<std::string> autoSave(int milliseconds = 1000) {
    account.CheckNetBeforeSave();
    return pass(milliseconds);
  }

  std::vector<std::string> check(int milliseconds = 1000) {
    sync.CheckSnapShots();
    return pass(milliseconds);
  }

  // Reads the file and not the record in memory, to show what has really been stored.
  Json stored() const { return parseJson(*device.platform.storage->read("Brelloc_08.conf")); }

  // The order of the members matters: each one is built from references to those above it.
  TestDevice device;
  Stage stage;
  ProgressRecord record{*device.platform.storage};
  CloudSync sync{stage, *device.platform.games, record, *this};
  GameAccount account{stage, device.platform, record, sync, *this};
  std::vector<std::string> told;
  bool saving = false;
  bool inLevel = false;
};

class Cloud : public testing::Test {
 protected:
  Snapshot snapshot() const { return server_.find("Player", "QuorrelSaveFile").value_or(Snapshot{.data = "{}"}); }
  // -1 stands for no saved game or no count, and is below any number of levels a test uses.
  int levelsInCloud() const { return parseJson(snapshot().data).value(kLevels, -1); }
  void putInCloud(const char* text, std::int64_t modified = 0) {
    server_.put("Player", {"QuorrelSaveFile", "", text, modified});
  }

  ScratchFolder folder_;
  CloudFolder server_{std::make_unique<Folder>(folder_.path())};
  Install phone_{folder_, 12};
};

TEST_F(Cloud, ProgressArrivesOnASecondInstallButItsOwnFileVersionsStay) {
  // The 7 marks values that belong to the phone. The tablet must keep its own 2 for L30 and gain
  // neither of the other keys.
  for (const char* key : {"L30", "L501", "FullPromotion"}) phone_.record.setInteger(key, 7);
  phone_.signIn();
  EXPECT_EQ(snapshot().description, "SavedGameQuorrelEscape");
  EXPECT_FALSE(phone_.saving);

  Install tablet(folder_, 3);
  tablet.record.setInteger("L30", 2);
  tablet.signIn();
  const Json stored = tablet.stored();
  EXPECT_EQ(stored[kLevels], 12);
  EXPECT_EQ(stored["tcoin"], 120);
  EXPECT_EQ(stored["L30"], 2);
  EXPECT_FALSE(stored.contains("L501") || stored.contains("FullPromotion"));
}

TEST_F(Cloud, SignsInByItselfOnlyFromTheSecondLaunchAndChecksOnlyOnce) {
  // On the first launch nothing happens by itself, and a check by the player can only ask for the
  // sign-in.
  phone_.account.CheckGameServices();
  EXPECT_THAT(phone_.pass(), IsEmpty());
  EXPECT_THAT(phone_.check(), ElementsAre("sign in"));

  phone_.record.setInteger("SessionNumber", 2);
  phone_.account.CheckGameServices();
  EXPECT_THAT(phone_.pass(), ElementsAre("in"));
  EXPECT_EQ(phone_.stored()["CloudCheck1"], true);

  // These 99 levels would replace the phone's 12 if signing in again repeated the first check.
  // CloudCheck1, stored above, prevents that.
  putInCloud(R"({"tcoin": 1, "levels_completed_totally": 99})");
  phone_.account.SwitchBetweenAccounts();
  EXPECT_THAT(phone_.pass(), ElementsAre("out", "in"));
  EXPECT_EQ(phone_.record.integer(kLevels), 12);
}

TEST_F(Cloud, AnAutomaticSaveNeverOverwritesACloudThatIsAheadAndAsksOnce) {
  phone_.signIn();
  putInCloud(R"({"tcoin": 1, "levels_completed_totally": 14})");
  // An offer that could not be shown within the level does not count as made, so the next
  // automatic save makes it. After that automatic saves stay silent, while the player's own check
  // still asks.
  phone_.inLevel = true;
  EXPECT_THAT(phone_.autoSave(), IsEmpty());
  phone_.inLevel = false;
  EXPECT_THAT(phone_.autoSave(), ElementsAre("ahead 14/12"));
  EXPECT_THAT(phone_.autoSave(), IsEmpty());
  EXPECT_THAT(phone_.check(), ElementsAre("asked 14/12"));
  EXPECT_EQ(levelsInCloud(), 14);

  // This is the player's decision to save, so the 12 levels replace the cloud's 14.
  phone_.sync.UpdateSavedGames();
  phone_.pass();
  EXPECT_EQ(levelsInCloud(), 12);
}

TEST_F(Cloud, AConflictKeepsTheNewerCopy) {
  phone_.signIn();
  const std::int64_t now = phone_.device.platform.application->calendar().epochMs;
  for (const auto& [theirTime, kept] : {std::pair{now - 3'600'000, 12}, {now + 3'600'000, 5}}) {
    // The check reads the cloud first. The copy put there afterwards is one that the phone has not
    // seen, so its save runs into a conflict. A copy an hour older loses to the phone's 12 levels;
    // one an hour newer stays with its 5.
    phone_.check();
    putInCloud(R"({"tcoin": 1, "levels_completed_totally": 5})", theirTime);
    phone_.sync.UpdateSavedGames();
    phone_.pass();
    EXPECT_EQ(levelsInCloud(), kept);
    EXPECT_FALSE(phone_.saving);
  }
}

TEST_F(Cloud, ARecordWithoutACountHasNoLevels) {
  putInCloud(R"({"tcoin": 1, "levels_completed_totally": 14})");
  // With the first check marked as done, the sign-in does not take the cloud's 14 levels, and the
  // phone keeps its 12 for the comparison.
  phone_.record.setFlag("CloudCheck1", true);
  phone_.signIn();
  EXPECT_THAT(phone_.check(), ElementsAre("asked 14/12"));
  putInCloud(R"({"tcoin": 1})");
  EXPECT_THAT(phone_.check(), ElementsAre("asked 0/12"));
}

// Neither a record without coins, which would not count at the next launch, nor one that cannot be read.
TEST_F(Cloud, ACopyThatCannotBeTakenIsNeverWrittenOver) {
  for (const char* refused : {R"({"levels_completed_totally": 99, "completed": {"Game1": true}})", "[not an object"}) {
    SCOPED_TRACE(refused);
    putInCloud(refused);
    // Each refused copy meets a fresh install, whose first sign-in would otherwise take it.
    Install tablet(folder_, 3);
    tablet.signIn();
    EXPECT_EQ(tablet.record.integer(kLevels), 3);
    EXPECT_THAT(tablet.check(), ElementsAre("failed"));
    // Taking the copy, saving on request and saving automatically are tried in turn, and the cloud
    // must still hold the same bytes.
    EXPECT_FALSE(tablet.sync.takeCloudCopy());
    tablet.sync.UpdateSavedGames();
    tablet.autoSave();
    EXPECT_EQ(snapshot().data, refused);
  }
}

TEST_F(Cloud, WhatTheCloudsCopyLacksIsKeptAcrossARestart) {
  const Json kept = {{"Rate_Now", true},
                     {"consent_showed", true},
                     {"_LevelBonusClaimedlvl", {4, 9}},
                     {"arrPuzzleEnabled", {Json::array(), {"", 1, "", "", "", "", ""}}}};
  for (const auto& [key, value] : kept.items()) phone_.record.setValue(key, value);
  // This flag is the exception: a cloud copy that lacks it switches it off, while the keys in kept
  // stay.
  phone_.record.setFlag("dontshow_hintvar", true);
  phone_.record.MainStorage();
  putInCloud(R"({"tcoin": 70, "levels_completed_totally": 14})");
  phone_.signIn();
  EXPECT_EQ(phone_.record.integer(kLevels), 14);

  // A second record on the same storage stands for the restart, so it sees only what was written
  // to the file.
  ProgressRecord restarted(*phone_.device.platform.storage);
  restarted.load();
  EXPECT_EQ(restarted.integer("tcoin"), 70);
  for (const auto& [key, value] : kept.items()) EXPECT_EQ(restarted.value(key), value) << key;
  EXPECT_FALSE(restarted.flag("dontshow_hintvar"));
}

TEST_F(Cloud, AfterAnyFailureTheNextAutomaticSaveWorks) {
  phone_.signIn();
  int levels = 12;
  for (const char* operation : {"network", "games.list", "games.open", "games.create", "games.save"}) {
    for (const char* line : {"fail", "never"}) {
      SCOPED_TRACE(std::string(operation) + " " + line);
      // The saved game is made only when none exists, so it has to be removed for this operation
      // to be reached.
      if (operation == std::string("games.create")) server_.remove("Player", "QuorrelSaveFile");
      // A new count each time tells whether this very save arrived. During the failure the cloud
      // holds a lower count, or -1 once the game was removed.
      phone_.record.setInteger(kLevels, ++levels);
      phone_.script(operation, line);
      // Twenty seconds let the sync give up on an operation that never answers.
      phone_.autoSave(20'000);
      EXPECT_LT(levelsInCloud(), levels);
      EXPECT_FALSE(phone_.saving);

      phone_.script(operation, "");
      phone_.autoSave();
      EXPECT_EQ(levelsInCloud(), levels);
    }
  }
}

TEST_F(Cloud, ThePlayersCheckAlwaysEnds) {
  phone_.record.setFlag("CloudCheck1", true);
  phone_.signIn();
  // A check that hung would leave the list empty after its 30 seconds, so "failed" proves that it
  // ended.
  const auto expectFailure = [this](const char* operation, const char* line) {
    phone_.script(operation, line);
    EXPECT_THAT(phone_.check(30'000), ElementsAre("failed")) << operation << " " << line;
    phone_.script(operation, "");
  };
  // Creating and first saving are tested while the cloud is still empty. The check that ends in
  // "done" makes the saved game that the later cases list and open.
  expectFailure("games.create", "fail");
  expectFailure("games.save", "fail");
  EXPECT_THAT(phone_.check(), ElementsAre("done"));
  expectFailure("games.list", "unsupported");
  expectFailure("games.list", "never");
  expectFailure("games.open", "late 20000");

  phone_.script("games.open", "late 2000");
  // After one second the automatic save is still waiting for the copy, which takes two. The check
  // that starts then gets its answer from the same reading.
  phone_.autoSave();
  EXPECT_THAT(phone_.check(2000), ElementsAre("asked 12/12")) << "joins an automatic save that is still reading";
  phone_.script("games.save", "late 5000");
  // Opening still takes two seconds, so after three the save is under way and has most of its five
  // seconds left.
  phone_.autoSave(3000);
  EXPECT_THAT(phone_.check(), ElementsAre("failed")) << "meets one that is writing";
}

TEST_F(Cloud, TheProbeWaitsThreeSecondsForTheNetwork) {
  phone_.signIn();
  phone_.record.setInteger(kLevels, 13);
  // 3200 and 2800 ms lie on either side of the limit of 3000.
  phone_.script("network", "late 3200");
  phone_.autoSave(5000);
  EXPECT_EQ(levelsInCloud(), 12);
  phone_.script("network", "late 2800");
  phone_.autoSave(5000);
  EXPECT_EQ(levelsInCloud(), 13);

  // Started again after two seconds, it still gives up three seconds after its first start.
  phone_.record.setInteger(kLevels, 14);
  phone_.script("network", "late 3200");
  phone_.autoSave(2000);
  // The network answers 1200 ms after this second start. Had the start renewed the limit, the save
  // would have gone through and the cloud would hold 14.
  phone_.autoSave(5000);
  EXPECT_EQ(levelsInCloud(), 13);
  phone_.script("network", "late 1000");
  phone_.autoSave(2000);
  EXPECT_EQ(levelsInCloud(), 14) << "and it can wait again once it has given up";
}

}  // namespace
}  // namespace quorrel
