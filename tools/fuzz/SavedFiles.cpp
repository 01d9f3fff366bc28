// The progress record, a level's band and the event file, of any bytes, split at the first two NULs: the launch reads
// what it can, and the level in the band is continued and saved again.
#include "fuzz/common/SavedGames.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorrel::sampleLevel();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  MemoryStorage storage;
  for (const char* file : {"Brelloc_08.conf", "File1to50.conf", "Events_MainTamsel.conf"}) {
    const std::size_t end = std::min(bytes.find('\0'), bytes.size());
    storage.files[file] = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  LaunchedRecord launched(storage);
  continueSample(launched);
  return 0;
}
