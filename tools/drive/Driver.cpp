/*
 * Plays the game through its stage on a virtual clock. Each launch builds a platform and a game on
 * top of it, while the recording, the time played and the mark of reported sounds carry over.
 * Gestures are made of press, move and release, which leave the clock alone; tap and use then call
 * settle. Both settle and wait step the clock with advanceTo from one due event to the next.
 */
#include "drive/Driver.h"

#include <chrono>
#include <cmath>
#include <fstream>

#include "display/OffscreenCanvas.h"
#include "drive/ItemStrip.h"
#include "drive/Locator.h"
#include "drive/Navigator.h"
#include "platform/desktop/DesktopPlatform.h"
#include "runtime/LevelClip.h"
#include "runtime/LevelRoot.h"

namespace quorrel {
namespace {

constexpr std::chrono::milliseconds kPatience{60'000};
constexpr int kShortDelay = 3000;
constexpr int kTransferPoll = 10;
constexpr int kDragSteps = 4;

// Searches depth first, a clip's own field before its children, and skips everything under a
// hidden clip.
const Clip* firstText(const Clip& clip) {
  if (!clip.shown()) return nullptr;
  if (clip.textField()) return &clip;
  for (const ClipPtr& child : clip.children()) {
    if (const Clip* found = firstText(*child)) return found;
  }
  return nullptr;
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  launch();
}

// Defined here because the header only declares OffscreenCanvas, and unique_ptr needs the complete
// type to delete it.
Driver::~Driver() = default;

void Driver::launch() {
  // The game is built on the platform, so it must go first.
  game_.reset();
  platform_.reset();
  platform_ = makeHeadlessPlatform({options_.dataFolder, options_.contentFolder, options_.settings}, recording_,
                                   options_.seed++);
  if (options_.prepare) options_.prepare(*platform_);
  game_ = std::make_unique<Game>(*platform_);
}

std::vector<std::string> Driver::soundsSinceAsked() {
  const auto& sounds = recording_.sounds;
  if (soundsReported_ > sounds.size()) soundsReported_ = 0;  // someone cleared the recording
  // With five sounds recorded and three already reported, this takes the last two.
  std::vector<std::string> fresh(sounds.begin() + static_cast<std::ptrdiff_t>(soundsReported_), sounds.end());
  soundsReported_ = sounds.size();
  return fresh;
}

void Driver::requireRunning() {
  if (platform_->application->exitRequested()) throw DriveError("the game has ended");
  if (!game_->inForeground()) throw DriveError("the game is in the background");
}

void Driver::open(int level, Opening opening) {
  Navigator(*this, level).open(opening);
}

void Driver::tap(std::string_view path) {
  tap(requirePointReaching(requireVisible(stage(), path)));
}

void Driver::tap(Point point) {
  press(point);
  // Once exit is requested, `release` would throw.
  if (platform_->application->exitRequested()) return;  // the exit button acts on the press
  release(point);
  settle();
}

void Driver::use(int item, std::string_view path) {
  use(item, requirePointOn(requireVisible(stage(), path)));
}

void Driver::use(int item, Point to) {
  const Point from = requirePointReaching(scrollToItem(*this, item));
  press(from);
  // Moves to a quarter, half, three quarters and all of the way: from x 100 to 500, that is 200,
  // 300, 400 and 500.
  for (int step = 1; step <= kDragSteps; ++step) {
    const double t = static_cast<double>(step) / kDragSteps;
    move({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
  }
  release(to);
  settle();
}

void Driver::examine(int item) {
  tap(requirePointReaching(scrollToItem(*this, item)));
}

void Driver::press(Point point) {
  requireRunning();
  if (!kStageRect.contains(point)) throw DriveError("that point is off the stage");
  stage().pointerDown(point);
}

void Driver::move(Point point) {
  requireRunning();
  stage().pointerMove(point);
}

void Driver::release(Point point) {
  requireRunning();
  stage().pointerUp(point);
}

void Driver::advanceTo(std::int64_t time) {
  const std::int64_t now = platform_->events.now();
  // A time in the past counts as now, so the clock never runs back: at 500, a call with 400 adds
  // nothing and one with 650 adds 150.
  timePlayed_ += std::max(time, now) - now;
  platform_->events.advanceTo(std::max(time, now));
  game_->catchUp();
}

void Driver::wait(std::int64_t milliseconds) {
  const std::int64_t end = platform_->events.now() + milliseconds;
  game_->catchUp();
  // Asks again after each stop, since one event may schedule another. At 1000, a wait of 500 with
  // events due at 1200 and 1700 stops at 1200 and then ends at 1500.
  for (auto due = game_->nextDue(); due && *due <= end; due = game_->nextDue()) advanceTo(*due);
  advanceTo(end);
}

void Driver::settle() {
  EventQueue& events = platform_->events;
  // Two limits are needed: the virtual one ends a game that never comes to rest, and the real one
  // ends a stuck transfer, during which this loop does not advance the virtual clock.
  const std::int64_t limit = events.now() + kPatience.count();
  const auto realLimit = std::chrono::steady_clock::now() + kPatience;
  game_->catchUp();
  while (const char* reason = unsettledBy()) {
    if (events.now() >= limit || std::chrono::steady_clock::now() >= realLimit) {
      throw DriveError(std::string("not settled after 60 s: ") + reason);
    }
    if (events.transferPending()) {
      events.waitForTransfers(kTransferPoll);
      game_->catchUp();
    } else {
      // With nothing due, this jumps to the limit, and the next round throws if the game is still
      // unsettled.
      advanceTo(std::min(game_->nextDue().value_or(limit), limit));
    }
  }
}

const char* Driver::unsettledBy() {
  const EventQueue& events = platform_->events;
  if (platform_->application->exitRequested()) return nullptr;
  if (events.transferPending()) return "a transfer is under way";
  if (stage().busy()) return "an animation or a short delay is pending";
  // An event 2999 ms away keeps the game unsettled; one 3000 ms away or later is left pending.
  if (const auto due = events.nextDue(); due && *due - events.now() < kShortDelay) return "a service has yet to answer";
  return awaitsInput() ? nullptr : "input is off";
}

// A level also switches its input off while a panel of the shell waits for the player.
bool Driver::awaitsInput() {
  const LevelRoot* root = shell().level();
  if (!root || level().inputOn() || !root->clip()->shown()) return true;
  // The level is shown with its input off, which counts as waiting for the player only if what
  // takes a touch at the stage's centre lies over the level.
  const Clip* front = stage().touchTarget(kStageRect.centre());
  return front && liesOver(*front, *root->clip());
}

void Driver::back() {
  requireRunning();
  shell().backKey();
}

void Driver::background() {
  game_->setForeground(false);
}

void Driver::foreground() {
  game_->setForeground(true);
}

void Driver::restart() {
  background();
  launch();
}

void Driver::expect(std::string_view condition) {
  if (!level().holds(condition)) throw DriveError("'" + std::string(condition) + "' does not hold in view " + view());
}

const Bitmap& Driver::draw() {
  if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>();
  stage().draw(*canvas_);
  return canvas_->bitmap();
}

void Driver::shot(const std::string& file) {
  draw();
  // The flush makes a failed write show in the stream's state before it is tested. `draw` has to
  // come first, as it creates the canvas.
  if (!(std::ofstream(file, std::ios::binary) << canvas_->png() << std::flush))
    throw DriveError("cannot write " + file);
}

Clip* Driver::find(std::string_view path) {
  return findVisible(stage(), path);
}

bool Driver::touchable(std::string_view path) {
  Clip* clip = find(path);
  return clip && pointReaching(*clip);
}

std::string Driver::text(std::string_view path) {
  const Clip* holder = firstText(requireVisible(stage(), path));
  return holder ? holder->text() : "";
}

std::string Driver::view() {
  return shell().level() ? shell().level()->view() : "";
}

LevelClip& Driver::level() {
  if (!shell().level()) throw DriveError("no level is open");
  return shell().level()->gameMc();
}

}  // namespace quorrel
