// The player's side of the game account and the cloud copy: the settings' four buttons, and the pop-ups and signs that
// answer them. It owns the account and the sync, and starts them at launch.
#pragma once

#include "shell/CloudSigns.h"
#include "shell/SyncPopup.h"
#include "storage/CloudSync.h"
#include "storage/GameAccount.h"
#include "ui/Panel.h"

namespace quorrel {

class CloudPanels : private CloudListener {
 public:
  CloudPanels(ShellContext& shell, Panel& settings);

  GameAccount& account() { return account_; }

 private:
  void accountChanged(bool signedIn) override;
  void signInNeeded() override { login_.show(); }
  void savingStarted() override { signs_.startIndicator(); }
  void savingEnded() override { signs_.endIndicator(); }
  void checkStarted() override { showRetrievePop(/*failed=*/false); }
  void checkEnded(bool ok) override;
  void cloudUnreachable() override;
  bool offerChoice(Occasion occasion, const CloudComparison& figures) override;

  void wireButtons();
  void showAccountButton(bool signedIn);
  void showRetrievePop(bool failed);
  void carryOut(SyncPopup::Choice choice);

  ShellContext& shell_;
  Panel& settings_;
  Panel login_;
  Panel retrieve_;
  SyncPopup choice_;
  CloudSigns signs_;
  CloudSync sync_;
  GameAccount account_;
};

}  // namespace quorrel
