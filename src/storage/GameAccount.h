// Signs the player in to the game service, posts the score, and starts the automatic cloud work when online.
#pragma once

#include "display/Stage.h"
#include "platform/Platform.h"
#include "storage/CloudListener.h"
#include "storage/CloudSync.h"
#include "storage/OnlineProbe.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

class GameAccount {
 public:
  GameAccount(Stage& stage, Platform& platform, ProgressRecord& record, CloudSync& sync, CloudListener& listener);

  // Once a launch. From the second launch on it signs in by itself.
  void CheckGameServices();
  bool signedIn() const { return games_.supported() && games_.signedIn(); }
  void signIn();
  // Signs out and in again, which is when the platform offers another account.
  void SwitchBetweenAccounts();

  // An automatic save, if the player has signed in and the network answers.
  void CheckNetBeforeSave();
  void submitScore();
  void showLeaderBoard();

 private:
  bool servicesAvailable();
  void onInitialised();
  void requestSignIn();
  void onSignedIn();
  void onSignedOut();

  Stage& stage_;
  GameServices& games_;
  ProgressRecord& record_;
  CloudListener& listener_;
  std::string leaderboard_;
  OnlineProbe saveProbe_;
  OnlineProbe firstCheckProbe_;
  bool isSignInFailed_ = true;
  bool isConnectedToGames_ = false;  // has signed in at some time of this run
  Lifetime lifetime_;
};

}  // namespace quorrel
