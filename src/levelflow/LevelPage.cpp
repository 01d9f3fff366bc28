/*
 * Loads the chosen level and passes it on for play. Once the advert step calls back,
 * CheckFileValidate picks the source, and each source ends either in finish or in an error whose
 * retry loads again. Delayed steps hang on visit_ and a download on transfer_; endVisit ends both,
 * so that nothing from an earlier visit acts on the next. The steps share level_, which is set on
 * entry.
 */
#include "levelflow/LevelPage.h"

#include "levelflow/CataloguePages.h"

namespace quorrel {
namespace {

constexpr int kHomeToCatalogueMs = 500;

}  // namespace

LevelPage::LevelPage(FlowContext& flow, StoredLevels& stored, HandOver handOver)
    : flow_(flow), shell_(flow.shell), stored_(stored), handOver_(std::move(handOver)), display_(shell_, [this] {
        homebtn_fun();
      }) {
  shell_.screens.onEnter(Screen::LevelPage, [this] { enter(); });
  shell_.screens.onLeave(Screen::LevelPage, [this] {
    endVisit();
    display_.hide();
  });
  flow_.services.interstitials.onReachable = [this] { display_.showNetworkNotice(false); };
}

void LevelPage::enter() {
  level_ = shell_.ssst;
  flow_.services.newRelease.outerfalse();
  display_.open(level_);
  display_.showNetworkNotice(isDownloadable(level_) && flow_.services.interstitials.isNetworkFailed());
  flow_.services.interstitials.beforeLevel(visit_.guard([this] { CheckFileValidate(); }));
}

void LevelPage::homebtn_fun() {
  shell_.sounds.ClickSound();
  // Comes before the timer below, which hangs on visit_: renewing afterwards would cancel the way
  // to the catalogue.
  endVisit();
  display_.freeze();
  if (downloadedThisRun_) stored_.DeleteFile(level_);
  shell_.stage.after(kHomeToCatalogueMs, visit_, [this] { shell_.screens.go(Screen::Catalogue); });
}

void LevelPage::endVisit() {
  visit_.renew();
  transfer_.reset();
  flow_.services.interstitials.cancelWait();
}

void LevelPage::CheckFileValidate() {
  shell_.record.setFlag("adsshow", true);
  if (!isDownloadable(level_)) {
    // A packaged level is listed as started before its bar runs, while a downloadable one waits
    // until finish.
    markStarted();
    display_.runBar([this] { loadPackaged(); });
  } else if (stored_.has(level_)) {
    // Later, so that the entry of the screen ends before the level begins.
    shell_.stage.after(0, visit_, [this] { loadStoredCopy(); });
  } else {
    fetch(Keep::Yes);
  }
}

void LevelPage::loadPackaged() {
  if (auto root = makeLevel(shell_.platform.content->read(levelFileName(level_)))) return finish(std::move(root));
  display_.showPackageError([this] { loadPackaged(); });
}

void LevelPage::loadStoredCopy() {
  if (auto root = makeLevel(stored_.read(level_))) return finish(std::move(root));
  stored_.DeleteFile(level_);
  // The unusable copy has just been deleted. A retry fetches the level with Keep::No, so it is
  // played without being stored.
  fail(kNotALevel, Keep::No);
}

void LevelPage::fetch(Keep keep) {
  if (keep == Keep::Yes) downloadedThisRun_ = true;
  display_.watchForWeakNetwork();
  // Held in transfer_ so that endVisit can drop the download when the player leaves.
  transfer_ = shell_.platform.https->get({
      .url = shell_.platform.settings.address("server_path", levelFileName(level_)),
      .onComplete = [this, keep](const std::string& bytes) { takeFetched(bytes, keep); },
      .onError = [this, keep](int code) { fail(code, keep); },
      .onProgress = [this](std::size_t received, std::size_t total) { display_.showProgress(received, total); },
      .onStatus = [this](int status) { display_.showStatus(status); },
      .maxBytes = LvxFile::kMaxBytes,
  });
}

void LevelPage::takeFetched(const std::string& bytes, Keep keep) {
  // Parsed before it is stored, so bytes that do not make a level never reach the store. If
  // storing fails, the level made here is discarded and the player gets code 21 with a retry.
  std::unique_ptr<LevelRoot> root = makeLevel(bytes);
  if (!root) return fail(kNotALevel, keep);
  if (keep == Keep::Yes && !stored_.store(level_, bytes)) return fail(kNotStored, keep);
  finish(std::move(root));
}

void LevelPage::fail(int code, Keep keepOnRetry) {
  // Code 20 reads err-internet-20 if the network has failed, and err-loading-20 otherwise.
  const char* kind = flow_.services.interstitials.isNetworkFailed() ? "err-internet-" : "err-loading-";
  display_.showError(kind + std::to_string(code), [this, keepOnRetry] {
    shell_.sounds.ClickSound();
    fetch(keepOnRetry);
  });
}

// Null if there are no bytes, or they are not a sound level.
std::unique_ptr<LevelRoot> LevelPage::makeLevel(std::optional<std::string> bytes) const {
  if (!bytes) return nullptr;
  try {
    // Only LoadError turns into null; any other exception goes on to the caller.
    return std::make_unique<LevelRoot>(shell_.stage, LvxFile::load(std::move(*bytes)), level_);
  } catch (const LoadError&) {
    return nullptr;
  }
}

void LevelPage::markStarted() {
  if (!shell_.record.lists(kStartedLevelsKey, level_)) shell_.record.append(kStartedLevelsKey, level_);
}

void LevelPage::finish(std::unique_ptr<LevelRoot> root) {
  if (isDownloadable(level_)) {
    markStarted();
    shell_.record.MainStorage();
  }
  display_.hide();
  handOver_(std::move(root), level_);
}

}  // namespace quorrel
