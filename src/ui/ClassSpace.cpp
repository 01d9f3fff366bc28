/*
 * Loads layout files in order and searches them from the newest back, so a class or sound in a
 * later file hides one of the same name in an earlier file. The constructor loads shell.lvx first,
 * and shellFile() relies on that place.
 */
#include "ui/ClassSpace.h"

#include <ranges>

namespace quorrel {

ClassSpace::ClassSpace(Stage& stage, Content& package) : stage_(stage), package_(package) {
  load("shell.lvx");
}

void ClassSpace::load(const std::string& fileName) {
  std::optional<std::string> bytes = package_.read(fileName);
  if (!bytes) throw LoadError("cannot read " + fileName);
  try {
    files_.push_back(LvxFile::load(std::move(*bytes)));
  } catch (const LoadError& error) {
    // The loader receives only bytes, so the file's name has to be added here.
    throw LoadError("cannot load " + fileName + ": " + error.what());
  }
}

ClipPtr ClassSpace::getClass(std::string_view className, std::string instanceName) const {
  for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
    if ((*file)->findClass(className)) return stage_.make(*file, className, std::move(instanceName));
  }
  return nullptr;
}

std::shared_ptr<const std::string> ClassSpace::sound(std::string_view name) const {
  for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
    if ((*file)->hasSound(name)) return (*file)->sound(name);
  }
  return nullptr;
}

}  // namespace quorrel
