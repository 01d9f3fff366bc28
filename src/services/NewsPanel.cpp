/*
 * Fills the news panel from the record, the promotion and the update notice, and advances a bar
 * each time it is followed. A counter in the record for each bar gives its entry, from which come
 * both its picture state and its title. The panel exists only after the title screen has been
 * entered, so open must not be called earlier.
 */
#include "services/NewsPanel.h"

#include <algorithm>

#include "services/ContactPage.h"

namespace quorrel {
namespace {

constexpr int kBothBars = 1, kFirstBarOnly = 2;
constexpr double kGreyed = 0.3;

}  // namespace

NewsPanel::NewsPanel(ShellContext& shell, AnalyticsLog& analytics, NewGamePromotion& promotion,
                     const UpdateNotice& update, StoreLinks& links)
    : shell_(shell),
      analytics_(analytics),
      promotion_(promotion),
      update_(update),
      panel_(shell, Layer::Panels, "news_panel_mc", "news_panel",
             [this, &links](Panel& panel) { wire(panel, links); }) {
  shell.screens.onLeave(Screen::Catalogue, [this] { panel_.hide(); });
}

void NewsPanel::open() {
  // The state is set before refresh, because the update area depends on it.
  panel_.clip().goTo(usedUp(kSecondBar) ? kFirstBarOnly : kBothBars);
  refresh();
  panel_.show();
}

void NewsPanel::wire(Panel& panel, StoreLinks& links) {
  panel.onPress("btnClose", [this] {
    panel_.hide();
    shell_.sounds.ClickSound();
  });
  panel["gamebar1.N1"].onPress([this] { follow(kFirstBar); });
  panel["gamebar2.N1"].onPress([this] {
    // Checked before the counter moves, so the last entry can still be followed once. With 13
    // entries, the click on entry 12 leads to 13 and the bar stays; the click on 13 hides it.
    if (usedUp(kSecondBar)) panel_.clip().goTo(kFirstBarOnly);
    follow(kSecondBar);
  });
  panel["gamebar.N1"].onPress([this] {
    shell_.sounds.ClickSound();
    promotion_.takeFromNews();
  });
  panel.onPress("updatemc", [this, &links] {
    shell_.sounds.ClickSound();
    links.RateMe();
  });
  wireContactButtons(shell_, panel["reach.via"]);
}

void NewsPanel::refresh() {
  for (const Bar& bar : {kFirstBar, kSecondBar}) {
    panel_[bar.name]["m1"].goTo(entry(bar));
    panel_[bar.name]["name"].setText(title(bar).name);
  }
  // The promoted title and the contact buttons take turns: without an icon the contact buttons
  // show.
  const ClipPtr icon = promotion_.makeIcon();
  panel_["gamebar"].setVisible(icon != nullptr);
  panel_["reach"].setVisible(icon == nullptr);
  // Each refresh makes a new icon, and the old one would otherwise stay underneath.
  panel_["gamebar.ic"].removeChildren();
  if (icon) panel_["gamebar.ic"].add(icon);
  refreshUpdateArea();
}

void NewsPanel::refreshUpdateArea() {
  const bool newer = update_.newerVersionKnown();
  // The area also shows without an update when the first bar has reached its last entry and both
  // bars are in view.
  panel_["newupdate"].setVisible(newer || (usedUp(kFirstBar) && panel_.clip().state() == kBothBars));
  panel_["updtxt"].goTo(newer ? 2 : 1);
  panel_["updatemc"].setAlpha(newer ? 1 : kGreyed);
  panel_["updatemc"].setInputEnabled(newer);
}

void NewsPanel::follow(const Bar& bar) {
  // Taken before the counter moves, so that the link and the label belong to the entry that was
  // clicked.
  const OtherTitle shown = title(bar);
  shell_.sounds.ClickSound();
  shell_.platform.links->open(shown.link);
  analytics_.logMoreGameNewsEvent(shown.label);
  // The counter stops at the last entry: for the first bar, 19 stays 19.
  shell_.record.setInteger(bar.counter, std::min(entry(bar) + 1, bar.entries));
  refresh();
}

int NewsPanel::entry(const Bar& bar) const {
  // A stored 0 counts as entry 1.
  return std::clamp(shell_.record.integer(bar.counter), 1, bar.entries);
}

OtherTitle NewsPanel::title(const Bar& bar) const {
  // Entry 1 of the second bar is title 20, and its entry 13 is title 32.
  return otherTitle(bar.firstTitle + entry(bar) - 1, shell_.platform.settings);
}

}  // namespace quorrel
