/*
 * Drives the start by screens: a step acts on the entry of its screen and goes on by a timer, an
 * animation's end or a finished load. The splash leads to the timed steps, these to the panel
 * files and then the title, which picks the language screen or the catalogue. The constructor
 * registers the handlers; the steps begin when the splash screen is entered.
 */
#include "shell/Launch.h"

#include <array>

#include "shell/PushRegistration.h"
#include "storage/EventFiles.h"

namespace quorrel {
namespace {

// One row: on entry to the screen, wait lastsMs, then go to next. The six rows add up to 100 + 1 +
// 1 + 3 × 1000 = 3102 ms from DeclareState to PanelPreload.
struct TimedStep {
  Screen screen;
  int lastsMs;
  Screen next;
};

// No step waits for the service that it starts.
constexpr TimedStep kTimedSteps[] = {
    {Screen::DeclareState, 100, Screen::Adverts},       {Screen::Adverts, 1, Screen::GameServices},
    {Screen::GameServices, 1, Screen::StoreLink},       {Screen::StoreLink, 1000, Screen::UpdateCheck},
    {Screen::UpdateCheck, 1000, Screen::Notifications}, {Screen::Notifications, 1000, Screen::PanelPreload},
};

constexpr std::array kPanelFiles = {"moregamePanel.lvx", "skipPanel.lvx", "walkPanel.lvx",       "hintPage.lvx",
                                    "linkPanel.lvx",     "EarnCoin.lvx",  "lang_panel.lvx",      "lang_panel2.lvx",
                                    "ratusPanel.lvx",    "fastMove.lvx",  "promotion panel.lvx", "EndlinkPanel.lvx"};

}  // namespace

Launch::Launch(ShellContext& shell)
    : shell_(shell),
      backdrop_(shell, Layer::Backdrop, "Backdrop", "backdrop"),
      splash_(shell, Layer::Screen, "Splash", "splash"),
      version_(shell, Layer::EndPanels, "Version", "version") {
  Screens& screens = shell.screens;
  screens.onEnter(Screen::Splash, [this] { splash(); });
  screens.onEnter(Screen::DeclareState, [this] { declareState(); });
  screens.onEnter(Screen::Notifications, [this] { registerForPush(*shell_.platform.push, shell_.record); });
  screens.onEnter(Screen::PanelPreload, [this] { preloadPanels(); });
  screens.onEnter(Screen::Title, [this] { title(); });
  screens.onEnter(Screen::CatalogueReentry, [this] { shell_.screens.go(Screen::Catalogue); });
  screens.onEnter(Screen::Catalogue, [this] { version_.show(); });
  screens.onLeave(Screen::Catalogue, [this] { version_.hide(); });
  for (const TimedStep& step : kTimedSteps) {
    screens.onEnter(step.screen, [this, step] {
      shell_.stage.after(step.lastsMs, lifetime_, [this, step] { shell_.screens.go(step.next); });
    });
  }
}

void Launch::splash() {
  backdrop_.show();
  splash_.show();
  splash_["Orvane"].playOnce(2, 0, [this] { shell_.screens.go(Screen::DeclareState); });
  shell_.bands.open();
}

void Launch::declareState() {
  const AppDescription app = shell_.platform.application->description();
  // Version 1.2 in a 64-bit app reads v1.2-(64).
  version_["VerTxt"].setText("v" + app.version + "-(" + std::to_string(app.bits) + ")");
  version_.show();

  // Loaded ahead of the steps that use the record: the update check looks for IEntered, and
  // preloadPanels() counts the session.
  shell_.record.load();
  keepEventFiles(*shell_.platform.storage);
  shell_.sounds.gamesound1();
  splash_["initialDisplay"].show();
  splash_["progress"].playOnce();
}

void Launch::preloadPanels() {
  // Saved before the first panel loads, so a start that is cut off during the loading still counts
  // as a session.
  shell_.record.setInteger("SessionNumber", shell_.record.integer("SessionNumber") + 1);
  shell_.record.MainStorage();
  loadPanel(0);
}

// One file a turn of the main loop, so that the screen stays alive meanwhile.
void Launch::loadPanel(std::size_t index) {
  // With twelve files, indexes 0 to 11 load one each and index 12 goes on to the title.
  if (index == kPanelFiles.size()) return shell_.screens.go(Screen::Title);
  shell_.stage.after(1, lifetime_, [this, index] {
    shell_.classes.load(kPanelFiles[index]);
    loadPanel(index + 1);
  });
}

void Launch::title() {
  ProgressRecord& record = shell_.record;
  // IEntered is set this late so that earlier steps, such as the update check, still see a first
  // launch as one.
  if (!record.flag("IEntered")) {
    record.setFlag("IEntered", true);
    record.setInteger("tcoin", record.integer("tcoin"));
    // The record counts from this write on, and an absent switch would then read as off.
    shell_.sounds.storeSwitches();
  }
  splash_.hide();
  // LangEnter is set when the first chooser is continued; a player who quits before that gets the
  // chooser again.
  shell_.screens.go(record.flag("LangEnter") ? Screen::Catalogue : Screen::Language);
}

}  // namespace quorrel
