// A returning player without adverts, and a level server that can serve the sample level under any number.
#pragma once

#include <filesystem>

#include "runtime/LevelRoot.h"
#include "storage/LevelNumber.h"
#include "storage/ProgressRecord.h"
#include "support/ReturningPlayer.h"
#include "support/TlsServer.h"

namespace quorrel {

class ServedLevels : public ReturningPlayer {
 protected:
  ServedLevels() {
    server.applyTo(settings);
    settings.set("promotion_server", "");
    settings.set("script.adverts", "unsupported");
  }

  // From now on the app comes with its panels but with no level, but those put into `bare`.
  void leaveLevelsOutOfThePackage() {
    for (const auto& file : std::filesystem::directory_iterator(QUORREL_CONTENT_DIR)) {
      const std::string name = file.path().filename();
      if (!name.starts_with("Game") && !name.starts_with("Tut_")) std::filesystem::copy(file, bare / name);
    }
    package = bare.path();
  }
  void putInPackage(int level) const { std::ofstream(bare / levelFileName(level), std::ios::binary) << sample; }

  void serve(int level) { server.serve(levelFileName(level), sample); }
  void storeCopy(int level, const std::string& bytes) const { std::ofstream(copyOf(level), std::ios::binary) << bytes; }
  std::string copyOf(int level) const { return folder / levelFileName(level); }
  bool stored(int level) const { return std::filesystem::exists(copyOf(level)); }
  long requestsFor(int level) const { return std::ranges::count(server.requests(), levelFileName(level)); }

  // Touches it, and lets no time pass.
  void touch(const std::string& path) {
    const Point point = game->find(path)->bounds().centre();
    game->press(point);
    game->release(point);
  }

  // Opens the sample under that number, and plays its walkthrough from the line after its own `open`.
  void escape(int level) {
    serve(level);
    game->open(level, Driver::Opening::New);
    const std::string script = read(QUORREL_SOURCE_DIR "/tests/fixtures/sample/walkthrough.txt");
    game->runScript(script.substr(script.find('\n', ("\n" + script).find("\nopen "))));
    ASSERT_EQ(game->view(), "cong");
  }

  TlsServer server;
  const ScratchFolder bare;
  const std::string sample = read(QUORREL_CONTENT_DIR "/../fixtures/Game25.lvx");
};

}  // namespace quorrel
