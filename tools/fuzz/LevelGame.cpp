// A downloaded level file of any bytes, in the whole game: the level page shows an error, or the level opens and can be
// played.
#include "fuzz/common/Fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorrel::contentFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  quorrel::playDownloaded(bytes, quorrel::seedOf(bytes));
  return 0;
}
