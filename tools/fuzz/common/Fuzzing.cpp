#include "fuzz/common/Fuzzing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "drive/Driver.h"
#include "drive/Locator.h"
#include "explore/Player.h"
#include "fuzz/common/SavedGames.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

// No server answers: every address gives 404, from the queue, as a real transfer would, and never inside the call
// that asked.
class NoServers : public Https {
 public:
  explicit NoServers(EventQueue& events) : events_(events) {}

  bool supported() const override { return true; }
  std::unique_ptr<Transfer> get(HttpsRequest request) override {
    auto transfer = std::make_unique<Answer>();
    events_.post([alive = transfer->alive, request = std::move(request)] {
      if (*alive) request.onError(404);
    });
    return transfer;
  }

 private:
  struct Answer : Transfer {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ~Answer() override { *alive = false; }
  };

  EventQueue& events_;
};

// A player who has been here before, past the first launch's questions.
class FuzzInstall {
 public:
  FuzzInstall();

  void put(const std::string& name, std::string_view bytes);
  // Launches the game on the folder, as it stands.
  Driver& launch();
  Settings settings;

 private:
  ScratchFolder folder_;
  std::optional<Driver> game_;
};

FuzzInstall::FuzzInstall() {
  settings.set("script.games", "unsupported");
  settings.set("script.consent", "not required");
  settings.set("script.adverts", "fail");
  put("Brelloc_08.conf", kReturningRecord);
}

void FuzzInstall::put(const std::string& name, std::string_view bytes) {
  std::ofstream(folder_ / name, std::ios::binary) << bytes;
}

Driver& FuzzInstall::launch() {
  game_.reset();
  DriverOptions options{folder_.path(), contentFolder(), settings};
  options.prepare = [](Platform& platform) { platform.https = std::make_unique<NoServers>(platform.events); };
  return game_.emplace(std::move(options));
}

// Touches what can be touched, at random, and lets each touch settle. What a player cannot do ends it; a crash, a
// hang or a sanitizer's report is what is looked for.
void playAround(Driver& game, std::uint32_t seed, int moves) {
  std::mt19937 random(seed);
  try {
    for (int move = 0; move < moves; ++move) {
      const std::vector<Clip*> touchables = Player::touchables(game.stage().root());
      if (touchables.empty()) return game.wait(1000);
      const std::optional<Point> point = pointReaching(*touchables[random() % touchables.size()]);
      if (point) game.tap(*point);
      if (random() % 8 == 0) game.back();
      if (random() % 16 == 0) game.restart();
    }
  } catch (const DriveError&) {
  }
}

[[noreturn]] void missing(const std::string& path) {
  std::cerr << "fuzz: " << path << " is missing; `make fuzz` packs it first\n";
  std::_Exit(kMissingInput);
}

}  // namespace

std::string contentFolder() {
  static const std::string folder = [] {
    const char* chosen = std::getenv("QUORREL_CONTENT");
    std::string folder = chosen ? chosen : QUORREL_CONTENT_DIR;
    if (!std::filesystem::is_regular_file(folder + "/shell.lvx")) missing(folder + "/shell.lvx");
    return folder;
  }();
  return folder;
}

std::string fixture(const std::string& name) {
  const char* chosen = std::getenv("QUORREL_FIXTURES");
  const std::string path = std::string(chosen ? chosen : QUORREL_FIXTURES_DIR) + "/" + name;
  if (!std::filesystem::is_regular_file(path)) missing(path);
  return fileBytes(path);
}

std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void playDownloaded(std::string_view file, std::uint32_t seed) {
  FuzzInstall install;
  install.put("Game25.lvx", file);
  Driver& game = install.launch();
  try {
    game.open(25, Driver::Opening::New);
  } catch (const DriveError&) {
    return;  // refused, as it should be, or opened with no way in
  }
  playAround(game, seed, 40);
}

std::uint32_t seedOf(std::string_view bytes) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>()(bytes));
}

}  // namespace quorrel
