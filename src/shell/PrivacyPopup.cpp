/*
 * Turns between two pages by sliding one strip, where each button hides itself, starts the slide
 * and has the opposite button shown when it ends.
 */
#include "shell/PrivacyPopup.h"

namespace quorrel {
namespace {

// The pages lie 600 apart: 112 - 600 = -488.
constexpr double kFirstPageX = 112, kSecondPageX = -488;
constexpr int kTurnMs = 500;

}  // namespace

PrivacyPopup::PrivacyPopup(ShellContext& shell, std::function<void()> writeToSupport)
    : stage_(shell.stage), panel_(shell, Layer::Panels, "PrivacyPopup", "privacy") {
  wireTurn("nxt", kSecondPageX, "prev");
  wireTurn("prev", kFirstPageX, "nxt");
  panel_.closeOn("cls");
  panel_.onClick("ct", std::move(writeToSupport));
  shell.screens.onEnter(Screen::Catalogue, [this] { panel_.hide(); });
}

void PrivacyPopup::open() {
  Clip& strip = panel_["mc"];
  // A turn cut short by closing may still be running, and would pull the strip away from the first
  // page.
  stage_.stopTween(strip);
  strip.setPosition({kFirstPageX, strip.position().y});
  panel_["nxt"].show();
  panel_["prev"].hide();
  panel_.show();
}

// Neither button shows during a turn, so that a second one cannot start.
void PrivacyPopup::wireTurn(const char* button, double stripX, const char* buttonBack) {
  panel_.onClick(button, [=, this] {
    panel_[button].hide();
    stage_.tween(panel_["mc"], {.x = stripX}, kTurnMs, [=, this] { panel_[buttonBack].show(); });
  });
}

}  // namespace quorrel
