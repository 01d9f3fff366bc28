#include "drive/Navigator.h"

#include <ranges>

#include "drive/Locator.h"
#include "levelflow/CataloguePages.h"
#include "platform/Platform.h"
#include "runtime/LevelRoot.h"
#include "storage/LevelNumber.h"
#include "ui/Screens.h"

namespace quorrel {
namespace {

constexpr int kMaxSteps = 200;
constexpr int kPause = 250;

// The buttons that close a panel, a form or an advert without buying or starting anything.
constexpr std::string_view kDismissals[] = {
    "ad_close", "consent_accept", "leaderboard_close", "continu",   "enter_inside",
    "btnClose", "closeBtn",       "mcClose",           "cls",       "no",
    "no_btn",   "latr_btn",       "btnClose1",         "remind_mc", "close_mc"};

}  // namespace

void Navigator::open(Driver::Opening opening) {
  if (!isLevelNumber(level_)) throw DriveError("there is no level " + std::to_string(level_));
  takeAsDownloaded();
  if (driver_.platform().application->exitRequested()) driver_.restart();
  driver_.foreground();
  driver_.settle();
  repeat([this] { stepToTitle(); }, [this] { return atTitle() && driver_.touchable("playbtn"); });
  if (opening == Driver::Opening::Title) return;
  if (opening == Driver::Opening::Continue && !driver_.visible("continuebtn"))
    throw DriveError("Continue is not offered");
  repeat([&] { stepIntoPlay(opening); },
         [this] {
           const std::string view = driver_.view();
           return !view.empty() && view != "start" && view != "inst" && view != "game";
         });
}

void Navigator::repeat(const std::function<void()>& step, const std::function<bool()>& arrived) {
  for (int steps = 0; !arrived(); ++steps) {
    if (steps == kMaxSteps) {
      throw DriveError("stuck on screen " + std::to_string(driver_.shell().screen()) + obstacle_);
    }
    step();
  }
}

bool Navigator::atTitle() {
  return driver_.shell().ssst() == level_ && driver_.view() == "start" && !driver_.visible("sharedPopup.btnPlay");
}

void Navigator::stepToTitle() {
  switch (static_cast<Screen>(driver_.shell().screen())) {
    case Screen::Language: return touch("Titlecontinue");
    case Screen::Catalogue: return stepInCatalogue();
    case Screen::LevelPage: return stepOnLevelPage();
    default: return clearTheWay();
  }
}

void Navigator::stepInCatalogue() {
  const Clip* grid = driver_.find("TotalLevel");
  if (grid && grid->state() != pageOf(level_)) {
    return touch(grid->state() < pageOf(level_) ? "dragger.nextBtn" : "dragger.prevBtn");
  }
  chosen_ = true;
  touch("L" + std::to_string(level_));
}

void Navigator::stepOnLevelPage() {
  if (driver_.shell().level()) {
    if (atTitle()) return clearTheWay();
    if (!driver_.visible("exit_btn")) driver_.back();
    return touch("exit_btn");
  }
  if (!chosen_) return touch("Homebtn");
  if (driver_.visible("refresBtn")) {
    throw DriveError("level " + std::to_string(level_) + " could not be loaded: " + whyNotLoaded());
  }
  clearTheWay();
}

// A level from 25 on comes from a level server. One that the build has packed, from a level folder of that number, is
// taken to be downloaded already, as `explore --download` gives it, so that it is played here like the others; the
// game still loads it only from its store, and a server's copy of it is read the same way. Where the settings name a
// level server, the game downloads it from there, as a player's would.
void Navigator::takeAsDownloaded() {
  if (!isDownloadable(level_)) return;
  const Platform& platform = driver_.platform();
  const std::string name = levelFileName(level_);
  if (platform.storage->exists(name) || !platform.settings.address("server_path", name).empty()) return;
  if (const auto packed = platform.content->read(name)) platform.storage->write(name, *packed);
}

std::string Navigator::whyNotLoaded() {
  const Platform& platform = driver_.platform();
  const std::string name = levelFileName(level_);
  auto bytes = platform.content->read(name);
  if (!bytes && isDownloadable(level_)) bytes = platform.storage->read(name);
  if (!bytes) {
    return isDownloadable(level_) ? "no level folder of that number was packed, and no level server gave " + name
                                  : "the build has no " + name;
  }
  try {
    checkLevel(*LvxFile::load(std::move(*bytes)));
  } catch (const LoadError& error) {
    return name + " is refused: " + error.what();
  }
  return "the game refused " + name;
}

void Navigator::stepIntoPlay(Driver::Opening opening) {
  if (driver_.view() == "inst") return touch("backbtn");
  if (driver_.view() != "start") return clearTheWay();
  if (opening == Driver::Opening::Continue) return touch("continuebtn");
  touch(driver_.visible("sharedPopup.btnPlay") ? "sharedPopup.btnPlay" : "playbtn");
}

void Navigator::touch(const std::string& path) {
  Point point;
  try {
    point = requirePointReaching(requireVisible(driver_.stage(), path));
  } catch (const DriveError& error) {
    obstacle_ = std::string(": ") + error.what();
    return clearTheWay();
  }
  driver_.tap(point);
}

void Navigator::clearTheWay() {
  const LevelRoot* level = driver_.shell().level();
  const auto objects = visibleObjects(driver_.stage());
  for (auto clip = objects.rbegin(); clip != objects.rend(); ++clip) {
    if (std::ranges::count(kDismissals, (*clip)->name()) == 0 || (level && level->clip()->contains(**clip))) continue;
    if (const auto point = pointReaching(**clip)) return driver_.tap(*point);
  }
  driver_.wait(kPause);
  driver_.settle();
}

}  // namespace quorrel
