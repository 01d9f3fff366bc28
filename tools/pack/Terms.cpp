/*
 * Holds the translation catalogues to two tables of docs/translating.md: words that a translation
 * must avoid, and pairs of things that must not share a name. Both checks parse their table, walk
 * the .po files of each language concerned, decide from an entry's English whether it speaks of a
 * thing, and then search its translation. Breaches are written to the given stream and turn the
 * result false, while a missing or malformed table throws. Matching runs on case-folded UTF-8, so
 * byte offsets belong to the folded text and not to the text it came from. The second check must
 * load the levels and add their own catalogues before it gathers any names.
 */
#include "pack/Terms.h"

#include <glib.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "display/Languages.h"
#include "pack/Doc.h"
#include "pack/Translations.h"
#include "storage/LevelNumber.h"

namespace quorrel::pack {

namespace fs = std::filesystem;

namespace {

// Both headings carry their "## ", because tableUnder compares them with a whole line of the
// Markdown.
const std::string kHeading = "## Words that the catalogues keep away";
const std::string kPairsHeading = "## Names kept apart";
const std::string kEllipsis = "…";
const std::string kEnglishRow = "en";

// Folding can change the length in bytes ("ß" becomes "ss"), so a position found in the result
// must not be used on `text`. GLib allocates the folded string, hence the copy and the g_free.
std::string caseFolded(std::string_view text) {
  gchar* fold = g_utf8_casefold(text.data(), static_cast<gssize>(text.size()));
  std::string result(fold);
  g_free(fold);
  return result;
}

// Strips blanks only, not tabs or line ends. A text of nothing but blanks gives the empty string,
// which callers test for.
std::string trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' '), end = text.find_last_not_of(' ');
  return start == text.npos ? "" : std::string(text.substr(start, end - start + 1));
}

// The cells of a table's row, "| a | b |".
std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  // For "| a | b |" the first cell runs from 1 to the bar at 4 and the second from 5 to the bar at
  // 8. What follows the last bar is dropped, and an empty cell is kept as "", so that columns stay
  // aligned with the head.
  std::size_t at = row.find('|') + 1;
  for (std::size_t end = row.find('|', at); end != row.npos; at = end + 1, end = row.find('|', at)) {
    cells.push_back(trimmed(std::string_view(row).substr(at, end - at)));
  }
  return cells;
}

// The rows of the first table under that heading, its head first.
std::vector<std::vector<std::string>> tableUnder(const std::string& markdown, const std::string& heading) {
  // The line breaks on both sides make the heading match a whole line only, not the beginning of a
  // longer one. A heading on the very first line of the text is therefore not found.
  const std::size_t at = markdown.find("\n" + heading + "\n");
  if (at == markdown.npos) throw std::runtime_error("no heading \"" + heading + "\"");
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  for (const std::string& line : split(std::string_view(markdown).substr(at + 1 + heading.size()), "\n")) {
    // The next heading of any level ends the search, so a section without a table does not borrow
    // the table of a later one.
    if (line.starts_with("#")) break;
    if (!line.starts_with('|')) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    // The rule between head and body is recognised by its first four characters, so it has to
    // begin with "|---" without a blank.
    if (!line.starts_with("|---")) rows.push_back(cellsOf(line));
  }
  // A head alone does not count as a table. Callers rely on at least two rows when they take the
  // front or start from the second.
  if (rows.size() < 2) throw std::runtime_error("no table under \"" + heading + "\"");
  return rows;
}

// Reads a comma-separated list, where empty pieces are passed over. "key, lock…" gives "key" as a
// whole word and "lock" with wholeWord false, so that the latter also matches "locksmith".
std::vector<TermWord> wordsOf(std::string_view list) {
  std::vector<TermWord> words;
  for (const std::string& piece : split(list, ",")) {
    std::string word = trimmed(piece);
    if (word.empty()) continue;
    TermWord term{.shown = word};
    if (word.starts_with(kEllipsis)) {
      // The size is in bytes, as the ellipsis takes more than one in UTF-8.
      word.erase(0, kEllipsis.size());
      term.withinWords = true;
    }
    if (word.ends_with(kEllipsis)) {
      word.resize(word.size() - kEllipsis.size());
      term.wholeWord = false;
    }
    term.folded = caseFolded(word);
    // A lone "…" has nothing left once its mark is removed. It must not get through, since an
    // empty string is found in every text.
    if (term.folded.empty()) throw std::runtime_error("\"" + term.shown + "\" is no word");
    words.push_back(std::move(term));
  }
  return words;
}

// Digits and combining marks count as letters too, so an accent written as a character of its own
// does not end a word. `at` must point to the first byte of a character.
bool isLetter(const char* at) {
  return g_unichar_isalnum(g_utf8_get_char(at)) || g_unichar_ismark(g_utf8_get_char(at));
}

// An empty list gives false, so a rule without exceptions is never excused by `unless`.
bool anyIn(const std::vector<TermWord>& words, const std::string& text) {
  return std::ranges::any_of(words, [&](const TermWord& word) { return word.isIn(text); });
}

// The result points into `words` and is valid only as long as that vector is unchanged.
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
    // Directory iteration has no fixed order. Sorting the levels' files before they are appended
    // keeps the report the same from run to run, with the shared catalogue first.
    std::ranges::sort(own);
    files.insert(files.end(), own.begin(), own.end());
  }
  // A language need not have every catalogue, so those that do not exist are dropped here rather
  // than treated as errors.
  std::erase_if(files, [](const Path& file) { return !fs::exists(file); });
  return files;
}

}  // namespace

// Tries each occurrence until one has the right edges. With "key" as a whole word, "monkey" fails
// at its start, after the "n", and "keys" fails at its end, before the "s"; "a key." passes.
bool TermWord::isIn(const std::string& text) const {
  const std::string haystack = caseFolded(text);
  // A word of a script without blanks has no edges to look for.
  const bool anywhere = withinWords || g_unichar_iswide(g_utf8_get_char(folded.c_str()));
  // Stepping on by one byte may land inside a character, but a valid UTF-8 word begins with a lead
  // byte and so cannot match there.
  for (std::size_t at = haystack.find(folded); at != haystack.npos; at = haystack.find(folded, at + 1)) {
    if (anywhere) return true;
    const char* start = haystack.c_str() + at;
    const char* end = start + folded.size();
    // At offset 0 there is no character before the match to look at, and the beginning of the text
    // counts as an edge.
    if (at > 0 && isLetter(g_utf8_find_prev_char(haystack.c_str(), start))) continue;
    if (wholeWord && *end && isLetter(end)) continue;
    return true;
  }
  return false;
}

// The head names the things, the row "en" gives the English words for each, and every other row is
// a locale. Each filled cell of a locale's row becomes one rule, in the order of the table.
std::vector<TermRule> termRulesOf(const std::string& markdown) {
  const std::vector<std::vector<std::string>> rows = tableUnder(markdown, kHeading);
  const std::vector<std::string>& things = rows.front();
  const auto english = std::ranges::find(rows, kEnglishRow, [](const auto& row) { return row.front(); });
  if (english == rows.end()) throw std::runtime_error("the table has no row \"" + kEnglishRow + "\"");

  std::vector<TermRule> rules;
  for (const auto& row : rows) {
    if (row.size() != things.size()) {
      throw std::runtime_error("the row \"" + row.front() + "\" has " + std::to_string(row.size()) + " cells, not " +
                               std::to_string(things.size()));
    }
    // Head and English row are recognised by their address, so the loop has to go over `rows` by
    // reference; a copied row would never compare equal.
    if (&row == &things || &row == &*english) continue;
    // A mistyped locale would otherwise make rules that match no catalogue and pass unnoticed.
    if (std::ranges::none_of(kLanguages, [&](const Language& language) { return language.locale == row.front(); })) {
      throw std::runtime_error("\"" + row.front() + "\" is not the locale of a language");
    }
    for (std::size_t column = 1; column < row.size(); ++column) {
      const std::string& cell = row[column];
      // An empty cell means that the language has no word to avoid for this thing, so it makes no
      // rule.
      if (cell.empty()) continue;
      const std::size_t open = cell.find('(');
      TermRule rule{.locale = row.front(), .thing = things[column], .english = wordsOf((*english)[column])};
      // A cell "a, b (c)" gives the words "a" and "b" here and the exception "c" below. Without a
      // bracket `open` is npos, and the whole cell is taken.
      rule.words = wordsOf(std::string_view(cell).substr(0, open));
      if (open != cell.npos) {
        const std::size_t close = cell.find(')', open);
        if (close == cell.npos) throw std::runtime_error("\"" + cell + "\" opens a bracket that it does not close");
        rule.unless = wordsOf(std::string_view(cell).substr(open + 1, close - open - 1));
      }
      // Without English words the rule could never apply to an entry. This is found only for a
      // column that some language fills.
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
    // Each locale is kept once, in order of first appearance, so that a catalogue is read once
    // however many rules its language has.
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
          // The rule applies only if the English names the thing and names none of the exceptions.
          if (rule.locale != locale || !anyIn(rule.english, english) || anyIn(rule.unless, english)) continue;
          // Only the first forbidden word is reported for an entry and a rule. An empty
          // translation contains none and passes.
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

std::vector<NamePair> namePairsOf(const std::string& markdown) {
  std::vector<std::vector<std::string>> rows = tableUnder(markdown, kPairsHeading);
  std::vector<NamePair> pairs;
  // The first row is the head. The others hold a thing, its parts, the other thing and the parts
  // of that one, in this order.
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    const auto partsOf = [&](const std::string& cell) {
      std::vector<std::string> parts;
      for (const std::string& part : split(cell, ",")) {
        if (!trimmed(part).empty()) parts.push_back(trimmed(part));
      }
      return parts;
    };
    if (row->size() != 4) {
      throw std::runtime_error("the row \"" + row->front() + "\" has " + std::to_string(row->size()) + " cells, not 4");
    }
    NamePair pair{
        .thing = (*row)[0], .other = (*row)[2], .parts = partsOf((*row)[1]), .otherParts = partsOf((*row)[3])};
    // A pair with an empty side would have nothing to compare, so the row is refused.
    if (pair.thing.empty() || pair.other.empty() || pair.parts.empty() || pair.otherParts.empty()) {
      throw std::runtime_error("the row \"" + row->front() + "\" lacks a thing or its parts");
    }
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

namespace {

// A level's document, with the name of its file, by which its texts are translated, and every text that it holds.
struct LevelDocument {
  // `folder` leads to the level's own catalogues and names it in reports, while `file` is the key
  // under which its translations are looked up.
  std::string folder, file;
  Doc doc;
  std::set<std::string> texts;
};

void addTexts(const Doc& doc, std::set<std::string>& texts) {
  // Takes every scalar at any depth, numbers and identifiers included, not just what a player
  // reads. The set only has to answer whether a catalogue's text occurs in the level.
  if (doc.isScalar()) texts.insert(doc.text);
  for (const Doc& child : doc.children) addTexts(child, texts);
}

std::vector<LevelDocument> levelDocuments(const Project& project, Sources& sources) {
  std::vector<LevelDocument> found;
  const Path levels = project.root / "levels";
  if (!fs::is_directory(levels)) return found;
  for (const auto& entry : fs::directory_iterator(levels)) {
    const Path file = entry.path() / "level.yaml";
    if (!fs::exists(file)) continue;
    LevelDocument level{.folder = entry.path().filename().string(), .doc = Doc::load(file, sources)};
    // A document without a level number has no key for its translations, so it is left out. A
    // number that cannot be read makes std::stoi throw.
    if (!level.doc["level"]) continue;
    level.file = levelKey(std::stoi(level.doc["level"].text));
    addTexts(level.doc, level.texts);
    found.push_back(std::move(level));
  }
  // The order by folder also decides which level a name is credited to, since namesOf keeps the
  // first place where it finds one.
  std::ranges::sort(found, {}, &LevelDocument::folder);
  return found;
}

// Each text that the thing is called by in one level: the names of its items there, and its nouns.
std::vector<std::pair<std::string, std::string>> namingTexts(const std::vector<std::string>& parts,
                                                             const LevelDocument& level, const Doc& nouns) {
  std::vector<std::pair<std::string, std::string>> texts;  // with what it names
  for (const Doc& item : level.doc["items"].members()) {
    if (item["name"] && std::ranges::count(parts, item["part"].text) > 0) {
      texts.emplace_back(item["name"].text, "item " + poQuoted(keyOf(item["name"].text).english));
    }
  }
  for (const std::string& part : parts) {
    // Nouns do not depend on the level's items, so a part with a noun contributes it to every
    // level, even to one that does not use the part.
    if (nouns[part]) texts.emplace_back(nouns[part].text, "noun " + poQuoted(nouns[part].text));
  }
  return texts;
}

TermWord wordOf(const std::string& text, bool wholeWord) {
  return {.shown = text, .folded = caseFolded(trimmed(text)), .wholeWord = wholeWord};
}

// The English names of the thing in one level, and their plurals, as whole words.
std::vector<TermWord> englishIn(const std::vector<std::string>& parts, const LevelDocument& level, const Doc& nouns) {
  std::vector<TermWord> words;
  for (const auto& [text, what] : namingTexts(parts, level, nouns)) {
    const std::string name = trimmed(keyOf(text).english);
    // For "coin" this gives "coin" and "coins". Both are needed because the words match whole, and
    // "coin" alone would not be found in "two coins".
    for (const std::string& form : {name, name + "s"}) {
      if (std::ranges::none_of(words, [&](const TermWord& word) { return word.shown == form; })) {
        words.push_back(wordOf(form, true));
      }
    }
  }
  return words;
}

// One name that a thing bears in a language, and where.
struct Name {
  // `translation` is for the report, `folded` for comparing, and `where` tells the first place
  // that uses the name.
  std::string translation, folded, where;
};

std::vector<Name> namesOf(const std::vector<std::string>& parts, const std::vector<LevelDocument>& levels,
                          const Doc& nouns, const Translations& translations, const std::string& language) {
  std::vector<Name> names;
  for (const LevelDocument& level : levels) {
    for (const auto& [text, what] : namingTexts(parts, level, nouns)) {
      const auto found = translations.of(text, level.file);
      const auto translation = found.find(language);
      if (translation == found.end()) continue;
      const std::string folded = caseFolded(trimmed(translation->second));
      // Names that differ only in case are one name. Empty ones are dropped, as they would match
      // anywhere.
      if (folded.empty() || std::ranges::any_of(names, [&](const Name& name) { return name.folded == folded; })) {
        continue;
      }
      names.push_back({trimmed(translation->second), folded, level.folder + "'s " + what});
    }
  }
  return names;
}

// The words of a text, as the byte ranges of runs of letters.
std::vector<std::pair<std::size_t, std::size_t>> wordsIn(const std::string& text) {
  // The second offset is one past the end: "la llave" gives (0, 2) and (3, 8).
  std::vector<std::pair<std::size_t, std::size_t>> words;
  std::size_t start = text.npos;
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    const std::size_t offset = static_cast<std::size_t>(at - text.c_str());
    if (isLetter(at) && start == text.npos) start = offset;
    if (!isLetter(at) && start != text.npos) {
      words.emplace_back(start, offset);
      start = text.npos;
    }
  }
  // A word that reaches the end of the text meets no character that would close it in the loop.
  if (start != text.npos) words.emplace_back(start, text.size());
  return words;
}

// Whether a word of a text is that word of a name, in whatever form its language bends it to: they begin alike but
// for the name's last two letters ("klucz płaski", "klucza płaskiego").
bool isFormOf(std::string_view word, std::string_view name) {
  // Lengths are counted in characters, not bytes, so that "ł" weighs as much as "l".
  const glong length = g_utf8_strlen(name.data(), static_cast<gssize>(name.size()));
  glong same = 0;
  for (const char *a = word.data(), *b = name.data(); a < word.data() + word.size() && b < name.data() + name.size();
       a = g_utf8_next_char(a), b = g_utf8_next_char(b), ++same) {
    if (g_utf8_get_char(a) != g_utf8_get_char(b)) break;
  }
  // A word that begins with the whole name matches whatever follows. Otherwise a name of six
  // letters needs four in common, and one of four needs three rather than two, since the floor
  // keeps short names from matching on too little.
  return same == length || same >= std::max<glong>(3, length - 2);
}

// The text with each of the names blanked out where it stands, whole or in a form of its words.
std::string withoutNames(std::string text, const std::vector<Name>& names) {
  // Expects `text` to be folded already, as the names are compared by their folded form.
  for (const Name& name : names) {
    if (g_unichar_iswide(g_utf8_get_char(name.folded.c_str()))) {
      for (std::size_t at = text.find(name.folded); at != text.npos; at = text.find(name.folded, at)) {
        // The blanks take as many bytes as the name did, so the text keeps its length. The search
        // can go on from the same place because blanks no longer match.
        text.replace(at, name.folded.size(), std::string(name.folded.size(), ' '));
      }
      continue;
    }
    const auto nameWords = wordsIn(name.folded);
    const auto words = wordsIn(text);
    if (nameWords.empty()) continue;
    // Adding on the left, rather than subtracting on the right, keeps the unsigned count from
    // wrapping when the name has more words than the text.
    for (std::size_t first = 0; first + nameWords.size() <= words.size(); ++first) {
      bool same = true;
      for (std::size_t i = 0; i < nameWords.size() && same; ++i) {
        const auto [start, end] = words[first + i];
        const auto [nameStart, nameEnd] = nameWords[i];
        same = isFormOf(std::string_view(text).substr(start, end - start),
                        std::string_view(name.folded).substr(nameStart, nameEnd - nameStart));
      }
      if (!same) continue;
      const std::size_t start = words[first].first, end = words[first + nameWords.size() - 1].second;
      // In "usa la llave inglesa" the name "llave inglesa" covers bytes 7 to 20 and becomes 13
      // blanks. Keeping the length matters, because `words` was measured before the loop and its
      // offsets are used for the windows that follow.
      text.replace(start, end - start, std::string(end - start, ' '));
    }
  }
  return text;
}

// The first of the names that the translation uses, from the start of a word, outside the names kept, with which they
// may share a word.
const Name* usedOutside(const std::string& translation, const std::vector<Name>& names, const std::vector<Name>& kept) {
  // The kept names must go first: a shorter name of the other thing may lie inside one of them and
  // would be found there.
  const std::string rest = withoutNames(caseFolded(translation), kept);
  const auto used =
      std::ranges::find_if(names, [&](const Name& name) { return wordOf(name.folded, false).isIn(rest); });
  return used == names.end() ? nullptr : &*used;
}

// Whether an entry of that catalogue speaks of the thing: in a level's own catalogue, by an English name that the thing
// has in that level; in po/, in any level that shows the text, or in any level at all if none does (the shell's).
class Speaker {
 public:
  Speaker(const Project& project, const std::vector<LevelDocument>& levels, const std::vector<std::string>& parts,
          const Doc& nouns)
      : project_(project), levels_(levels) {
    // One list of words for each level, in the order of `levels`, so that speaksOf can use one
    // index for both.
    for (const LevelDocument& level : levels) words_.push_back(englishIn(parts, level, nouns));
  }

  bool speaksOf(const Path& catalogue, const std::string& context, const std::string& english) const {
    // The level documents write a text with a context as "context|english", so the key is put
    // together again before it is looked up among their texts.
    const std::string text = context.empty() ? english : context + "|" + english;
    // Two steps up from levels/<folder>/po/<locale>.po is the level's folder, and from
    // po/<locale>.po it is the project's root, which equals no level's folder.
    const Path folder = catalogue.parent_path().parent_path();
    bool shown = false;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      const bool own = folder == project_.root / "levels" / levels_[i].folder;
      // In a level's own catalogue its words alone decide, as the same English may name something
      // else in another level.
      if (own) return anyIn(words_[i], english);
      shown |= levels_[i].texts.contains(text);
    }
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      // If some level holds the text, only the levels that hold it are asked. If none does,
      // `shown` is still false and the words of every level count.
      if ((!shown || levels_[i].texts.contains(text)) && anyIn(words_[i], english)) return true;
    }
    return false;
  }
  bool isDrawn() const {
    return std::ranges::any_of(words_, [](const auto& words) { return !words.empty(); });
  }

 private:
  // Project and levels are held by reference, so both must outlive the Speaker, and the levels
  // must not be reordered while it is in use.
  const Project& project_;
  const std::vector<LevelDocument>& levels_;
  std::vector<std::vector<TermWord>> words_;  // by level
};

}  // namespace

bool reportNameClashes(const Project& project, std::ostream& out) {
  const Path table = project.root / "docs/translating.md";
  const auto markdown = readFile(table);
  if (!markdown) throw std::runtime_error("cannot read " + table.string());
  const std::vector<NamePair> pairs = namePairsOf(*markdown);
  Sources sources;
  const Path nounFile = project.art() / "nouns.yaml";
  const Doc nouns = fs::exists(nounFile) ? Doc::load(nounFile, sources) : Doc{};
  const std::vector<LevelDocument> levels = levelDocuments(project, sources);
  Translations translations(project.root / "po", sources);
  for (const LevelDocument& level : levels) {
    // Has to happen before the first call of namesOf, which looks up names by this same key and
    // would otherwise miss those translated in a level's own catalogue.
    translations.addOwn(project.root / "levels" / level.folder / "po", level.file, sources);
  }

  bool apart = true;
  std::vector<std::pair<Speaker, Speaker>> speakers;
  for (const NamePair& pair : pairs) {
    // The speakers depend on the English alone, so they are built once for each pair and shared by
    // all languages. Their index is that of the pair.
    speakers.emplace_back(Speaker(project, levels, pair.parts, nouns),
                          Speaker(project, levels, pair.otherParts, nouns));
    for (const auto& [thing, speaker] :
         {std::pair(&pair.thing, &speakers.back().first), {&pair.other, &speakers.back().second}}) {
      // A pair whose parts give no name at all would pass every check below, for instance after a
      // part was renamed. It therefore counts as a failure.
      if (speaker->isDrawn()) continue;
      apart = false;
      out << "docs/translating.md: nothing that the game shows is drawn by the parts of the " << *thing << "\n";
    }
  }
  for (const Language& language : kLanguages) {
    if (language.label == kEnglish) continue;
    const std::string label(language.label);
    for (std::size_t row = 0; row < pairs.size(); ++row) {
      const NamePair& pair = pairs[row];
      const auto& [ofOne, ofOther] = speakers[row];
      const std::vector<Name> one = namesOf(pair.parts, levels, nouns, translations, label),
                              other = namesOf(pair.otherParts, levels, nouns, translations, label);
      for (const Name& name : one) {
        // Compares the folded names, so two that differ only in case are a clash too.
        const auto same = std::ranges::find(other, name.folded, &Name::folded);
        if (same == other.end()) continue;
        apart = false;
        out << language.locale << ": " << name.where << " (a " << pair.thing << ") and " << same->where << " (a "
            << pair.other << ") are both called " << poQuoted(name.translation) << "\n";
      }
      for (const Path& file : cataloguesOf(project, std::string(language.locale))) {
        const auto po = readFile(file);
        if (!po) continue;
        for (const auto& [key, translation] : Translations::parse(*po)) {
          const auto& [context, text] = key;
          const bool isOne = ofOne.speaksOf(file, context, text), isOther = ofOther.speaksOf(file, context, text);
          // An entry that speaks of neither thing has nothing to confuse, and one that speaks of
          // both may rightly use the names of both.
          if (isOne == isOther) continue;
          const std::string& thing = isOne ? pair.thing : pair.other;
          const std::string& another = isOne ? pair.other : pair.thing;
          // Looks for the names of the thing that the English does not mention, after blanking
          // those of the one it does.
          if (const Name* used = usedOutside(translation, isOne ? other : one, isOne ? one : other)) {
            apart = false;
            out << fs::relative(file, project.root).string() << ": " << poQuoted(text) << " names a " << thing
                << ", but " << poQuoted(translation) << " says " << poQuoted(used->translation) << ", the name of a "
                << another << "\n";
          }
        }
      }
    }
  }
  return apart;
}

}  // namespace quorrel::pack
