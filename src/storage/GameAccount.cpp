/*
 * Takes a launch through availability, initialisation and sign-in towards onSignedIn(), which
 * unlocks the automatic saves and may start the first check. That cloud work goes through a
 * network probe, which calls CloudSync when it reports back. isSignInFailed_ starts true and is
 * cleared only in onSignedIn(), so it blocks those saves until then.
 */
#include "storage/GameAccount.h"

namespace quorrel {
namespace {

constexpr int kSignInAgainMs = 250;

}  // namespace

GameAccount::GameAccount(Stage& stage, Platform& platform, ProgressRecord& record, CloudSync& sync,
                         CloudListener& listener)
    : stage_(stage),
      games_(*platform.games),
      record_(record),
      listener_(listener),
      leaderboard_(platform.settings.text("leaderboard_id")),
      saveProbe_(stage, *platform.network,
                 [this, &sync] {
                   // Asked when the network answers, since the player may have signed out after
                   // the probe began.
                   if (signedIn() && !isSignInFailed_) sync.AutoSave();
                 }),
      firstCheckProbe_(stage, *platform.network, [&sync] { sync.AutoCheckSnapShot(); }) {}

void GameAccount::CheckGameServices() {
  if (!servicesAvailable()) return;
  games_.initialise(lifetime_.guard([this](bool ok) {
    if (ok) onInitialised();
  }));
}

bool GameAccount::servicesAvailable() {
  if (!games_.supported()) return false;
  const GameServices::Availability availability = games_.availability();
  // The dialog may mend the service, but this call still reports it as unavailable, so the caller
  // gives up for now.
  if (availability == GameServices::Availability::Resolvable) games_.showResolutionDialog();
  return availability == GameServices::Availability::Available;
}

void GameAccount::onInitialised() {
  if (record_.integer("SessionNumber") == 1) return;
  if (games_.signedIn()) return onSignedIn();
  requestSignIn();
}

void GameAccount::signIn() {
  if (servicesAvailable()) requestSignIn();
}

void GameAccount::requestSignIn() {
  games_.signIn(lifetime_.guard([this](bool ok) {
    if (ok) return onSignedIn();
    isSignInFailed_ = true;
  }));
}

void GameAccount::onSignedIn() {
  isSignInFailed_ = false;
  isConnectedToGames_ = true;
  listener_.accountChanged(true);
  // CloudCheck1: this install has started its one first check.
  if (record_.flag("CloudCheck1")) return;
  // Stored before the check starts, so even a check that fails or is cut off is not repeated at
  // the next launch.
  record_.setFlag("CloudCheck1", true);
  record_.MainStorage();
  firstCheckProbe_.start();
}

void GameAccount::SwitchBetweenAccounts() {
  if (!signedIn()) return listener_.signInNeeded();
  games_.signOut(lifetime_.guard([this](bool ok) {
    if (ok) onSignedOut();
  }));
}

void GameAccount::onSignedOut() {
  // Blocks automatic saves until a sign-in succeeds again; isConnectedToGames_ stays true and
  // would not.
  isSignInFailed_ = true;
  listener_.accountChanged(false);
  stage_.after(kSignInAgainMs, lifetime_, [this] { signIn(); });
}

void GameAccount::CheckNetBeforeSave() {
  if (isConnectedToGames_) saveProbe_.start();
}

void GameAccount::submitScore() {
  if (signedIn() && games_.leaderboardsSupported()) {
    games_.submitScore(leaderboard_, record_.integer("levels_completed_totally"));
  }
}

void GameAccount::showLeaderBoard() {
  if (!signedIn()) return listener_.signInNeeded();
  games_.showLeaderboard(leaderboard_);
}

}  // namespace quorrel
