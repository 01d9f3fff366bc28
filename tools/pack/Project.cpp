/*
 * Opens a document together with the colours, nouns and art folders that it draws from.
 */
#include "pack/Project.h"

#include <filesystem>

namespace quorrel::pack {

namespace {

std::vector<Path> artFolders(const Project& project, const Path& file) {
  if (file.empty()) return {project.art()};
  return {file.parent_path() / "art", project.root / "levels/common/art", project.art()};
}

}  // namespace

// Members initialise in the order the class declares them: sources comes first because each load
// uses it, doc before the palette and composer that read it, and kit before composer.
Document::Document(const Project& project, const Path& file)
    : doc(file.empty() ? Doc() : Doc::load(file, sources)),
      palette(withColours(withColours({}, Doc::load(project.art() / "palette.yaml", sources)), doc["palette"])),
      nouns(std::filesystem::exists(project.art() / "nouns.yaml") ? Doc::load(project.art() / "nouns.yaml", sources)
                                                                  : Doc()),
      kit(artFolders(project, file), sources),
      composer(kit, doc["classes"]) {}

}  // namespace quorrel::pack
