// A downloaded level file of any bytes: the level page shows an error, or the level opens and can be played.
#include "fuzz/common/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FuzzInstall install;
  install.put("Game25.lvx", bytes);
  Driver& game = install.launch();
  try {
    game.open(25, Driver::Opening::New);
  } catch (const DriveError&) {
    return 0;  // refused, as it should be, or opened with no way in
  }
  playAround(game, seedOf(bytes), 40);
  return 0;
}
