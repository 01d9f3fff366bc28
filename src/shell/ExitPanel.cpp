#include "shell/ExitPanel.h"

namespace quorrel {
namespace {

constexpr int kOverMenu = 1, kOverLevel = 2;

}  // namespace

ExitPanel::ExitPanel(ShellContext& shell, std::function<void()> levelLeft)
    : shell_(shell), levelLeft_(std::move(levelLeft)), panel_(shell, Layer::Lifecycle, "ExitPanel", "exit_panel") {
  panel_.onPress("exit_btn", [this] { exit(); });
  panel_.onPress("enter_inside", [this] { dismiss(); });
}

void ExitPanel::backKey() {
  const bool loadingLevel = shell_.screens.current() == Screen::LevelPage && !shell_.level;
  if (!shell_.screens.launched() || loadingLevel) return;
  if (panel_.visible()) return panel_.hide();
  // What a level keeps open over its scene until it is closed goes first, and the level stays.
  if (shell_.level && shell_.level->backKey()) return;
  shell_.ask.hide();
  panel_["exit_panel"].goTo(shell_.level ? kOverLevel : kOverMenu);
  panel_.show();
}

void ExitPanel::exit() {
  shell_.sounds.storeSwitches();
  if (!shell_.level) return shell_.platform.application->exit();
  dismiss();
  shell_.level->MainMenu();
  levelLeft_();
}

void ExitPanel::dismiss() {
  shell_.sounds.ClickSound();
  panel_.hide();
}

}  // namespace quorrel
