// A downloaded level file whose document is of any bytes, beside the pictures and sounds of a real one: the zip's
// checksums keep the level file's own fuzzer from changing the document much and still reaching it.
#include "display/ZipReader.h"
#include "fuzz/common/Fuzzing.h"
#include "support/LvxParts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  static const std::map<std::string, std::string> real = unzip(fixture("Game25.lvx"), LvxFile::kMaxBytes);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> entries = real;
  entries["document.json"] = bytes;
  playDownloaded(zipOf(entries), seedOf(bytes));
  return 0;
}
