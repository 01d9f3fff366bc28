// The settings panel, which opens over the catalogue and stays beneath whatever its buttons show.
// It works the two sound switches itself; every other button is wired by the component that it leads to.
#pragma once

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class SettingsPanel {
 public:
  explicit SettingsPanel(ShellContext& shell);

  void open();
  Panel& panel() { return panel_; }

 private:
  void switchMusic();
  void switchEffects();
  void refresh();

  ShellContext& shell_;
  Panel panel_;
};

}  // namespace quorrel
