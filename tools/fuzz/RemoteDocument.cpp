// One of the documents that servers send, of any bytes, at a launch and in what follows it.
#include "fuzz/common/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  static const std::string level = fixture("Game25.lvx"), panel = fixture("promotion.lvx");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FuzzInstall install;
  install.serve(
      {{REMOTE_DOCUMENT, std::string(bytes)}, {"Game25.lvx", level}, {"newGamepromotionsize1new.lvx", panel}});
  try {
    Driver& game = install.launch();
    game.wait(5000);
    playAround(game, seedOf(bytes), 8);
  } catch (const DriveError&) {
  }
  return 0;
}
