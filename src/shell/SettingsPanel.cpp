/*
 * Flips a sound switch in the shared sounds object and then redraws the buttons from it, so the
 * panel holds no copy of the switches that could drift.
 */
#include "shell/SettingsPanel.h"

namespace quorrel {
namespace {

constexpr int kOn = 1, kOff = 2;

}  // namespace

SettingsPanel::SettingsPanel(ShellContext& shell)
    : shell_(shell), panel_(shell, Layer::Panels, "SettingsPanel", "settings") {
  panel_.closeOn("btnClose");
  panel_.onClick("btnMuteBg", [this] { switchMusic(); });
  panel_.onClick("btnMute", [this] { switchEffects(); });
  // A restored record may change the consent flag while the panel is open.
  shell.record.onRestore([this] { refresh(); });
}

void SettingsPanel::open() {
  shell_.sounds.Alertsound();
  refresh();
  panel_.show();
}

void SettingsPanel::switchMusic() {
  shell_.sounds.mutefun1();
  // Called after the switch, so that it meets the new setting.
  shell_.sounds.gamesound1();
  refresh();
}

void SettingsPanel::switchEffects() {
  shell_.sounds.mutefun();
  shell_.sounds.ClickSound();
  refresh();
}

void SettingsPanel::refresh() {
  panel_["btnMuteBg"].goTo(shell_.sounds.musicOn() ? kOn : kOff);
  panel_["btnMute"].goTo(shell_.sounds.effectsOn() ? kOn : kOff);
  for (const char* name : {"Adprivacy", "Adprivacy1"}) panel_[name].setVisible(shell_.record.flag("consent_showed"));
}

}  // namespace quorrel
