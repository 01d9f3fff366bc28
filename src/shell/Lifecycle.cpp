/*
 * Silences, pauses and stores a running game and later sets it going again, through two methods
 * that the ShellContext also holds as callbacks, so that other components can call them without
 * knowing this object.
 */
#include "shell/Lifecycle.h"

namespace quorrel {

Lifecycle::Lifecycle(ShellContext& shell) : shell_(shell), popup_(shell, Layer::Lifecycle, "ResumePopup", "popupMc") {
  popup_.onPress("continu", [this] { continueFun(); });
  shell.deActivate = [this] { deActivate(); };
  shell.continueFun = [this] { continueFun(); };
}

void Lifecycle::deActivate() {
  const Screen screen = shell_.screens.current();
  // This test and the last one rely on the order of the Screen values.
  if (screen >= Screen::DeclareState) {
    popup_.show();
    shell_.sounds.soundoff();
  }
  if (shell_.screens.launched()) shell_.sounds.storeSwitches();
  if (shell_.level) {
    shell_.level->pause();
    shell_.level->store();
  }
  if (screen <= Screen::Adverts) shell_.platform.application->exit();
}

void Lifecycle::continueFun() {
  popup_.hide();
  if (shell_.screens.current() != Screen::LevelPage) shell_.sounds.gamesound1();
  if (shell_.screens.launched()) shell_.sounds.storeSwitches();
  if (shell_.level) shell_.level->resume();
}

}  // namespace quorrel
