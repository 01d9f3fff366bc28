#include "fuzz/common/Fuzzing.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "drive/Locator.h"
#include "explore/Player.h"
#include "fuzz/common/SavedGames.h"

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

}  // namespace

std::string contentFolder() {
  const char* chosen = std::getenv("QUORREL_CONTENT");
  return chosen ? chosen : QUORREL_CONTENT_DIR;
}

std::string fixture(const std::string& name) {
  const char* chosen = std::getenv("QUORREL_FIXTURES");
  std::ifstream file(std::string(chosen ? chosen : QUORREL_FIXTURES_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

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
