/*
 * Shows a panel of numbered buttons and, after hiding it, passes the chosen page to the jump
 * callback.
 */
#include "levelflow/JumpPanel.h"

#include "levelflow/CataloguePages.h"

namespace quorrel {

JumpPanel::JumpPanel(ShellContext& shell, const std::function<void(int page)>& jump)
    : sounds_(shell.sounds), panel_(shell, Layer::Panels, "drager_mc11", "FrateusPanel") {
  panel_.closeOn("btnClose");
  panel_.onPress("nextBtn", [this] { turnTo(2); });
  panel_.onPress("prevbtn", [this] { turnTo(1); });
  for (int entry = 1; entry <= kLastPage / 2; ++entry) {
    panel_.onPress("a" + std::to_string(entry), [this, jump, entry] {
      sounds_.ClickSound();
      hide();
      // Entry 3 leads to page 6. The loop bound rounds down, so an odd last page would get no
      // entry.
      jump(2 * entry);
    });
  }
}

void JumpPanel::open() {
  sounds_.Alertsound();
  panel_.show();
}

void JumpPanel::turnTo(int state) {
  sounds_.ClickSound();
  panel_["Drag1"].goTo(state);
}

}  // namespace quorrel
