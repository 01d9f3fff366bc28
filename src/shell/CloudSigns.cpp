/*
 * Slides two signs in and out by tweens and timers. The indicator stays until endIndicator() or
 * its time limit; the notice leaves by itself. Each new showing renews the sign's lifetime, so
 * that a timer left from an earlier one doesn't end it too soon.
 */
#include "shell/CloudSigns.h"

#include "ui/ShellContext.h"

namespace quorrel {
namespace {

constexpr int kSlideMs = 500;
constexpr double kIndicatorOutX = -100, kIndicatorInX = 20, kIndicatorY = 446;
// Counted from the start of the slide in, so a save whose end is not reported leaves the sign up
// for 8 seconds in all.
constexpr int kIndicatorLimitMs = 8000;
constexpr double kNoticeOutY = -120, kNoticeInY = 100;
constexpr int kNoticePauseMs = 1800;

}  // namespace

CloudSigns::CloudSigns(ShellContext& shell)
    : shell_(shell),
      indicator_(shell, Layer::Popups, "SaveIndicator", "saveMc"),
      notice_(shell, Layer::Popups, "AccountNotice", "RS_POP") {
  removeIndicator();
  notice_.clip().setPosition({kStageWidth / 2, kNoticeOutY});
}

void CloudSigns::startIndicator() {
  indicator_.show();
  shell_.stage.tween(indicator_.clip(), {.x = kIndicatorInX}, kSlideMs, [this] { indicator_["mc"].goTo(2); });
  indicatorLimit_.renew();
  shell_.stage.after(kIndicatorLimitMs, indicatorLimit_, [this] { removeIndicator(); });
}

void CloudSigns::endIndicator() {
  // The time limit may have taken the sign away already; there is then nothing to slide out.
  if (!indicator_.visible()) return;
  indicatorLimit_.renew();
  indicator_["mc"].goTo(1);
  shell_.stage.tween(indicator_.clip(), {.x = kIndicatorOutX}, kSlideMs, [this] { removeIndicator(); });
}

void CloudSigns::removeIndicator() {
  indicator_["mc"].goTo(1);
  indicator_.clip().setPosition({kIndicatorOutX, kIndicatorY});
  indicator_.hide();
}

void CloudSigns::ShowNotiPop() {
  noticePause_.renew();
  notice_.show();
  // In for 500 ms, a pause of 1800, out for 500: the notice is gone after about 2800 ms.
  shell_.stage.tween(notice_.clip(), {.y = kNoticeInY}, kSlideMs, [this] {
    shell_.stage.after(kNoticePauseMs, noticePause_, [this] {
      shell_.stage.tween(notice_.clip(), {.y = kNoticeOutY}, kSlideMs, [this] { notice_.hide(); });
    });
  });
}

}  // namespace quorrel
