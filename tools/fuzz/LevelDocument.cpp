// A downloaded level file whose document is of any bytes, beside the other entries that it names: the zip's checksums
// keep the level file's own fuzzer from changing the document much and still reaching it. An input is the names of
// those entries, one a line, then a NUL and the document; without a NUL it is a document alone. Each picture is one
// pixel and each sound empty, since before a level opens only their names are looked up, and the entries are stored,
// so that the zip costs little to make. Only the few entries that a document uses are unpacked for each input, not
// every one of a level's.
#include <string_view>

#include "display/ZipReader.h"
#include "fuzz/common/Fuzzing.h"
#include "fuzz/common/StoredZip.h"
#include "runtime/LevelRoot.h"
#include "support/LvxParts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  static const std::string pixel = webpOf(Bitmap(1, 1));
  std::string_view input(reinterpret_cast<const char*>(data), size);
  StoredZip zip;
  if (const std::size_t end = input.find('\0'); end != std::string_view::npos) {
    for (std::string_view names = input.substr(0, end); !names.empty();) {
      const std::string_view name = names.substr(0, names.find('\n'));
      names.remove_prefix(std::min(names.size(), name.size() + 1));
      zip.add(name, name.starts_with("pictures/") ? pixel : "");
    }
    input.remove_prefix(end + 1);
  }
  try {
    checkLevel(*LvxFile::load(zip.with("document.json", input)));
  } catch (const LoadError&) {
  }
  return 0;
}
