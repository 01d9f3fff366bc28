// A level's rules of any bytes, read as the runtime reads a level file's "level" section, against the drawings of the
// packed level of that number (or of the sample level): so that each input costs the rules alone, and not the
// drawings that are most of a document.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

#include "display/DocumentValue.h"
#include "display/LvxFile.h"
#include "fuzz/common/Document.h"
#include "fuzz/common/Fuzzing.h"
#include "runtime/document/LevelDocument.h"

namespace quorrel {
namespace {

std::map<int, LvxFilePtr> readPackedLevels() {
  std::map<int, LvxFilePtr> levels;
  const auto add = [&](const std::string& bytes) {
    const LvxFilePtr file = LvxFile::load(bytes);
    if (file->level().contains("level")) levels.emplace(file->level()["level"].get<int>(), file);
  };
  add(fixture("Game25.lvx"));
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("Game") || name.starts_with("Tut_")) add(fileBytes(entry.path().string()));
  }
  return levels;
}

const LvxFile& drawingsFor(const std::map<int, LvxFilePtr>& levels, const Json& rules) {
  const auto number = rules.find("level");
  const auto level =
      number != rules.end() && number->is_number_integer() ? levels.find(number->get<int>()) : levels.end();
  return *(level != levels.end() ? level->second : levels.at(25));
}

const std::map<int, LvxFilePtr>& packedLevels() {
  static const std::map<int, LvxFilePtr> levels = readPackedLevels();
  return levels;
}

}  // namespace
}  // namespace quorrel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorrel::packedLevels();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  const std::map<int, LvxFilePtr>& levels = packedLevels();
  const auto tree = parsedInput(data, size);
  if (!tree) return 0;
  try {
    const Json rules = DocumentValue(*tree, "/level").json();
    const LevelDocument document(drawingsFor(levels, rules), rules);
  } catch (const LoadError&) {
  }
  return 0;
}
