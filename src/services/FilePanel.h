// A panel whose class comes with one of the panel files. It is made, and wired, when the launch has loaded them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/ShellContext.h"

namespace quorrel {

class FilePanel {
 public:
  FilePanel(ShellContext& shell, Layer layer, const std::string& className, const std::string& name,
            std::function<void(Panel&)> wire) {
    shell.screens.onEnter(Screen::Title, [this, &shell, layer, className, name, wire = std::move(wire)] {
      wire(panel_.emplace(shell, layer, className, name));
    });
  }

  Clip& operator[](std::string_view path) const { return panel_.value()[path]; }
  Clip& clip() const { return panel_.value().clip(); }

  void show() { panel_.value().show(); }
  void hide() {
    if (panel_) panel_->hide();
  }
  bool visible() const { return panel_ && panel_->visible(); }

 private:
  std::optional<Panel> panel_;
};

}  // namespace quorrel
