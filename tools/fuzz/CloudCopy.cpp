// A copy in the cloud of any bytes, met by an install that is behind it: the restore takes what it can, and the game
// goes on.
#include "fuzz/common/Fuzzing.h"
#include "platform/desktop/Folder.h"
#include "platform/local/CloudFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  static const std::string level = fixture("Game25.lvx");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FuzzInstall install;
  install.put("Game25.lvx", level);
  install.settings.set("script.games", "");
  install.settings.set("cloud_folder", install.folder() / "cloud-server");
  CloudFolder(std::make_unique<Folder>(install.folder() / "cloud-server"))
      .put("Player", {"QuorrelSaveFile", "", std::string(bytes), 1});
  Driver& game = install.launch();
  try {
    game.wait(5000);
    playAround(game, seedOf(bytes), 10);
    game.restart();
    game.open(25, Driver::Opening::New);
  } catch (const DriveError&) {
    return 0;
  }
  playAround(game, seedOf(bytes), 20);
  return 0;
}
