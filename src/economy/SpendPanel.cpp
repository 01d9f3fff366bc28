/*
 * Puts a price to the player and runs one of the answers the seller gave. offer picks the asking
 * or the too-few face by the balance, and offerAgain the owned face. confirm then buys, or opens
 * the earn panel while this one stays visible, so that Economy can find and release it. Leaving
 * the level drops the answers uncalled.
 */
#include "economy/SpendPanel.h"

#include <utility>

namespace quorrel {

// panel_ takes its names from goods_, since the parameter is moved from by then. goods_ must
// therefore stay declared before panel_.
SpendPanel::SpendPanel(const Till& till, Goods goods)
    : till_(till),
      goods_(std::move(goods)),
      panel_(till.shell, Layer::Panels, goods_.holder + "_mc", goods_.holder, [this](Panel& panel) { wire(panel); }) {
  till.shell.screens.onLeave(Screen::LevelPage, [this] {
    panel_.hide();
    answers_ = {};
  });
}

void SpendPanel::offer(Answers answers) {
  answers_ = std::move(answers);
  show(affordable() ? kAsk : kTooFew);
}

void SpendPanel::offerAgain(Answers answers) {
  answers_ = std::move(answers);
  show(kOwned);
}

void SpendPanel::withdraw() {
  // Economy can also call this for a panel that is not showing, and the level's input must then
  // stay as it is.
  if (!visible()) return;
  panel_.hide();
  if (till_.shell.level) till_.shell.level->enableInput();
}

void SpendPanel::wire(Panel& panel) {
  const auto button = [&](const char* name, Panel::Action action) {
    goods_.onRelease ? panel.onClick(name, std::move(action)) : panel.onPress(name, std::move(action));
  };
  till_.coins.showIn(panel["txtCoins"]);
  button("btnConfirm", [this] { confirm(); });
  button("btnClose", [this] { answer(answers_.decline); });
  if (panel.clip().find("chk_box")) button("chk_box", [this] { toggleBox(); });
  if (panel.clip().find("pros")) button("btnConfirm_ADS", [this] { till_.earn.watchVideo(panel_["pros"]); });
  if (panel[goods_.face].stateCount() >= kOwned) {
    // Calling an empty std::function throws, so offerAgain needs watchAgain filled in.
    button("btnConfirm2", [this] { answer(answers_.watchAgain); });
    button("btnClose1", [this] { answer(answers_.decline); });
  }
}

void SpendPanel::show(Face face) {
  panel_[goods_.face].goTo(face);
  panel_["txt1.txt"].setText(std::to_string(goods_.price));
  if (panel_.clip().find("chk_box")) panel_["chk_box"].goTo(dontAsk() ? 2 : 1);
  // Asked again from behind the earn panel, it stays behind.
  if (!visible()) panel_.show();
}

void SpendPanel::confirm() {
  const bool asked = panel_[goods_.face].state() == kAsk;
  if (asked && affordable()) return answer(answers_.buy);
  if (!goods_.quietConfirm) till_.shell.sounds.ClickSound();
  // A cloud restore can have lowered the balance since the question was put.
  asked ? show(kTooFew) : till_.earn.earnCoins(goods_.waiting);
}

// Takes a copy, since the action may make a new offer.
void SpendPanel::answer(std::function<void()> action) {
  till_.shell.sounds.ClickSound();
  // Hidden before the action, because an action that makes a new offer shows the panel again.
  panel_.hide();
  action();
}

void SpendPanel::toggleBox() {
  const bool ticked = panel_["chk_box"].state() == 1;
  panel_["chk_box"].goTo(ticked ? 2 : 1);
  till_.shell.record.setFlag(goods_.dontAskKey, ticked);
  till_.shell.record.MainStorage();
}

}  // namespace quorrel
