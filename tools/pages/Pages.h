// Writes a walk as web pages for the system's browser, one of each in every language, beside their pictures:
// walkthrough.LOCALE.html with walk-NN.webp where the level sells its walkthrough, and solution-N.LOCALE.html for the
// puzzle of video N with solved-N.webp. A picture that shows words differs between languages: walk-NN.LOCALE.webp.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Translations.h"
#include "pages/Walk.h"

namespace quorrel {

// What the pages say besides the names of items, in English; the catalogues in po/ translate each.
std::vector<std::string> pagePhrases();

// A Korean sentence with each particle that its phrase writes both ways, as "을(를)" or "(으)로", set in the one way
// that the sound before it takes: "‘문’을", "‘의자’를", "1로", "3으로". One after nothing that is read stays as it is.
std::string withParticles(std::string text);

// Throws std::runtime_error naming a catalogue that lacks one of them.
void requirePhrases(const pack::Translations& catalogues);

// The pictures of a stop that is over, with its marks, into the folder; the walk's pages then name them.
void writeStopPictures(const std::filesystem::path& folder, std::size_t index, Stop& stop, double scale);

// The pages, and the pictures of the puzzles solved and of the end, beside those of the stops; the pictures of stops
// that no page shows are removed. Throws std::runtime_error.
void writePages(Walk& walk, const pack::Translations& catalogues, const std::filesystem::path& folder, double scale);

}  // namespace quorrel
