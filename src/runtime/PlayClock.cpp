/*
 * Runs a repeating one-second timer that adds to the play time in LevelState, shows it and runs
 * the level's Tick hook; while paused, the timer goes on but tick() does nothing.
 */
#include "runtime/PlayClock.h"

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

std::string twoDigits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

int scoreFor(int seconds) {
  const long time = std::max(1, seconds);
  // Adding `time` before the division rounds to the nearest: 6 seconds give 1000 + 2000006 / 12 =
  // 167667.
  return static_cast<int>(1000 + (2'000'000 + time) / (2 * time));
}

void PlayClock::startPlay() {
  paused_ = false;
  level_.state.saved() ? show() : level_.interface["timeText"].setText("0:0");
  run();
}

void PlayClock::run() {
  stop();
  level_.stage.every(1000, running_, level_.event([this] { tick(); }));
}

void PlayClock::tick() {
  if (paused_) return;
  level_.state.countSecond();
  show();
  level_.run(Hook::Tick);
}

void PlayClock::show() const {
  // 125 seconds show as 02:05.
  const int time = level_.state.timeCount();
  level_.interface["timeText"].setText(twoDigits(time / 60) + ":" + twoDigits(time % 60));
}

}  // namespace quorrel
