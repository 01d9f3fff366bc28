/*
 * Leads the player to the store, either by opening a link at once or by asking first. Other titles
 * are looked up by number in the settings, and the two panels and the catalogue's tiles bind their
 * buttons to the links found there.
 */
#include "services/StoreLinks.h"

#include "ui/Button.h"

namespace quorrel {
namespace {

// The titles whose covers the layouts show.
constexpr int kSeriesEndTitle = 2;
// Three cards from here take titles 4, 5 and 6, so the direct link has the next number, 7.
constexpr int kFirstCardTitle = 4;
constexpr int kDirectLinkTitle = 7;

}  // namespace

StoreLinks::StoreLinks(ShellContext& shell, AnalyticsLog& analytics)
    : shell_(shell),
      analytics_(analytics),
      congh_(shell, Layer::Panels, "endlink_mc", "congh", [this](Panel& panel) { wireLinkPanel(panel); }),
      endcong_(shell, Layer::Panels, "endCorvath_mc", "Endcong", [this](Panel& panel) { wireSeriesEnd(panel); }) {
  // A milestone's link panel lasts until the catalogue comes back; the series' end stays until it is closed.
  shell.screens.onEnter(Screen::Catalogue, [this] { congh_.hide(); });
}

void StoreLinks::RateMe() {
  analytics_.logRatingEvent();
  shell_.platform.links->open(shell_.platform.settings.text("store_link"));
}

void StoreLinks::moreGames() {
  shell_.ask.askFun(shell_.platform.settings.text("titles_store"));
  analytics_.logMoreGameEvent("settings_more");
}

void StoreLinks::titlesStorePage() {
  shell_.platform.links->open(shell_.platform.settings.text("titles_store"));
}

void StoreLinks::wireTiles(Clip& catalogue) {
  for (int number = 1; number <= 3; ++number) {
    // The title is looked up at the press, while the panels fix theirs when they are wired.
    clickButton(catalogue["promo" + std::to_string(number)], [this, number] { shell_.ask.askFun(title(number).link); });
  }
}

void StoreLinks::wireLinkPanel(Panel& panel) {
  panel.closeOn("btnClose");
  for (int card = 0; card < 3; ++card) {
    const std::string name = "play_txt" + std::to_string(card + 1);
    // Card 0 is button play_txt1 with title 4, card 2 is play_txt3 with title 6.
    const OtherTitle shown = title(kFirstCardTitle + card);
    panel[name]["name"].setText(shown.name);
    panel.onClick(name, [this, shown] { askFor(shown); });
  }
  const OtherTitle direct = title(kDirectLinkTitle);
  panel["link.name"].setText(direct.name);
  // Unlike the cards, this one skips askFor() and opens the store with no question.
  panel.onClick("link", [this, direct] { shell_.platform.links->open(direct.link); });
}

void StoreLinks::wireSeriesEnd(Panel& panel) {
  const OtherTitle shown = title(kSeriesEndTitle);
  panel.closeOn("btnClose");
  panel["name"].setText(shown.name);
  panel.onClick("play_txt1", [this, shown] {
    askFor(shown);
    analytics_.logMoreGameEvent(shown.label);
  });
}

void StoreLinks::askFor(const OtherTitle& title) {
  shell_.sounds.ClickSound();
  shell_.ask.askFun(title.link);
}

}  // namespace quorrel
