/*
 * Holds one link while its panel is open: yes hides the panel and then opens the link, while no or
 * entering the catalogue only hides it.
 */
#include "ui/AskPanel.h"

#include <utility>

#include "ui/ShellContext.h"

namespace quorrel {

AskPanel::AskPanel(ShellContext& shell) : shell_(shell), panel_(shell, Layer::Ask, "AskPanel", "askpanel") {
  panel_.onPress("no", [this] { dismiss(); });
  panel_.onPress("yes", [this] {
    dismiss();
    // Emptied as it is opened, so another press cannot open it twice.
    if (!pendingLink_.empty()) shell_.platform.links->open(std::exchange(pendingLink_, {}));
  });
  shell.screens.onEnter(Screen::Catalogue, [this] { hide(); });
}

void AskPanel::askFun(std::string link) {
  pendingLink_ = std::move(link);
  panel_.show();
}

void AskPanel::dismiss() {
  shell_.sounds.ClickSound();
  hide();
}

}  // namespace quorrel
