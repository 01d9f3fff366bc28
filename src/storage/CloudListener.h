// What the account and the cloud sync have to tell the player. They draw nothing themselves.
#pragma once

namespace quorrel {

struct CloudComparison {
  int cloudLevels = 0, cloudCoins = 0;
  int deviceLevels = 0, deviceCoins = 0;
};

class CloudListener {
 public:
  // The numbers are the faces of the sync pop-up.
  enum class Occasion { PlayerAsked = 1, CloudIsAhead = 2 };

  virtual ~CloudListener() = default;

  virtual void accountChanged(bool signedIn) = 0;
  virtual void signInNeeded() = 0;

  virtual void savingStarted() = 0;
  virtual void savingEnded() = 0;

  // The player's own check ends in a choice or in checkEnded().
  virtual void checkStarted() = 0;
  virtual void checkEnded(bool ok) = 0;
  // The snapshot could not be listed or opened, whoever asked for it.
  virtual void cloudUnreachable() = 0;
  // False if this is no moment to ask. The answer goes to CloudSync's takeCloudCopy() or UpdateSavedGames().
  virtual bool offerChoice(Occasion occasion, const CloudComparison& figures) = 0;
};

}  // namespace quorrel
