// The progress record, a level's band and the event file, of any bytes, split at the first two NULs: the launch reads
// what it can, and a level can be continued or begun.
#include "fuzz/common/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  static const std::string level = fixture("Game25.lvx");
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::uint32_t seed = seedOf(bytes);
  FuzzInstall install;
  install.put("Game25.lvx", level);
  for (const char* file : {"Brelloc_08.conf", "File1to50.conf", "Events_MainTamsel.conf"}) {
    const std::size_t end = std::min(bytes.find('\0'), bytes.size());
    install.put(file, bytes.substr(0, end));
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  Driver& game = install.launch();
  try {
    game.open(25);
    game.open(25, game.visible("continuebtn") ? Driver::Opening::Continue : Driver::Opening::New);
  } catch (const DriveError&) {
    return 0;
  }
  playAround(game, seed, 30);
  return 0;
}
