// The real game without a window or a sound device, on a virtual clock, worked only as a player can work it.
// Whatever a player could not do throws DriveError. Nothing is drawn or decoded but for shot().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "drive/DriveError.h"
#include "platform/Json.h"
#include "platform/local/Recording.h"

namespace quorrel {

class LevelClip;
class OffscreenCanvas;

struct DriverOptions {
  std::string dataFolder;
  std::string contentFolder;
  Settings settings;
  // Runs before each launch, to script or replace the platform's services.
  std::function<void(Platform&)> prepare;
  std::uint32_t seed = 1;
};

class Driver {
 public:
  enum class Opening { Title, New, Continue };

  // Launches the game. No time has passed yet.
  explicit Driver(DriverOptions options);
  ~Driver();

  // One line of a script. Returns what its answer holds besides "ok".
  Json run(std::string_view line);
  // A failure's message starts with its line number and command.
  void runScript(std::string_view script);

  void open(int level, Opening opening = Opening::Title);
  void tap(std::string_view path);
  void tap(Point point);
  void use(int item, std::string_view path);
  void use(int item, Point to);
  void examine(int item);
  void press(Point point);
  void move(Point point);
  void release(Point point);
  void wait(std::int64_t milliseconds);
  void settle();
  void back();
  void background();
  void foreground();
  void restart();
  void expect(std::string_view condition);
  Json state();
  Json tree();
  // The layout's faults on the screen shown, one text each.
  Json layout();
  void shot(const std::string& file);

  // The topmost visible object of that path, or null.
  Clip* find(std::string_view path);
  bool visible(std::string_view path) { return find(path) != nullptr; }
  bool touchable(std::string_view path);
  // The text of a visible object, or of the first one inside it that has one.
  std::string text(std::string_view path);
  // Empty while no level is hosted.
  std::string view();
  // Draws the stage, and returns the pixels.
  const Bitmap& draw();

  Platform& platform() { return *platform_; }
  Stage& stage() { return game_->stage(); }
  ShellRoot& shell() { return game_->shell(); }
  // Throws DriveError while no level is hosted.
  LevelClip& level();
  // Over all launches.
  Recording& recording() { return recording_; }
  // The sounds played since the last call, in order.
  std::vector<std::string> soundsSinceAsked();
  std::int64_t timePlayed() const { return timePlayed_; }

 private:
  void launch();
  void requireRunning();
  void advanceTo(std::int64_t time);
  bool awaitsInput();
  const char* unsettledBy();

  DriverOptions options_;
  Recording recording_;
  // How many of the recording's sounds `state` has already reported.
  std::size_t soundsReported_ = 0;
  std::int64_t timePlayed_ = 0;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<OffscreenCanvas> canvas_;
};

}  // namespace quorrel
