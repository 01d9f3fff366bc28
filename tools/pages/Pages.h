// Writes a walk as web pages for the system's browser, one of each in every language, beside their pictures:
// walkthrough.LOCALE.html with walk-NN.webp where the level sells its walkthrough, and solution-N.LOCALE.html for the
// puzzle of video N with solved-N.webp.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Translations.h"
#include "pages/Walk.h"

namespace quorrel {

// What the pages say besides the names of items, in English; the catalogues in po/ translate each.
std::vector<std::string> pagePhrases();

// Replaces whatever the folder held. Throws std::runtime_error.
void writePages(const Walk& walk, const pack::Translations& words, const std::filesystem::path& folder, double scale);

}  // namespace quorrel
