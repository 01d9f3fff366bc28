/*
 * Runs a chain of asynchronous calls to the game service, where each answer starts the next step
 * and phase_ keeps a second chain out. purpose_ tells who asked and steers decide() and end(); it
 * turns to Upload once a player's check has had its answer. The snapshot and the record that were
 * read outlive the chain, because the player's choice comes later and is carried out with them.
 * Each step must lead to another step or to end(), or phase_ would stay busy.
 */
#include "storage/CloudSync.h"

#include <nlohmann/json.hpp>

namespace quorrel {
namespace {

constexpr const char* kSnapshotName = "QuorrelSaveFile";
constexpr const char* kDescription = "SavedGameQuorrelEscape";
constexpr int kSecondSaveMs = 250;
// A service that never answers counts as one that failed, or the waiting pop-up could not be left.
constexpr int kPatienceMs = 15000;

}  // namespace

void CloudSync::AutoCheckSnapShot() {
  begin(Purpose::FirstCheck);
}

void CloudSync::AutoSave() {
  if (begin(Purpose::AutoSave)) listener_.savingStarted();
}

void CloudSync::CheckSnapShots() {
  // The player's own check may ask again, even if an automatic one has already asked.
  choiceOffered_ = false;
  if (!games_.supported()) return;
  if (!games_.signedIn()) return listener_.signInNeeded();
  listener_.checkStarted();
  // A chain that is still reading is taken over by changing its purpose; one that is already
  // saving cannot be, so the check fails.
  if (phase_ == Phase::Loading) {
    purpose_ = Purpose::PlayersCheck;
  } else if (!begin(Purpose::PlayersCheck)) {
    listener_.checkEnded(false);
  }
}

void CloudSync::UpdateSavedGames() {
  // upload() dereferences savedGame_, so a snapshot must have been opened or created before.
  if (phase_ != Phase::Saving && savedGame_) upload();
}

bool CloudSync::takeCloudCopy() {
  if (!cloudRecord_) return false;
  cloudRecord_->restoreInto(record_);
  return true;
}

template <typename Answer>
std::function<void(Answer)> CloudSync::awaiting(void (CloudSync::*handler)(Answer)) {
  // Renewing retires the previous step's callback and timer. On a timeout the handler gets an
  // empty answer, which counts as a failure: an empty SaveResult passes through onSaved() and
  // onResolved() to end().
  step_.renew();
  stage_.after(kPatienceMs, step_, [this, handler] { (this->*handler)({}); });
  return step_.guard([this, handler](Answer answer) { (this->*handler)(std::move(answer)); });
}

bool CloudSync::begin(Purpose purpose) {
  if (phase_ != Phase::Idle || !games_.savedGamesSupported()) return false;
  phase_ = Phase::Loading;
  purpose_ = purpose;
  games_.list(awaiting(&CloudSync::onListed));
  return true;
}

void CloudSync::onListed(std::optional<std::vector<Snapshot>> snapshots) {
  if (!snapshots) return failToRead();
  if (snapshots->empty()) return games_.create(kSnapshotName, awaiting(&CloudSync::onCreated));
  games_.open(snapshots->front().name, awaiting(&CloudSync::onOpened));
}

void CloudSync::onOpened(std::optional<Snapshot> snapshot) {
  if (!snapshot) return failToRead();
  std::optional<CloudRecord> read = CloudRecord::parse(snapshot->data);
  if (!read) {
    // Nothing may be written over a copy that could not be taken.
    savedGame_.reset();
    cloudRecord_.reset();
    return end();
  }
  savedGame_ = std::move(snapshot);
  cloudRecord_ = std::move(read);
  decide();
}

void CloudSync::decide() {
  // On a tie the device's copy is uploaded: 12 levels on both sides is not ahead, 13 in the cloud
  // against 12 here is.
  const bool cloudIsAhead = cloudRecord_->levels() > record_.integer("levels_completed_totally");
  if (purpose_ == Purpose::PlayersCheck) {
    offerChoice(CloudListener::Occasion::PlayerAsked);
  } else if (!cloudIsAhead) {
    return upload();
  } else if (purpose_ == Purpose::FirstCheck) {
    takeCloudCopy();
  } else {
    offerChoice(CloudListener::Occasion::CloudIsAhead);
  }
  end();
}

void CloudSync::offerChoice(CloudListener::Occasion occasion) {
  if (choiceOffered_) return;
  choiceOffered_ =
      listener_.offerChoice(occasion, {cloudRecord_->levels(), cloudRecord_->coins(),
                                       record_.integer("levels_completed_totally"), record_.integer("tcoin")});
  // Otherwise end() would report a failed check to a player who is looking at the choice.
  if (choiceOffered_) purpose_ = Purpose::Upload;
}

void CloudSync::onCreated(std::optional<Snapshot> snapshot) {
  if (!snapshot) return end();
  savedGame_ = std::move(snapshot);
  save(&CloudSync::onFirstSaved);
}

// A new snapshot gets its description with a second save.
void CloudSync::onFirstSaved(SaveResult result) {
  if (!result.saved) return onSaved(std::move(result));
  savedGame_ = std::move(result.saved);
  // A new snapshot leaves nothing to choose from, so the player's check succeeds here, once.
  // phase_ stays Saving through the pause that follows, which keeps other chains out.
  if (std::exchange(purpose_, Purpose::Upload) == Purpose::PlayersCheck) listener_.checkEnded(true);
  step_.renew();
  stage_.after(kSecondSaveMs, step_, [this] { upload(); });
}

void CloudSync::upload() {
  purpose_ = Purpose::Upload;
  listener_.savingStarted();
  savedGame_->description = kDescription;
  save(&CloudSync::onSaved);
}

void CloudSync::save(void (CloudSync::*handler)(SaveResult)) {
  phase_ = Phase::Saving;
  savedGame_->data = jsonText(record_.toJson());
  games_.save(*savedGame_, awaiting(handler));
}

void CloudSync::onSaved(SaveResult result) {
  if (!result.conflict) return onResolved(std::move(result.saved));
  const auto& [id, first, second] = *result.conflict;
  // Of two conflicting copies the one modified later wins, and the second if the times are equal.
  games_.resolve(id, first.modified > second.modified ? first : second, awaiting(&CloudSync::onResolved));
}

void CloudSync::onResolved(std::optional<Snapshot> snapshot) {
  if (snapshot) savedGame_ = std::move(snapshot);
  end();
}

void CloudSync::failToRead() {
  end();
  listener_.cloudUnreachable();
}

void CloudSync::end() {
  step_.renew();
  phase_ = Phase::Idle;
  listener_.savingEnded();
  // A check that got as far as a choice or a new snapshot has had its ending.
  if (purpose_ == Purpose::PlayersCheck) listener_.checkEnded(false);
}

}  // namespace quorrel
