#include "pack/Content.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "display/Languages.h"
#include "storage/LevelNumber.h"

#include "pack/Package.h"
#include "pack/Translations.h"

namespace quorrel::pack {

namespace {

namespace fs = std::filesystem;

void addDocuments(const Path& folder, std::vector<Path>& found) {
  if (!fs::is_directory(folder)) return;
  const std::size_t before = found.size();
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
    const Path& file = entry->path();
    if (file.filename() == "common") entry.disable_recursion_pending();
    if (file.filename() == "level.yaml" || (entry.depth() == 0 && file.extension() == ".yaml")) found.push_back(file);
  }
  std::sort(found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
}

std::vector<Path> gameDocuments(const Project& project) {
  std::vector<Path> found;
  addDocuments(project.root / "panels", found);
  addDocuments(project.root / "levels", found);
  return found;
}

bool isFixture(const Project& project, const Path& document) {
  const std::string relative = fs::relative(document, project.root).string();
  return !relative.starts_with("panels/") && !relative.starts_with("levels/");
}

// What is remembered of a packed document: the file made of it, what that was made from, and its thumbnail.
class Record {
 public:
  Record(const Project& project, const Path& document) : Record(baseOf(project, document)) {}
  explicit Record(const Path& base) : base_(base) {
    const std::string text = readFile(base_).value_or("");
    output_ = text.substr(0, text.find('\n'));
    stamp_ = text.substr(output_.string().size());
  }

  bool current() const {
    return fs::exists(output_) && stamp_.starts_with(toolLine()) && Sources::unchanged(sourceLines());
  }
  const Path& output() const { return output_; }
  std::string thumbnail() const { return readFile(base_.string() + ".webp").value_or(""); }

  // A document that no longer packs leaves nothing of its last file behind, which would play as if it still did.
  void forget() {
    std::error_code ignored;
    if (!output_.empty()) fs::remove(output_, ignored);
    fs::remove(base_, ignored);
    fs::remove(base_.string() + ".webp", ignored);
  }

  static Path baseOf(const Project& project, const Path& document) {
    return project.build / "packed" / digest(fs::weakly_canonical(document).string());
  }

  void save(const Path& output, Package& package) {
    output_ = output;
    writeFile(base_.string() + ".webp", package.thumbnail());
    writeFile(base_, output.string() + toolLine() + package.sources().stamp());
  }

 private:
  // Another build of pack may cut or check a document differently.
  static std::string toolLine() {
    return "\n" + std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count()) + "\n";
  }
  std::string sourceLines() const { return stamp_.substr(toolLine().size()); }

  Path base_, output_;
  std::string stamp_;
};

void packDocument(const Project& project, const Path& document, const std::string& progress) {
  Record record(project, document);
  if (record.current()) return;
  try {
    Package package(project, document);
    std::cout << progress << package.name() << ".lvx: " << std::flush;
    const int baked = package.bake();
    std::cout << baked << " pictures baked" << std::endl;
    const Path output =
        project.build / (isFixture(project, document) ? "fixtures" : "content") / (package.name() + ".lvx");
    writeFile(output, package.bytes());
    record.save(output, package);
  } catch (...) {
    record.forget();
    throw;
  }
}

void packThumbnails(const Project& project) {
  // The tutorials' cells show their rooms as the levels' do.
  constexpr std::string_view kLevelPrefixes[] = {"Game", "Tut_"};
  std::map<int, std::string> thumbnails;
  for (const Path& document : gameDocuments(project)) {
    const Record record(project, document);
    const std::string name = record.output().stem().string(), webp = record.thumbnail();
    for (const std::string_view prefix : kLevelPrefixes) {
      if (name.starts_with(prefix) && !webp.empty()) thumbnails[std::stoi(name.substr(prefix.size()))] = webp;
    }
  }
  const Path file = project.build / "content/thumbnails.lvx";
  if (const std::string bytes = thumbnailsFile(thumbnails); readFile(file) != bytes) writeFile(file, bytes);
}

// A level or panel whose document is gone takes its packed file along, or the game and the tests would still find it.
// Only what the content folder holds goes: a level packed by hand as a fixture stays.
void removeLeftOvers(const Project& project, const std::vector<Path>& documents) {
  std::set<Path> current;
  for (const Path& document : documents) current.insert(Record::baseOf(project, document));
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(project.build / "packed", ignored)) {
    const Path& base = entry.path();
    if (base.has_extension() || current.contains(base)) continue;
    Record record(base);
    if (record.output().parent_path() == project.build / "content") record.forget();
  }
}

bool forEachDocument(const std::vector<Path>& documents, const std::function<void(const Path&)>& work) {
  bool succeeded = true;
  for (const Path& document : documents) {
    try {
      work(document);
    } catch (const std::exception& error) {
      std::cerr << error.what() << "\n  " << Place::in(document).text() << ": not packed\n";
      succeeded = false;
    }
  }
  return succeeded;
}

using TextUsers = std::map<std::string, std::set<std::string>>;

// Every text of the game's documents, with the names of the files that show it, where those of them that have
// their own catalogues keep them, and the levels that come in English alone.
struct Texts {
  TextUsers users;
  std::map<std::string, Path> own;
  std::set<std::string> english;
};

// A level that a level server gives may come without catalogues of its own: the game shows its own texts in English.
// Once it has a po/ folder, they are asked of its catalogues as of any level's.
bool comesInEnglishAlone(const Package& package) {
  const std::string& name = package.name();
  constexpr std::string_view kPrefix = "Game";
  if (!name.starts_with(kPrefix) || name.size() == kPrefix.size() || name.size() > kPrefix.size() + 3 ||
      !std::all_of(name.begin() + kPrefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  return isDownloadable(std::stoi(name.substr(kPrefix.size()))) && !package.ownCatalogues().empty() &&
         !fs::exists(package.ownCatalogues());
}

std::optional<Texts> gameTexts(const Project& project) {
  Texts texts;
  const bool succeeded = forEachDocument(gameDocuments(project), [&](const Path& document) {
    const Package package(project, document);
    for (const auto& [text, place] : package.texts()) texts.users[text].insert(package.name());
    if (!package.ownCatalogues().empty()) texts.own[package.name()] = package.ownCatalogues();
    if (comesInEnglishAlone(package)) texts.english.insert(package.name());
  });
  texts.users.erase("");
  return succeeded ? std::optional(texts) : std::nullopt;
}

Translations translationsOf(const Project& project, const Texts& texts, Sources& sources) {
  Translations translations(project.root / "po", sources);
  for (const auto& [file, folder] : texts.own) translations.addOwn(folder, file, sources);
  return translations;
}

std::vector<std::string> lacksInAny(const Translations& translations, const std::string& text,
                                    const std::set<std::string>& files) {
  std::set<std::string> locales;
  for (const std::string& file : files) {
    for (std::string& locale : translations.lacking(text, file)) locales.insert(std::move(locale));
  }
  return {locales.begin(), locales.end()};
}

// The folder of the level's own catalogues that a text belongs in: one that a single level shows and no shared
// catalogue holds. Null for the shared catalogues of po/.
const Path* ownFolderOf(const Texts& texts, const Translations& shared, const TextUsers::value_type& entry) {
  if (entry.second.size() != 1 || shared.shares(entry.first)) return nullptr;
  const auto own = texts.own.find(*entry.second.begin());
  return own == texts.own.end() ? nullptr : &own->second;
}

// A text that only a level in English alone shows, and that no shared catalogue holds, is asked of no catalogue.
bool isEnglishAlone(const Texts& texts, const Translations& shared, const TextUsers::value_type& entry) {
  return entry.second.size() == 1 && texts.english.contains(*entry.second.begin()) && !shared.shares(entry.first);
}

std::string templateOf(const TextUsers& users, const std::function<bool(const TextUsers::value_type&)>& wanted) {
  std::string pot = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  for (const auto& entry : users) {
    if (!wanted(entry)) continue;
    std::string files;
    for (const std::string& file : entry.second) files += " " + file;
    pot += "\n" + poEntry(entry.first, files);
  }
  return pot;
}

bool isLocale(const std::string& locale) {
  return std::ranges::any_of(kLanguages, [&](const Language& language) { return language.locale == locale; });
}

}  // namespace

bool packContent(const Project& project, std::vector<Path> documents) {
  const bool whole = documents.empty();
  if (whole) {
    documents = gameDocuments(project);
    addDocuments(project.root / "tests/fixtures", documents);
  }
  int count = 0;
  const bool succeeded = forEachDocument(documents, [&](const Path& document) {
    packDocument(project, document, "[" + std::to_string(++count) + "/" + std::to_string(documents.size()) + "] ");
  });
  if (whole) removeLeftOvers(project, documents);
  packThumbnails(project);
  return succeeded;
}

// A text that no shared catalogue holds yet, and that one level alone shows, goes to that level's own catalogues, so
// that levels made side by side never add to the same files.
bool writeTextTemplate(const Project& project) {
  const auto texts = gameTexts(project);
  if (!texts) return false;
  Sources sources;
  const Translations shared(project.root / "po", sources), translations = translationsOf(project, *texts, sources);
  std::map<std::string, TextUsers> owned;  // by the folder of the level's catalogues
  for (const auto& entry : texts->users) {
    if (isEnglishAlone(*texts, shared, entry)) continue;
    if (const Path* folder = ownFolderOf(*texts, shared, entry)) {
      owned[fs::relative(*folder, project.root).string()].insert(entry);
    }
  }
  // A text that several levels show and that each holds in its own catalogues, translated, needs no shared entry.
  writeFile(project.build / "texts.pot", templateOf(texts->users, [&](const auto& entry) {
              return !ownFolderOf(*texts, shared, entry) && !isEnglishAlone(*texts, shared, entry) &&
                     (shared.shares(entry.first) || !lacksInAny(translations, entry.first, entry.second).empty());
            }));
  std::string list;
  for (const auto& [folder, users] : owned) {
    std::string name = folder;
    std::ranges::replace(name, '/', '-');
    const Path pot = project.build / "texts" / (name + ".pot");
    fs::create_directories(pot.parent_path());
    writeFile(pot, templateOf(users, [](const auto&) { return true; }));
    list += folder + " " + pot.string() + "\n";
  }
  writeFile(project.build / "texts.own", list);
  return true;
}

bool reportUntranslated(const Project& project, std::ostream& out) {
  const auto texts = gameTexts(project);
  if (!texts) return false;
  Sources sources;
  const Translations shared(project.root / "po", sources), translations = translationsOf(project, *texts, sources);
  // By the folder of the catalogues that a text belongs in and by locale, the lines of the report.
  std::map<std::string, std::map<std::string, std::vector<std::string>>> lacking;
  for (const auto& entry : texts->users) {
    const auto& [text, files] = entry;
    if (isEnglishAlone(*texts, shared, entry)) continue;
    const Path* own = ownFolderOf(*texts, shared, entry);
    const std::string folder = own ? fs::relative(*own, project.root).string() : "po";
    std::string line = "  " + poQuoted(text) + " (";
    for (const std::string& file : files) line += (file == *files.begin() ? "" : ", ") + file;
    for (const std::string& locale : lacksInAny(translations, text, files)) {
      lacking[folder][locale].push_back(line + ")");
    }
  }
  // Catalogues that lack the same texts are reported together.
  std::map<std::pair<std::string, std::vector<std::string>>, std::vector<std::string>> catalogues;
  for (const auto& [folder, locales] : lacking) {
    for (const auto& [locale, lines] : locales) catalogues[{folder, lines}].push_back(locale);
  }
  for (const auto& [place, locales] : catalogues) {
    const auto& [folder, lines] = place;
    const bool one = locales.size() == 1, oneText = lines.size() == 1;
    for (const std::string& locale : locales)
      out << (locale == locales.front() ? "" : ", ") << folder << "/" << locale << ".po";
    out << (one ? " lacks " : " each lack ") << lines.size() << (oneText ? " text" : " texts") << " (or "
        << (one ? "has " : "have ") << (oneText ? "it" : "them") << " fuzzy):\n";
    for (const std::string& line : lines) out << line << "\n";
    out << "  `build/pack --untranslated " << (one ? locales.front() : "LOCALE")
        << "` writes them as a template to fill in and add to the catalogue.\n";
  }
  return lacking.empty();
}

bool writeUntranslated(const Project& project, const std::string& locale, std::ostream& out) {
  if (!isLocale(locale) || locale == localeOf(kEnglish)) {
    throw std::runtime_error("'" + locale + "' is not the locale of a language that is translated");
  }
  const auto texts = gameTexts(project);
  if (!texts) return false;
  Sources sources;
  const Translations shared(project.root / "po", sources), translations = translationsOf(project, *texts, sources);
  out << templateOf(texts->users, [&](const auto& entry) {
    return !isEnglishAlone(*texts, shared, entry) &&
           std::ranges::count(lacksInAny(translations, entry.first, entry.second), locale) > 0;
  });
  return true;
}

}  // namespace quorrel::pack
