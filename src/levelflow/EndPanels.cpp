/*
 * Wires three end panels once, at construction, and then shows one of them for each escaped level.
 * The level alone decides which: the tutorial panel, the promotional one for 295 and 300, or the
 * regular one. The regular panel also carries a grid of other titles that moves on by a page at
 * each opening, with the next page kept in the progress record.
 */
#include "levelflow/EndPanels.h"

#include <array>

#include "levelflow/Sharing.h"
#include "services/OtherTitles.h"

namespace quorrel {
namespace {

// The letters that begin the names of a page's buttons and labels.
struct TitlePage {
  const char *button, *label;
};
constexpr std::array<TitlePage, 3> kTitlePages{{{"m", "v"}, {"g", "t"}, {"q", "r"}}};
constexpr int kTitlesPerPage = 6;
// With 3 pages of 6 titles, the numbers used run from 16 to 33.
constexpr int kFirstTitle = 16;  // as the covers are laid out

}  // namespace

EndPanels::EndPanels(FlowContext& flow, Choices choices)
    : flow_(flow),
      sounds_(flow.shell.sounds),
      choices_(std::move(choices)),
      regular_(flow.shell, Layer::EndPanels, "RegularCong", "RegularCong"),
      promo_(flow.shell, Layer::EndPanels, "PromoCong", "PromoCong"),
      tutorial_(flow.shell, Layer::EndPanels, "EmptyCong", "EmptyCong") {
  for (Panel* panel : {&regular_, &promo_, &tutorial_}) wire(*panel);
  wireOtherTitles();
}

void EndPanels::open(int level, const std::string& score) {
  // All three go first, since the panel shown last may not be the one picked now. Hiding also puts
  // the next_level animation back to state 1 ahead of playOnce.
  hide();
  Panel& panel = panelFor(level);
  panel["score"].setText(score);
  panel["leveltxt"].setText(isTutorial(level) ? "" : std::to_string(level));
  panel["next_level"].setVisible(level != kLastLevel);
  panel["next_level.anim"].playOnce();
  panel.show();
  if (&panel == &regular_) turnOtherTitles();
  if (&panel == &promo_) flow_.services.newRelease.outertrue();
}

void EndPanels::hide() {
  for (Panel* panel : {&regular_, &promo_, &tutorial_}) {
    panel->hide();
    (*panel)["next_level.anim"].goTo(1);
  }
}

Panel& EndPanels::panelFor(int level) {
  if (isTutorial(level)) return tutorial_;
  return level == 295 || level == 300 ? promo_ : regular_;
}

void EndPanels::wire(Panel& panel) {
  panel.closeOn("playagnbtn", choices_.playAgain);
  // Leaving stops every sound, so these two click afterwards.
  panel.onClick("MainMeneumc", [this] {
    choices_.mainMenu();
    sounds_.ClickSound();
  });
  panel.onPress("next_level", [this] {
    choices_.nextLevel();
    sounds_.ClickSound();
  });
  panel.onClick("txt3", [this] {
    sounds_.ClickSound();
    flow_.services.links.RateMe();
  });
  panel.onPress("sharebtn", [this] { shareGameFun(flow_.shell.platform); });
  panel.onPress("support", [this] { flow_.services.contact.ContactFun(); });
  flow_.economy.coins.showIn(panel["mcEarn.coinTxt"]);
}

void EndPanels::wireOtherTitles() {
  int number = kFirstTitle;
  for (const TitlePage& page : kTitlePages) {
    for (int place = 1; place <= kTitlesPerPage; ++place) {
      const OtherTitle title = otherTitle(number++, flow_.shell.platform.settings);
      regular_[page.label + std::to_string(place)]["txt1"].setText(title.name);
      // The link is copied into the handler because title lives for one pass of the loop. The
      // first page has buttons m1 to m6 with labels v1 to v6.
      regular_.onClick(page.button + std::to_string(place), [this, link = title.link] {
        sounds_.ClickSound();
        flow_.shell.platform.links->open(link);
      });
    }
  }
}

void EndPanels::turnOtherTitles() {
  ProgressRecord& record = flow_.shell.record;
  Clip& games = regular_["games"];
  games.goTo(record.integer("MoreState", 1));
  // Stores the state for the next opening and wraps at the end: with 3 states, 1 gives 2, 2 gives
  // 3 and 3 gives 1.
  record.setInteger("MoreState", games.state() % games.stateCount() + 1);
}

}  // namespace quorrel
