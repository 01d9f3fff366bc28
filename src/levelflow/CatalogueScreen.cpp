/*
 * Builds the catalogue anew at each entry and leads from it to a level. A chosen cell goes through
 * choose to openLevel, which stores the level and switches screens. With nextFin_ set, enter goes
 * straight on to the next level. The news badge and the glitter are driven by callbacks handed to
 * the promotion service.
 */
#include "levelflow/CatalogueScreen.h"

#include <utility>

#include "levelflow/CataloguePages.h"
#include "levelflow/JumpPanel.h"
#include "levelflow/LevelGrid.h"
#include "levelflow/Sharing.h"

namespace quorrel {

// The members' order matters: the grid is built on the panel, and the jump panel turns the grid's
// pages.
struct CatalogueScreen::Built {
  Built(ShellContext& shell, std::function<void(int level)> choose)
      : panel(shell, Layer::Screen, "promotion_mc", "dragger"),
        grid(shell, panel, std::move(choose)),
        jump(shell, [this](int page) { grid.showPage(page); }) {}

  Panel panel;
  LevelGrid grid;
  JumpPanel jump;
};

CatalogueScreen::CatalogueScreen(FlowContext& flow) : flow_(flow), shell_(flow.shell) {
  shell_.screens.onEnter(Screen::Catalogue, [this] { enter(); });
  shell_.screens.onLeave(Screen::Catalogue, [this] { leave(); });
  flow_.services.promotion.setBadge = [this](bool shown) { showNewsBadge(shown); };
  flow_.services.promotion.glitterFun = [this] { glitterFun(); };
}

// Defined here, where Built is complete, since unique_ptr must be able to delete it.
CatalogueScreen::~CatalogueScreen() = default;

void CatalogueScreen::enter() {
  flow_.services.analytics.logPlayerEntryEvent();
  flow_.services.newRelease.outerfalse();
  shell_.ask.hide();
  shell_.ssst = 0;

  // Only now does the former panel go, which leave had merely hidden.
  built_ = std::make_unique<Built>(shell_, [this](int level) { choose(level); });
  Panel& panel = built_->panel;
  wireButtons(panel);
  showNewsBadge(flow_.services.promotion.badgeWanted());
  panel.show();
  flow_.economy.enterCatalogue(panel.clip());

  // Comes last, because openLevel leaves the screen that has just been set up. The exchange clears
  // the request, so that the next entry stays here. The last tutorial leads on to level 1.
  if (std::exchange(nextFin_, false)) openLevel(levelAfter(shell_.record.lastEntryLevel()));
}

// Only hidden, since the screen is often left from within one of its own handlers.
void CatalogueScreen::leave() {
  built_->panel.hide();
  built_->jump.hide();
}

void CatalogueScreen::wireButtons(Panel& panel) {
  panel.onPress("fastBtn", [this] { built_->jump.open(); });
  panel.onClick("news_btn", [this] { flow_.services.news.open(); });
  panel.onPress("earnbtn1", [this] {
    shell_.sounds.Alertsound();
    flow_.economy.shopfun();
  });
  panel.onPress("setMc", flow_.hooks.openSettings);
  panel.onPress("support", [this] { flow_.services.contact.ContactFun(); });
  panel.onPress("shars_btn", [this] { shareGameFun(shell_.platform); });
  flow_.services.links.wireTiles(panel.clip());
}

void CatalogueScreen::choose(int level) {
  // Going on by nextFin_ does not set this key. It is stored by the write in openLevel.
  shell_.record.setInteger("ssst", level);
  openLevel(level);
}

void CatalogueScreen::openLevel(int level) {
  shell_.ssst = level;
  shell_.record.setInteger("LastEntryLevel", level);
  shell_.record.MainStorage();
  shell_.screens.go(Screen::LevelPage);
}

void CatalogueScreen::showNewsBadge(bool shown) {
  // Before the first entry nothing is built, and a call from the promotion is dropped; enter asks
  // for the badge again.
  if (built_) built_->panel["exm"].setVisible(shown);
}

// Shows where a dismissed promotion can be found again.
void CatalogueScreen::glitterFun() {
  Clip& glitter = shell_.layers[Layer::Popups].add(shell_.classes.getClass("glitter", "glitter_mc"));
  glitter["mc"].playOnce(1, 0, [this, &glitter] {
    glitter.remove();
    showNewsBadge(true);
  });
}

}  // namespace quorrel
