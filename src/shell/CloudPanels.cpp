/*
 * Connects the settings' buttons and the login pop-up to the account and the sync, and answers
 * their callbacks with pop-ups and signs. As their listener it shows a running check, its failure,
 * or the choice between the device's and the cloud's copy; the player's choice goes back to the
 * sync through carryOut().
 */
#include "shell/CloudPanels.h"

#include "ui/ShellContext.h"

namespace quorrel {

// The sync and the account get this object as their listener, so the panels and signs that answer
// them are declared, and thus built, first.
CloudPanels::CloudPanels(ShellContext& shell, Panel& settings)
    : shell_(shell),
      settings_(settings),
      login_(shell, Layer::Popups, "LoginPopup", "loginpopup"),
      retrieve_(shell, Layer::Popups, "RetrievePopup", "RT_POP"),
      choice_(shell, [this](SyncPopup::Choice choice) { carryOut(choice); }),
      signs_(shell),
      sync_(shell.stage, *shell.platform.games, shell.record, *this),
      account_(shell.stage, shell.platform, shell.record, sync_, *this) {
  wireButtons();
  shell.screens.onEnter(Screen::GameServices, [this] { account_.CheckGameServices(); });
  shell.screens.onEnter(Screen::Catalogue, [this] { showAccountButton(account_.signedIn()); });
}

void CloudPanels::wireButtons() {
  const auto login = [this] {
    shell_.sounds.ClickSound();
    account_.signIn();
  };
  login_.onClick("loginBtn", login);
  login_.closeOn("clbtn");
  retrieve_.closeOn("btnClose");
  settings_.onClick("gamesLogin", login);
  settings_.onClick("switchAcc", [this] { account_.SwitchBetweenAccounts(); });
  settings_.onClick("LoadcloudSave", [this] { sync_.CheckSnapShots(); });
  settings_.onClick("show_lead", [this] {
    shell_.sounds.ClickSound();
    account_.showLeaderBoard();
  });
}

void CloudPanels::accountChanged(bool signedIn) {
  signs_.ShowNotiPop();
  showAccountButton(signedIn);
  if (signedIn) login_.hide();
}

void CloudPanels::showAccountButton(bool signedIn) {
  settings_["switchAcc"].setVisible(signedIn);
  settings_["gamesLogin"].setVisible(!signedIn);
}

void CloudPanels::checkEnded(bool ok) {
  if (ok) return retrieve_.hide();
  showRetrievePop(/*failed=*/true);
}

void CloudPanels::cloudUnreachable() {
  // The pop-up comes only to a player who has the settings open, and not on the level page.
  if (settings_.visible() && shell_.screens.current() != Screen::LevelPage) showRetrievePop(/*failed=*/true);
}

// A running check shows txt1 and no close button, as checkEnded() or offerChoice() takes the
// pop-up away; a failed one shows txt2 and lets the player close it.
void CloudPanels::showRetrievePop(bool failed) {
  retrieve_["txt1"].setVisible(!failed);
  retrieve_["txt2"].setVisible(failed);
  retrieve_["btnClose"].setVisible(failed);
  retrieve_["pros"].goTo(failed ? 1 : 2);
  retrieve_.show();
}

bool CloudPanels::offerChoice(Occasion occasion, const CloudComparison& figures) {
  // While a level is hosted the offer is turned down, and false tells the sync so.
  if (shell_.level) return false;
  retrieve_.hide();
  choice_.show(occasion, figures);
  return true;
}

void CloudPanels::carryOut(SyncPopup::Choice choice) {
  if (choice == SyncPopup::Choice::Device) return sync_.UpdateSavedGames();
  if (sync_.takeCloudCopy()) return signs_.ShowNotiPop();
  showRetrievePop(/*failed=*/true);
}

}  // namespace quorrel
