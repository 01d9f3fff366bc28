/*
 * Fetches the campaign document for each occasion, asks the rules whether the panel may appear,
 * and shows it from the stored panel file. Entering the title screen makes two requests, one for
 * the player's day and one for the icon. Each answer replaces the campaign that the panel, the
 * badge and the news panel use. The player's answer goes to the rules, which keep it in the
 * record, and then to analytics.
 */
#include "services/NewGamePromotion.h"

#include <stdexcept>
#include <utility>

#include "ui/Button.h"

namespace quorrel {
namespace {

constexpr const char* kDocument = "newGamePromotion.xml";
constexpr const char* kPanelFile = "newGamepromotionsize1new.lvx";
constexpr const char* kIconClass = "newgame1";
// The paths that show wires. A panel file that lacks one is not shown at all.
constexpr const char* kElements[] = {"txt", "newReleaseButton_mc.newReleaseButton", "remind_mc", "close_mc", "dont_mc"};

LvxFilePtr tryLoad(std::string bytes) {
  try {
    return LvxFile::load(std::move(bytes));
  } catch (const LoadError&) {
    return nullptr;
  }
}

// An element counts even if only a later state shows it.
bool complete(Clip& panel) {
  try {
    for (const char* path : kElements) panel[path];
    return true;
  } catch (const std::out_of_range&) {
    return false;
  }
}

}  // namespace

NewGamePromotion::NewGamePromotion(ShellContext& shell, AnalyticsLog& analytics, PromotionServer& server)
    : shell_(shell), analytics_(analytics), server_(server), rules_(shell.record) {
  shell.screens.onEnter(Screen::Title, [this] {
    newgamepromotionHandler();
    request(PromotionOccasion::Icon);
  });
}

void NewGamePromotion::newgamepromotionHandler() {
  const PromotionOccasion day = rules_.dayAt(shell_.platform.application->calendar().epochMs);
  // This becomes part of the analytics text: on the first day a title X is logged as "X 1STDAY
  // promotionshow".
  day_ = day == PromotionOccasion::Day1 ? "1ST" : day == PromotionOccasion::Day2 ? "2ND" : "2+";
  request(day);
}

void NewGamePromotion::newGamePromotion() {
  request(PromotionOccasion::Quit);
}

// Makes a new clip at each call, so the caller may put it wherever it likes.
ClipPtr NewGamePromotion::makeIcon() const {
  return iconFile_ ? shell_.stage.make(iconFile_, kIconClass, "iconmc") : nullptr;
}

void NewGamePromotion::takeFromNews() {
  rules_.markTaken();
  shell_.platform.links->open(campaign_.newsLink);
  analytics_.logMoreGameTitlePage(campaign_.name + " news");
  updateBadge(false);
}

void NewGamePromotion::request(PromotionOccasion occasion) {
  // A panel still unanswered from before is counted as put off before the rules are asked again.
  // The icon request is no new chance to show the panel, so it leaves the count alone.
  if (occasion != PromotionOccasion::Icon) rules_.passOverUnanswered();
  server_.fetchDocument(
      kDocument,
      [this, occasion](const XmlElement& document) {
        campaign_ = Campaign::read(document);
        handle(occasion);
      },
      [this, occasion] {
        if (occasion == PromotionOccasion::Quit) analytics_.logMoreGameTitlePage("Failure");
      });
}

void NewGamePromotion::handle(PromotionOccasion occasion) {
  using enum PromotionOccasion;
  // The download starts before the checks below, so the file can already be in storage when the
  // rules first let the panel through. The exit panel and the icon request download nothing here.
  if (occasion == Day1 || occasion == Day2) download(campaign_.earlyPanelVersion);
  if (occasion == Later) download(campaign_.laterPanelVersion);

  const AppDescription app = shell_.platform.application->description();
  // A campaign for this very app shows neither panel nor icon.
  if (campaign_.appId == app.id || rules_.tooEarly(occasion)) return;
  // Asking changes the record, so admit is called just once for each answer from the server.
  if (rules_.admit(campaign_, occasion, app.version)) loadPanel();
  if (campaign_.switchedOn) fetchIcon();
}

void NewGamePromotion::download(int version) {
  // With version 3 in the record, a campaign that names 3 fetches nothing and one that names 4
  // does.
  if (shell_.record.integer("FullPromotion") >= version) return;
  server_.fetchFile(kPanelFile, [this, version](const std::string& bytes) {
    // The version is recorded only after the bytes have proved loadable and are written, so a
    // failed download is tried again at a later request.
    if (tryLoad(bytes) && shell_.platform.storage->write(kPanelFile, bytes)) {
      shell_.record.setInteger("FullPromotion", version);
    }
  });
}

void NewGamePromotion::fetchIcon() {
  iconFetch_.renew();
  server_.fetchFile(kPanelFile, iconFetch_.guard([this](std::string bytes) {
    // A file that does not load, or lacks the icon's class, leaves the earlier icon in place.
    const LvxFilePtr file = tryLoad(std::move(bytes));
    if (file && file->findClass(kIconClass)) iconFile_ = file;
  }));
}

void NewGamePromotion::loadPanel() {
  std::optional<std::string> bytes = shell_.platform.storage->read(kPanelFile);
  if (!bytes) return;
  // The campaign is marked once a stored file is found, even if the panel cannot be shown here.
  // Without a file it stays new, and admit will start it over again.
  rules_.markLoaded(campaign_);
  const LvxFilePtr file = mayShow() ? tryLoad(std::move(*bytes)) : nullptr;
  ClipPtr panel = file ? shell_.stage.make(file, "root", "NG") : nullptr;
  if (panel && complete(*panel)) show(std::move(panel));
}

// On the level page the panel may appear only over the "cong" view, and not in a tutorial. Other
// screens do not hold it back.
bool NewGamePromotion::mayShow() const {
  if (shell_.screens.current() != Screen::LevelPage) return true;
  return shell_.level && shell_.level->view() == "cong" && !isTutorial(shell_.ssst);
}

void NewGamePromotion::show(ClipPtr panel) {
  removePanel();
  panel_ = std::move(panel);
  // From here the panel counts as unanswered, until a button is clicked or the next request passes
  // it over.
  rules_.markShown();
  log("promotionshow");

  Clip& root = shell_.layers[Layer::Popups].add(panel_);
  clickButton(root["newReleaseButton_mc.newReleaseButton"], [this] { onGet(); });
  clickButton(root["dont_mc"], [this] {
    rules_.never();
    decline("dont_show");
  });
  // Both buttons put the panel off in the same way. They stay hidden until the release button has
  // played, and then only one appears: close_mc if this is the last reminder, otherwise remind_mc.
  for (const char* name : {"remind_mc", "close_mc"}) {
    root[name].hide();
    clickButton(root[name], [this] {
      // The rules count first, so the first postponement is logged as "remind_later 1".
      rules_.remindLater();
      decline("remind_later " + std::to_string(rules_.postponements()));
    });
  }
  root["newReleaseButton_mc"].playOnce(
      2, 0, [this, &root] { root[rules_.lastReminder() ? "close_mc" : "remind_mc"].show(); });
  if (badgeWanted()) updateBadge(true);
  analytics_.logMoreGameTitlePage("sucess");
}

void NewGamePromotion::onGet() {
  rules_.accept();
  shell_.sounds.ClickSound();
  shell_.platform.links->open(campaign_.link);
  removePanel();
  log(" installed remindme" + std::to_string(rules_.postponements()) + " time");
}

void NewGamePromotion::decline(const std::string& answer) {
  removePanel();
  glitterFun();
  log(answer);
  // A refusal does not take the title, so the news button keeps pointing to it.
  if (campaign_.switchedOn) updateBadge(true);
}

void NewGamePromotion::removePanel() {
  // The member is emptied first, so removing twice does nothing.
  if (const ClipPtr panel = std::exchange(panel_, nullptr)) panel->remove();
}

void NewGamePromotion::updateBadge(bool shown) {
  if (shell_.screens.current() == Screen::Catalogue) setBadge(shown);
}

void NewGamePromotion::log(const std::string& what) {
  analytics_.logMoreGameTitlePage(campaign_.name + " " + day_ + "DAY " + what);
}

}  // namespace quorrel
