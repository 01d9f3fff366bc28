// bench: speed and memory, each as a ratio to a floor measured in the same run. Run under a display on which the
// game's window opens at the pictures' own size, 1600 x 960, such as one of 1920 x 1080;
// `make bench` starts one. The measures that need a clean process run in a copy of this program.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/MainLoop.h"
#include "display/Picture.h"
#include "display/ZipReader.h"
#include "drive/Driver.h"
#include "drive/Locator.h"
#include "drive/Script.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Memory.h"
#include "platform/desktop/ProgramFolder.h"
#include "platform/desktop/SdlCanvas.h"
#include "runtime/LevelClip.h"
#include "runtime/LevelRoot.h"
#include "storage/LevelNumber.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

struct Level {
  int number;
  fs::path walkthrough;
  bool downloaded;
};

// Every level with a walkthrough, and the sample as a downloaded one.
std::vector<Level> levels() {
  std::vector<Level> found;
  for (const auto& entry : fs::recursive_directory_iterator(QUORREL_SOURCE_DIR "/levels")) {
    if (entry.path().filename() != "walkthrough.txt") continue;
    std::ifstream document(entry.path().parent_path() / "level.yaml");
    for (std::string line; std::getline(document, line);) {
      if (line.starts_with("level:")) found.push_back({std::stoi(line.substr(6)), entry.path(), false});
    }
  }
  found.push_back({25, QUORREL_SOURCE_DIR "/tests/fixtures/sample/walkthrough.txt", true});
  // In the order that the game leads a player through them, the tutorials first, whatever order the folders are
  // listed in.
  std::ranges::sort(found, {},
                    [](const Level& level) { return std::pair(level.number < kFirstTutorial, level.number); });
  return found;
}

void install(const std::string& folder, const Level& level) {
  if (level.downloaded) {
    fs::copy_file(QUORREL_FIXTURES_DIR "/" + levelFileName(level.number),
                  fs::path(folder) / levelFileName(level.number), fs::copy_options::skip_existing);
  }
}

// The biggest picture of the sample, which is a room's backdrop, decoded as a draw decodes it. The machine's load
// changes over a run, so decodings are taken at several moments of it, each just before what is measured against
// them, and the floor is their median.
class BackdropDecoding {
 public:
  BackdropDecoding() {
    std::ifstream file(QUORREL_FIXTURES_DIR "/Game25.lvx", std::ios::binary);
    const auto entries = unzip(std::string(std::istreambuf_iterator<char>(file), {}), LvxFile::kMaxBytes);
    const auto biggest = std::ranges::max_element(
        entries, {}, [](const auto& entry) { return entry.first.ends_with(".webp") ? entry.second.size() : 0; });
    picture_ = std::make_unique<Picture>(biggest->first, biggest->second);
    // The first decoding of all also warms the caches; it is not counted.
    const Bitmap pixels = picture_->render();
  }

  void sample(int decodings) {
    for (int i = 0; i < decodings; ++i) {
      const auto start = Clock::now();
      const Bitmap pixels = picture_->render();
      times_.push_back(millisecondsSince(start));
    }
  }

  double milliseconds() const { return median(times_); }
  std::size_t count() const { return times_.size(); }
  double fastest() const { return times_.empty() ? 0 : *std::ranges::min_element(times_); }
  double slowest() const { return times_.empty() ? 0 : *std::ranges::max_element(times_); }

 private:
  std::unique_ptr<Picture> picture_;
  std::vector<double> times_;
};

// Runs this program again with one argument, and waits for it to write a line: how long that took, the line, and
// the peak memory of the copy.
struct Copy {
  double milliseconds;
  std::string line;
  double peakMiB;
};

Copy runCopy(const char* self, const char* mode) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("no pipe");
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    execl(self, self, mode, nullptr);
    _exit(127);
  }
  close(out[1]);
  std::string line;
  for (char c; read(out[0], &c, 1) == 1 && c != '\n';) line += c;
  const double milliseconds = millisecondsSince(start);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(std::string(mode) + " failed");
  return {milliseconds, line, usage.ru_maxrss / 1024.0};
}

// A window at the stage's size, with one texture drawn: what any program on this display costs.
int bareWindow() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1600, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1600, 960);
  std::vector<std::uint32_t> pixels(1600 * 960, 0xff336699);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 1600 * 4);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  std::cout << "shown" << std::endl;
  return 0;
}

// The launch shows its loading bar and then the first questions, which wait for an answer.
constexpr double kSettling = 12000, kAtRest = 3000;

// Counts the frames that the main loop draws and how long it sleeps, from a moment on, and closes after a while.
class WatchedWindow : public Window {
 public:
  WatchedWindow(std::unique_ptr<Window> window, double countFromMs, double closeAtMs)
      : window_(std::move(window)), countFrom_(countFromMs), closeAt_(closeAtMs) {}
  Canvas& canvas() override {
    frames += counting();
    return window_->canvas();
  }
  void setIcon(Bitmap icon) override { window_->setIcon(std::move(icon)); }
  std::vector<WindowEvent> wait(int timeoutMs) override {
    if (millisecondsSince(start_) > closeAt_) return {{WindowEvent::Kind::Quit, {}}};
    if (wayIn && !counting()) {
      if (auto taps = wayIn(); !taps.empty()) return taps;
    }
    const bool counted = counting();
    const auto start = Clock::now();
    auto events = window_->wait(timeoutMs);
    if (counted) asleep += millisecondsSince(start);
    return events;
  }
  bool counting() const { return millisecondsSince(start_) > countFrom_; }
  void countAfter(double delayMs, double forMs) {
    countFrom_ = millisecondsSince(start_) + delayMs;
    closeAt_ = countFrom_ + forMs;
  }
  // Until counting starts: the touches that lead on, if any are due.
  std::function<std::vector<WindowEvent>()> wayIn;

  int frames = 0;
  double asleep = 0;

 private:
  std::unique_ptr<Window> window_;
  double countFrom_, closeAt_;
  Clock::time_point start_ = Clock::now();
};

// The game's own start, as far as its first frame; or, with nothing touched, what the loop draws once the launch has
// settled.
int firstFrame(bool idle) {
  const ScratchFolder data;
  const auto start = Clock::now();
  WatchedWindow window(openDesktopWindow("Quorrel Escape"), kSettling, kSettling + kAtRest);
  const auto platform = makeDesktopPlatform({data.path(), contentFolderOfProgram(), Settings()});
  Game game(*platform);
  game.catchUp();
  if (!idle) {
    game.stage().draw(window.canvas());
    std::cout << "drawn " << millisecondsSince(start) << std::endl;
    return 0;
  }
  MainLoop(game, window).run();
  std::cout << window.frames << " " << window.asleep / kAtRest << std::endl;
  return 0;
}

// The same in a level's first room, which only its clock changes: a game of the sample, stored beforehand, is
// continued by real touches from the catalogue on.
int idleInLevel() {
  const ScratchFolder data;
  const auto all = levels();
  const Level sample = *std::ranges::find_if(all, &Level::downloaded);
  install(data.path(), sample);
  {
    Driver game({data.path(), contentFolderOfProgram()});
    game.open(sample.number, Driver::Opening::New);
    game.background();
  }
  // Counting starts a while after play does, once the room has faded in; until then it is only a limit.
  constexpr double kWayIn = 30000, kFadingIn = 1500, kInRoom = 6000;
  WatchedWindow window(openDesktopWindow("Quorrel Escape"), kWayIn, kWayIn + kAtRest);
  const auto platform = makeDesktopPlatform({data.path(), contentFolderOfProgram(), Settings()});
  Game game(*platform);
  auto lastTouch = Clock::now();
  bool inPlay = false;
  window.wayIn = [&]() -> std::vector<WindowEvent> {
    const LevelRoot* level = game.shell().level();
    if (level && level->gameMc().playing()) {
      if (!std::exchange(inPlay, true)) window.countAfter(kFadingIn, kInRoom);
      return {};
    }
    if (millisecondsSince(lastTouch) < 500) return {};
    for (const char* path : {"continu", "consent_accept", "ad_close", "continuebtn", "L25"}) {
      Clip* clip = findVisible(game.stage(), path);
      const auto point = clip ? pointReaching(*clip) : std::nullopt;
      if (!point) continue;
      lastTouch = Clock::now();
      return {{WindowEvent::Kind::PointerDown, *point}, {WindowEvent::Kind::PointerUp, *point}};
    }
    return {};
  };
  MainLoop(game, window).run();
  if (!inPlay) throw std::runtime_error("the level was not reached");
  std::cout << window.frames << " " << window.asleep / kInRoom << std::endl;
  return 0;
}

// From the end of a level back to the catalogue, as a player leaves it, closing first what the game may offer over
// the end panel: a rating, another title.
void leave(Driver& game) {
  game.run("settle");
  for (int offered = 0; offered < 3; ++offered) {
    Clip* const menu = findVisible(game.stage(), "MainMeneumc");
    Clip* const close = findVisible(game.stage(), "btnClose");
    if (!close || (menu && pointReaching(*menu))) break;
    game.tap(requirePointReaching(*close));
    game.run("settle");
  }
  game.run("tap MainMeneumc");
  game.run("settle");
}

double residentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  }
  throw std::runtime_error("the process's status tells no resident memory");
}

// Plays every walkthrough, drawing each view it comes to, and leaves the level, twice over. Writes the peak after each
// round, and the memory held in the catalogue after each. One game plays them all, as in a player's run: a game made
// anew for each level would build its whole shell again each time, which the program never does, in a heap laid out
// afresh by the one taken apart.
int rounds() {
  // On a window of the game, as a player sees them.
  const std::unique_ptr<Window> window = openDesktopWindow("Quorrel Escape");
  std::vector<double> peaks, held;
  const ScratchFolder data;
  Driver game({data.path(), contentFolderOfProgram()});
  for (int round = 0; round < 2; ++round) {
    for (const Level& level : levels()) {
      // A downloaded level is stored before each visit, as a download would store it: the game deletes a finished
      // one's file once another level is finished, and there is no server here to fetch it from again.
      install(data.path(), level);
      // The catalogue first, which is what a player sees between levels.
      game.stage().draw(window->canvas());
      forEachCommand(readScript(level.walkthrough), [&](std::string_view command) {
        const std::string before = game.view();
        game.run(command);
        if (game.view() != before) game.stage().draw(window->canvas());
      });
      leave(game);
      game.stage().draw(window->canvas());
      window->wait(0);
      // The driver's own list of the sounds played, which the game does not keep.
      game.recording().sounds = {};
    }
    peaks.push_back(peakMiB());
    held.push_back(residentMiB());
  }
  std::cout << peaks[0] << " " << peaks[1] << " " << held[0] << " " << held[1] << std::endl;
  return 0;
}

struct Ratio {
  std::string what;
  double value, limit;
};

// A touch that led to another view, timed until that view was ready to draw, with all its pictures at hand on the
// graphics device, and until it was drawn and shown.
struct Touch {
  double milliseconds;
  double drawnMilliseconds;
  int level;
  std::string what;
};

std::vector<double> millisecondsOf(const std::vector<Touch>& touches, double Touch::*time = &Touch::milliseconds) {
  std::vector<double> times;
  for (const Touch& touch : touches) times.push_back(touch.*time);
  return times;
}

const Touch& slowestOf(const std::vector<Touch>& touches, double Touch::*time = &Touch::milliseconds) {
  return *std::ranges::max_element(touches, {}, time);
}

void summarise(const char* where, const std::vector<Touch>& touches, double decoding) {
  if (touches.empty()) return;
  for (const auto& [until, time] :
       {std::pair{"ready to draw", &Touch::milliseconds}, {"drawn", &Touch::drawnMilliseconds}}) {
    const Touch& slowest = slowestOf(touches, time);
    const double middle = median(millisecondsOf(touches, time));
    std::printf("touches %s, until %s: %zu, median %.1f ms (%.2f x), worst %.1f ms (%.2f x): level %d, %s\n", where,
                until, touches.size(), middle, middle / decoding, slowest.*time, slowest.*time / decoding,
                slowest.level, slowest.what.c_str());
  }
}

// The window's canvas, noting when each frame has all that it draws at hand: when it begins.
class ReadyClock : public Canvas {
 public:
  explicit ReadyClock(Canvas& canvas) : canvas_(canvas) {}
  void prepare(const std::vector<ImagePtr>& images) override { canvas_.prepare(images); }
  void begin() override {
    ready = Clock::now();
    canvas_.begin();
  }
  void draw(const ImagePtr& image, const Placement& placement) override { canvas_.draw(image, placement); }
  void end() override { canvas_.end(); }

  Clock::time_point ready;

 private:
  Canvas& canvas_;
};

// Which renderer draws, and at what size; the figures hold for the pictures' own size only.
void describeRenderer(Canvas& canvas) {
  const auto* sdl = dynamic_cast<SdlCanvas*>(&canvas);
  if (!sdl) throw std::runtime_error("the window does not draw with SDL");
  const auto [width, height] = sdl->outputSize();
  std::printf("drawn by SDL's %s renderer at %d x %d\n", sdl->rendererName().c_str(), width, height);
  if (width != kStageWidth * kPixelsPerUnit || height != kStageHeight * kPixelsPerUnit) {
    throw std::runtime_error("the window is not at the pictures' own size; the display is too small");
  }
}

int measure(const char* self) {
  std::vector<Ratio> ratios;
  BackdropDecoding decodings;
  decodings.sample(9);
  const Copy bare = runCopy(self, "--bare");
  const Copy start = runCopy(self, "--first-frame");
  std::printf("floor: a bare window shows in %.0f ms and takes %.0f MiB\n", bare.milliseconds, bare.peakMiB);
  std::printf("the game's first frame: %.0f ms, %.0f MiB\n", start.milliseconds, start.peakMiB);
  ratios.push_back({"start to the first frame / the bare window", start.milliseconds / bare.milliseconds, 2});

  // Touches and openings are drawn as a player sees them: on a window of the game at the pictures' own size.
  const std::unique_ptr<Window> window = openDesktopWindow("Quorrel Escape");
  describeRenderer(window->canvas());
  ReadyClock canvas(window->canvas());
  std::vector<Touch> touches;
  std::vector<double> openings;
  std::string slowestFile;
  double played = 0, spent = 0;
  for (const Level& level : levels()) {
    decodings.sample(3);
    const ScratchFolder data;
    install(data.path(), level);
    Driver game({data.path(), contentFolderOfProgram()});
    const auto draw = [&] { game.stage().draw(canvas); };
    // From the catalogue, once the launch is over and it is shown: the touch on the level's cell, and what follows up
    // to its title.
    // The first opening is not counted; of the next three, one at the mercy of whatever else the machine does, the
    // median is.
    std::vector<double> times;
    for (int time = 0; time < 4; ++time) {
      draw();
      const auto opening = Clock::now();
      game.open(level.number);
      draw();
      if (time > 0) times.push_back(millisecondsSince(opening));
      game.run("back");
      game.run("tap exit_btn");
    }
    openings.push_back(median(times));
    if (openings.back() >= *std::ranges::max_element(openings)) slowestFile = levelFileName(level.number);
    const std::string script = readScript(level.walkthrough);
    forEachCommand(script, [&](std::string_view command) {
      const std::string before = game.view();
      const bool tap = command.starts_with("tap ");
      const auto start = Clock::now();
      game.run(command);
      // The escape itself leads out of the level's views, to the end panels.
      if (tap && game.view() != before && !game.view().empty() && game.view() != "cong") {
        draw();
        const double ready = std::chrono::duration<double, std::milli>(canvas.ready - start).count();
        touches.push_back({ready, millisecondsSince(start), level.number, std::string(command) + " to " + game.view()});
      }
    });
    // What the window was told meanwhile, so that it does not pile up.
    window->wait(0);
    // The same again, drawing nothing, against the time that it plays for.
    const ScratchFolder again;
    install(again.path(), level);
    Driver quiet({again.path(), contentFolderOfProgram()});
    const auto walking = Clock::now();
    quiet.runScript(script);
    spent += millisecondsSince(walking);
    played += static_cast<double>(quiet.timePlayed());
  }
  decodings.sample(9);
  const double decoding = decodings.milliseconds();
  std::printf("floor: a backdrop decodes in %.1f ms, the median of %zu decodings over the run (%.1f to %.1f ms)\n",
              decoding, decodings.count(), decodings.fastest(), decodings.slowest());
  std::printf("%zu touches that led to another view, %zu level files opened, %.0f s of play\n", touches.size(),
              openings.size(), played / 1000);
  std::vector<Touch> inLevel20;
  std::ranges::copy_if(touches, std::back_inserter(inLevel20), [](const Touch& touch) { return touch.level == 20; });
  summarise("over all levels", touches, decoding);
  summarise("in level 20", inLevel20, decoding);
  std::printf("the slowest level file: %s, %.1f ms to its title (the median of three openings)\n", slowestFile.c_str(),
              *std::ranges::max_element(openings));
  if (inLevel20.empty()) throw std::runtime_error("level 20 had no touch that led to another view");
  ratios.push_back({"touch to the next view ready to draw in level 20, median / a backdrop",
                    median(millisecondsOf(inLevel20)) / decoding, 2});
  ratios.push_back({"touch to the next view ready to draw in level 20, worst / a backdrop",
                    slowestOf(inLevel20).milliseconds / decoding, 4});
  ratios.push_back({"level file to its title view drawn, worst median / a backdrop",
                    *std::ranges::max_element(openings) / decoding, 8});
  ratios.push_back({"a walkthrough without drawing / its game time (x 500)", spent / played * 500, 1});

  const Copy memory = runCopy(self, "--rounds");
  double firstRound = 0, secondRound = 0, heldAfterFirst = 0, heldAfterSecond = 0;
  std::sscanf(memory.line.c_str(), "%lf %lf %lf %lf", &firstRound, &secondRound, &heldAfterFirst, &heldAfterSecond);
  std::printf(
      "peak memory after a round: %.1f MiB, after a second: %.1f MiB (%.3f x); held in the catalogue after "
      "each: %.1f and %.1f MiB\n",
      firstRound, secondRound, secondRound / firstRound, heldAfterFirst, heldAfterSecond);
  ratios.push_back({"peak memory after every level / the bare window", firstRound / bare.peakMiB, 1.5});
  ratios.push_back({"peak memory after a second round / the bare window", secondRound / bare.peakMiB, 1.5});
  // That a second round holds no more than the first is told by what is held at rest, not by the two peaks. A view's
  // peak rests on when the decoding threads happen to finish its pictures: level 20, played five times over from the
  // same memory held to within 0.1 MiB, peaked within ranges of 1.2 to 3.1 MiB in three runs, and the peaks of two
  // rounds differ by as much with nothing leaking. What is held in the catalogue after a second round is a few
  // tenths of a MiB more than after the first, as the fonts' caches fill and the catalogue shows the levels finished,
  // and then stays; a leak of half a MiB a round shows.
  constexpr double kHeldMovesBy = 0.005;
  ratios.push_back(
      {"memory held after a second round / after the first", heldAfterSecond / heldAfterFirst, 1 + kHeldMovesBy});

  const Copy idle = runCopy(self, "--idle");
  int frames = 0;
  double asleep = 0;
  std::sscanf(idle.line.c_str(), "%d %lf", &frames, &asleep);
  ratios.push_back({"frames drawn in 3 s while the first question waits", static_cast<double>(frames), 0});
  std::printf("the loop slept %.0f%% of that time\n", asleep * 100);
  const Copy inLevel = runCopy(self, "--idle-in-level");
  std::sscanf(inLevel.line.c_str(), "%d %lf", &frames, &asleep);
  // One a second, and one more where the six seconds begin or end with a tick.
  ratios.push_back({"frames drawn in 6 s in a room at rest (the clock's)", static_cast<double>(frames), 7});
  std::printf("in the room the loop slept %.0f%% of that time\n", asleep * 100);

  bool within = true;
  for (const Ratio& ratio : ratios) {
    const bool ok = ratio.value <= ratio.limit + 1e-9;
    within = within && ok;
    std::printf("%-70s %7.3f  at most %-6.4g %s\n", ratio.what.c_str(), ratio.value, ratio.limit, ok ? "" : "OVER");
  }
  return within ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quorrel

int main(int argc, char** argv) try {
  using namespace quorrel;
  // As the game does.
  mapLargeBlocksApart();
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--bare") return bareWindow();
  if (mode == "--first-frame") return firstFrame(false);
  if (mode == "--idle") return firstFrame(true);
  if (mode == "--idle-in-level") return idleInLevel();
  if (mode == "--rounds") return rounds();
  return measure(argv[0]);
} catch (const std::exception& failure) {
  std::cerr << "bench: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
