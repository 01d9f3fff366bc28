// A downloaded level file whose document is of any bytes, beside the entries of a real one: the zip's checksums keep
// the level file's own fuzzer from changing the document much and still reaching it. Each picture is one pixel and
// each sound empty, since before a level opens only their names are looked up, and the entries are stored, so that
// the zip costs little to make.
#include "display/ZipReader.h"
#include "fuzz/common/Fuzzing.h"
#include "fuzz/common/StoredZip.h"
#include "runtime/LevelRoot.h"
#include "support/LvxParts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  static const StoredZip others = [] {
    const std::string pixel = webpOf(Bitmap(1, 1));
    StoredZip zip;
    for (const auto& [name, bytes] : unzip(fixture("Game25.lvx"), LvxFile::kMaxBytes)) {
      if (name != "document.json") zip.add(name, name.starts_with("pictures/") ? pixel : "");
    }
    return zip;
  }();
  try {
    checkLevel(*LvxFile::load(others.with("document.json", {reinterpret_cast<const char*>(data), size})));
  } catch (const LoadError&) {
  }
  return 0;
}
