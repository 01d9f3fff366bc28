// All the documents of the project: panels and levels go to content/ in the build folder, test fixtures to fixtures/.
// Mistakes are reported on the standard error stream, and the other documents are still done.
#pragma once

#include "pack/Project.h"

namespace quorrel::pack {

// Packs those of the given documents that have changed; all of the project's if none is given.
bool packContent(const Project& project, std::vector<Path> documents);
bool writeTextTemplate(const Project& project);

}  // namespace quorrel::pack
