/*
 * Owns the level being played and moves it between the loading page, the end panels and the
 * catalogue. The loading page hands a finished level to host, which wraps it in running_. An
 * escape then goes to the completion, and the choices made on the end panels come back here to
 * replay, move on or leave. Leaving passes through MainMenu, which puts the level away before it
 * changes the screen.
 */
#include "levelflow/LevelFlow.h"

#include "levelflow/LevelPicture.h"
#include "platform/Memory.h"

namespace quorrel {
namespace {

bool inPlay(const std::string& view) {
  return view != "add" && view != "start" && view != "inst" && view != "cong" && view != "empty";
}

}  // namespace

LevelFlow::LevelFlow(ShellContext& shell, Services& services, Economy& economy, FlowHooks hooks)
    : flow_{shell, services, economy, std::move(hooks)},
      shell_(shell),
      stored_(shell.platform, shell.record),
      catalogue_(flow_),
      page_(flow_, stored_, [this](std::unique_ptr<LevelRoot> root, int number) { host(std::move(root), number); }),
      endPanels_(flow_, {.playAgain = [this] { playAgain(); },
                         .mainMenu = [this] { MainMenu(); },
                         .nextLevel = [this] { nextLevel(); }}),
      completion_(flow_, stored_, endPanels_) {
  shell_.screens.onEnter(Screen::DeclareState, [this] { stored_.levelVersionCheckFun(); });
  shell_.screens.onEnter(Screen::Title, [this] { loadLevelPictures(shell_.classes, *shell_.platform.content); });
}

void LevelFlow::host(std::unique_ptr<LevelRoot> root, int number) {
  shell_.sounds.stopMusic();
  shell_.layers[Layer::Level].add(root->clip());
  // Reads running_ at the time of the escape, as the new object does not exist yet while this is
  // made.
  const auto escaped = [this] {
    if (running_) completion_.shared_object(running_->number(), running_->root());
  };
  running_ = std::make_unique<RunningLevel>(flow_, std::move(root), number,
                                            RunningLevel::Endings{escaped, [this] { MainMenu(); }});
  shell_.level = running_.get();
  running_->getAccess();
  if (isTutorial(number)) {
    flow_.services.analytics.logTutLevelStartEvent(number);
  } else {
    flow_.services.analytics.logLevelStartEvent(number);
  }
}

void LevelFlow::playAgain() {
  flow_.services.newRelease.outerfalse();
  running_->root().playAgain();
  flow_.services.interstitials.ShowInterstitials();
}

void LevelFlow::nextLevel() {
  // A cloud restore behind the end panel may have brought another device's last level.
  shell_.record.setInteger("LastEntryLevel", running_->number());
  // Must precede MainMenu, which brings about the very entry of the catalogue that the flag is
  // meant for.
  catalogue_.skipToNextLevel();
  MainMenu();
}

void LevelFlow::MainMenu() {
  if (running_) putLevelAway();
  shell_.sounds.soundoff();
  shell_.sounds.gamesound1();
  endPanels_.hide();
  shell_.screens.go(Screen::CatalogueReentry);
}

void LevelFlow::putLevelAway() {
  running_->pause();
  running_->store();
  // A level left at one of the views that inPlay names, such as cong, is stored but not sent to
  // the cloud from here.
  if (inPlay(running_->view())) flow_.hooks.CheckNetBeforeSave();
  running_->root().clip()->remove();
  shell_.level = nullptr;
  // The wish to leave can come from the level itself, so destroying it here would pull the object
  // from under the running call. The timer of 0 ms does it afterwards.
  left_ = std::move(running_);
  shell_.stage.after(0, lifetime_, [this] {
    left_.reset();
    giveBackFreeMemory();
  });
}

}  // namespace quorrel
