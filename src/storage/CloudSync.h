// Keeps a copy of the ProgressRecord in the cloud. One chain at a time lists the snapshot, opens or creates it,
// compares the counts of completed levels, and then uploads, restores or asks. A request that meets a running chain is
// dropped.
#pragma once

#include <optional>
#include <vector>

#include "display/Stage.h"
#include "platform/GameServices.h"
#include "storage/CloudListener.h"
#include "storage/CloudRecord.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

class CloudSync {
 public:
  CloudSync(Stage& stage, GameServices& games, ProgressRecord& record, CloudListener& listener)
      : stage_(stage), games_(games), record_(record), listener_(listener) {}

  // An install's first check: the copy with more levels wins, without a question.
  void AutoCheckSnapShot();
  // Uploads, unless the cloud is ahead.
  void AutoSave();
  // The player's check, which always ends in a choice if the cloud can be read.
  void CheckSnapShots();

  // The two answers to a choice. Taking fails if no record has been read from the cloud.
  void UpdateSavedGames();
  bool takeCloudCopy();

 private:
  enum class Phase { Idle, Loading, Saving };
  enum class Purpose { FirstCheck, AutoSave, PlayersCheck, Upload };

  bool begin(Purpose purpose);
  // Wraps the handler of the chain's next answer, and limits the wait for it.
  template <typename Answer>
  std::function<void(Answer)> awaiting(void (CloudSync::*handler)(Answer));
  void onListed(std::optional<std::vector<Snapshot>> snapshots);
  void onOpened(std::optional<Snapshot> snapshot);
  void onCreated(std::optional<Snapshot> snapshot);
  void onFirstSaved(SaveResult result);
  void decide();
  void offerChoice(CloudListener::Occasion occasion);
  void upload();
  void save(void (CloudSync::*handler)(SaveResult));
  void onSaved(SaveResult result);
  void onResolved(std::optional<Snapshot> snapshot);
  void failToRead();
  // Every way out of the chain.
  void end();

  Stage& stage_;
  GameServices& games_;
  ProgressRecord& record_;
  CloudListener& listener_;

  Phase phase_ = Phase::Idle;
  Purpose purpose_ = Purpose::Upload;
  bool choiceOffered_ = false;  // since the player's last check
  std::optional<Snapshot> savedGame_;
  std::optional<CloudRecord> cloudRecord_;
  Lifetime step_;
};

}  // namespace quorrel
