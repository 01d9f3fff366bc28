// One drawing of a level file's "classes" of any bytes, read as a level file's are: the drawings are most of each
// document, and here each input costs one of them alone.
#include "display/ClipDefinition.h"
#include "display/DocumentValue.h"
#include "display/LvxFile.h"
#include "fuzz/common/Document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  const auto tree = parsedInput(data, size);
  if (!tree) return 0;
  try {
    readClipDefinition(DocumentValue(*tree, "/classes/clip"));
  } catch (const LoadError&) {
  }
  return 0;
}
