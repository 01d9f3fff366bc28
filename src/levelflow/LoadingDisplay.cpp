/*
 * Drives one panel through a load: open resets it, progress or a timed bar follows, and then it is
 * hidden or offers a retry. Two lifetimes govern the delayed work. visit_ covers the Home button,
 * the end of the bar and retries, while weakNetworkWatch_ covers only the note on a slow
 * connection, so an error can stop that note without ending the visit. freeze renews both, and
 * hide goes through freeze.
 */
#include "levelflow/LoadingDisplay.h"

#include <algorithm>

#include "levelflow/LevelPicture.h"

namespace quorrel {
namespace {

constexpr int kHomeDelayMs = 1600;
constexpr int kWeakNetworkMs = 30000;
constexpr double kPictureScale = 1.41;

}  // namespace

LoadingDisplay::LoadingDisplay(ShellContext& shell, Action home)
    : shell_(shell), panel_(shell, Layer::Screen, "LevelPage", "LevelPage") {
  panel_.onClick("Homebtn", std::move(home));
}

void LoadingDisplay::open(int level) {
  const bool tutorial = isTutorial(level);
  panel_["title"].setLocalisedText(tutorial ? "Tutorial {0}" : "Level {0}",
                                   {std::to_string(tutorial ? level - kFirstTutorial + 1 : level)});
  showLevelPicture(shell_.classes, panel_["picture"], level, kPictureScale);
  for (const char* name : {"weak", "Homebtn", "txtInfo2", "LoaderBar1"}) panel_[name].hide();
  panel_["LoaderBar"].show();
  showLoading(true);
  // Both hide and freeze leave the panel without input, so each opening must turn it on again.
  panel_.clip().setInputEnabled(true);
  panel_.show();
  shell_.stage.after(kHomeDelayMs, visit_, [this] { panel_["Homebtn"].show(); });
}

void LoadingDisplay::hide() {
  freeze();
  panel_.hide();
}

void LoadingDisplay::freeze() {
  visit_.renew();
  weakNetworkWatch_.renew();
  panel_["LoaderBar"].goTo(1);
  panel_["LoaderBar1"].goTo(1);
  panel_.clip().setInputEnabled(false);
}

void LoadingDisplay::runBar(Action done) {
  panel_["LoaderBar"].hide();
  panel_["LoaderBar1"].show();
  // Guarded by the visit: if the player goes home first, done is not called.
  panel_["LoaderBar1"].playOnce(2, 0, visit_.guard(std::move(done)));
}

void LoadingDisplay::showProgress(std::size_t received, std::size_t total) {
  // Received is capped at the total, so more bytes than announced still read as 100. For example,
  // 300 of 1200 gives 25, and an unknown length stays at 0.
  const int percent = total == 0 ? 0 : static_cast<int>(std::min(received, total) * 100 / total);
  panel_["LoaderBar"].goTo(percent);
  panel_["percent_txt"].setText(std::to_string(percent) + "%");
}

void LoadingDisplay::showStatus(int status) {
  panel_["error_txt"].setText(std::to_string(status));
}

void LoadingDisplay::watchForWeakNetwork() {
  shell_.stage.after(kWeakNetworkMs, weakNetworkWatch_, [this] { panel_["weak"].show(); });
}

void LoadingDisplay::showError(const std::string& code, Action retry) {
  offerRetry(std::move(retry), /*fromPackage=*/false);
  // Set after offerRetry, whose call to showLoading empties this line.
  panel_["error_txt"].setText(code);
}

void LoadingDisplay::showPackageError(Action retry) {
  offerRetry(std::move(retry), /*fromPackage=*/true);
}

void LoadingDisplay::offerRetry(Action retry, bool fromPackage) {
  // The load has ended, so the pending note on a slow connection must not appear beside the error.
  weakNetworkWatch_.renew();
  showLoading(false);
  showNetworkNotice(true);
  panel_["Homebtn"].show();
  panel_.onClick("refresBtn", [this, fromPackage, retry = std::move(retry)] {
    showLoading(true);
    // Reading the package waits on nothing, and a failure brings both back.
    if (fromPackage) {
      showNetworkNotice(false);
      panel_["Homebtn"].hide();
    }
    // A retry that fails at once replaces this handler, so it must not run from within it.
    shell_.stage.after(0, visit_, retry);
  });
}

void LoadingDisplay::showLoading(bool loading) {
  panel_["loadTxt"].setVisible(loading);
  panel_["txtInfo1"].setVisible(!loading);
  panel_["refresBtn"].setVisible(!loading);
  // A retry starts with the bar reset and no percentage or status left over from the failed
  // attempt.
  panel_["LoaderBar"].goTo(1);
  panel_["percent_txt"].setText("");
  panel_["error_txt"].setText("");
}

}  // namespace quorrel
