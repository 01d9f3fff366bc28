// A downloaded level file of any bytes, as the level page takes it before the level opens: the zip is read, its
// entries unpacked and checked, and the document read as the runtime reads it. The file is refused or opens.
#include "display/LvxFile.h"
#include "runtime/LevelRoot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  try {
    checkLevel(*LvxFile::load(std::string(reinterpret_cast<const char*>(data), size)));
  } catch (const LoadError&) {
  }
  return 0;
}
