#include "pack/Terms.h"

#include <glib.h>

#include <algorithm>
#include <stdexcept>

#include "display/Languages.h"
#include "pack/Translations.h"

namespace quorrel::pack {

namespace fs = std::filesystem;

namespace {

const std::string kHeading = "## Words that the catalogues keep away";
const std::string kEllipsis = "…";
const std::string kEnglishRow = "en";

std::string caseFolded(std::string_view text) {
  gchar* fold = g_utf8_casefold(text.data(), static_cast<gssize>(text.size()));
  std::string result(fold);
  g_free(fold);
  return result;
}

std::string trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' '), end = text.find_last_not_of(' ');
  return start == text.npos ? "" : std::string(text.substr(start, end - start + 1));
}

// The cells of a table's row, "| a | b |".
std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t at = row.find('|') + 1;
  for (std::size_t end = row.find('|', at); end != row.npos; at = end + 1, end = row.find('|', at)) {
    cells.push_back(trimmed(std::string_view(row).substr(at, end - at)));
  }
  return cells;
}

std::vector<TermWord> wordsOf(std::string_view list) {
  std::vector<TermWord> words;
  for (const std::string& piece : split(list, ",")) {
    std::string word = trimmed(piece);
    if (word.empty()) continue;
    TermWord term{.shown = word};
    if (word.starts_with(kEllipsis)) {
      word.erase(0, kEllipsis.size());
      term.withinWords = true;
    }
    if (word.ends_with(kEllipsis)) {
      word.resize(word.size() - kEllipsis.size());
      term.wholeWord = false;
    }
    term.folded = caseFolded(word);
    if (term.folded.empty()) throw std::runtime_error("\"" + term.shown + "\" is no word");
    words.push_back(std::move(term));
  }
  return words;
}

bool isLetter(const char* at) {
  return g_unichar_isalnum(g_utf8_get_char(at)) || g_unichar_ismark(g_utf8_get_char(at));
}

bool anyIn(const std::vector<TermWord>& words, const std::string& text) {
  return std::ranges::any_of(words, [&](const TermWord& word) { return word.isIn(text); });
}

const TermWord* firstIn(const std::vector<TermWord>& words, const std::string& text) {
  const auto found = std::ranges::find_if(words, [&](const TermWord& word) { return word.isIn(text); });
  return found == words.end() ? nullptr : &*found;
}

// Every catalogue of a language: the shared one, then each level's own.
std::vector<Path> cataloguesOf(const Project& project, const std::string& locale) {
  std::vector<Path> files{project.root / "po" / (locale + ".po")};
  const Path levels = project.root / "levels";
  if (fs::is_directory(levels)) {
    std::vector<Path> own;
    for (const auto& entry : fs::recursive_directory_iterator(levels)) {
      if (entry.is_directory() && entry.path().filename() == "po") own.push_back(entry.path() / (locale + ".po"));
    }
    std::ranges::sort(own);
    files.insert(files.end(), own.begin(), own.end());
  }
  std::erase_if(files, [](const Path& file) { return !fs::exists(file); });
  return files;
}

}  // namespace

bool TermWord::isIn(const std::string& text) const {
  const std::string haystack = caseFolded(text);
  // A word of a script without blanks has no edges to look for.
  const bool anywhere = withinWords || g_unichar_iswide(g_utf8_get_char(folded.c_str()));
  for (std::size_t at = haystack.find(folded); at != haystack.npos; at = haystack.find(folded, at + 1)) {
    if (anywhere) return true;
    const char* start = haystack.c_str() + at;
    const char* end = start + folded.size();
    if (at > 0 && isLetter(g_utf8_find_prev_char(haystack.c_str(), start))) continue;
    if (wholeWord && *end && isLetter(end)) continue;
    return true;
  }
  return false;
}

std::vector<TermRule> termRulesOf(const std::string& markdown) {
  const std::size_t heading = markdown.find("\n" + kHeading + "\n");
  if (heading == markdown.npos) throw std::runtime_error("no heading \"" + kHeading + "\"");
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  for (const std::string& line : split(std::string_view(markdown).substr(heading + 1 + kHeading.size()), "\n")) {
    if (line.starts_with("#")) break;
    if (!line.starts_with('|')) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    if (!line.starts_with("|---")) rows.push_back(cellsOf(line));
  }
  if (rows.size() < 2) throw std::runtime_error("no table under \"" + kHeading + "\"");
  const std::vector<std::string>& things = rows.front();
  const auto english = std::ranges::find(rows, kEnglishRow, [](const auto& row) { return row.front(); });
  if (english == rows.end()) throw std::runtime_error("the table has no row \"" + kEnglishRow + "\"");

  std::vector<TermRule> rules;
  for (const auto& row : rows) {
    if (row.size() != things.size()) {
      throw std::runtime_error("the row \"" + row.front() + "\" has " + std::to_string(row.size()) + " cells, not " +
                               std::to_string(things.size()));
    }
    if (&row == &things || &row == &*english) continue;
    if (std::ranges::none_of(kLanguages, [&](const Language& language) { return language.locale == row.front(); })) {
      throw std::runtime_error("\"" + row.front() + "\" is not the locale of a language");
    }
    for (std::size_t column = 1; column < row.size(); ++column) {
      const std::string& cell = row[column];
      if (cell.empty()) continue;
      const std::size_t open = cell.find('(');
      TermRule rule{.locale = row.front(), .thing = things[column], .english = wordsOf((*english)[column])};
      rule.words = wordsOf(std::string_view(cell).substr(0, open));
      if (open != cell.npos) {
        const std::size_t close = cell.find(')', open);
        if (close == cell.npos) throw std::runtime_error("\"" + cell + "\" opens a bracket that it does not close");
        rule.unless = wordsOf(std::string_view(cell).substr(open + 1, close - open - 1));
      }
      if (rule.english.empty()) throw std::runtime_error("no English words for \"" + rule.thing + "\"");
      rules.push_back(std::move(rule));
    }
  }
  return rules;
}

bool reportTermBreaches(const Project& project, std::ostream& out) {
  const Path table = project.root / "docs/translating.md";
  const auto markdown = readFile(table);
  if (!markdown) throw std::runtime_error("cannot read " + table.string());
  const std::vector<TermRule> rules = termRulesOf(*markdown);
  std::vector<std::string> locales;
  for (const TermRule& rule : rules) {
    if (std::ranges::find(locales, rule.locale) == locales.end()) locales.push_back(rule.locale);
  }
  bool kept = true;
  for (const std::string& locale : locales) {
    for (const Path& file : cataloguesOf(project, locale)) {
      const auto po = readFile(file);
      if (!po) continue;
      for (const auto& [key, translation] : Translations::parse(*po)) {
        const std::string& english = key.second;
        for (const TermRule& rule : rules) {
          if (rule.locale != locale || !anyIn(rule.english, english) || anyIn(rule.unless, english)) continue;
          if (const TermWord* word = firstIn(rule.words, translation)) {
            kept = false;
            out << fs::relative(file, project.root).string() << ": " << poQuoted(english) << " names a " << rule.thing
                << ", but " << poQuoted(translation) << " says \"" << word->shown << "\"\n";
          }
        }
      }
    }
  }
  return kept;
}

}  // namespace quorrel::pack
