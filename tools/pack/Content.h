// All the documents of the project: panels and levels go to content/ in the build folder, test fixtures to fixtures/.
// Mistakes are reported on the standard error stream, and the other documents are still done.
#pragma once

#include <ostream>

#include "pack/Project.h"

namespace quorrel::pack {

// Packs those of the given documents that have changed; all of the project's if none is given.
bool packContent(const Project& project, std::vector<Path> documents);
// Every text that the game's documents show, to build/texts.pot.
bool writeTextTemplate(const Project& project);
// Reports, catalogue by catalogue, the texts that the game's documents show and a catalogue of po/ lacks, or has only
// as fuzzy. Whether none lacks any.
bool reportUntranslated(const Project& project, std::ostream& out);
// Those texts that po/<locale>.po lacks, as a template.
bool writeUntranslated(const Project& project, const std::string& locale, std::ostream& out);

}  // namespace quorrel::pack
