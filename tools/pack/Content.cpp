#include "pack/Content.h"

#include <iostream>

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
  Record(const Project& project, const Path& document)
      : base_(project.build / "packed" / digest(fs::weakly_canonical(document).string())) {
    const std::string text = readFile(base_).value_or("");
    output_ = text.substr(0, text.find('\n'));
    stamp_ = text.substr(output_.string().size());
  }

  bool current() const {
    return fs::exists(output_) && stamp_.starts_with(toolLine()) && Sources::unchanged(sourceLines());
  }
  const Path& output() const { return output_; }
  std::string thumbnail() const { return readFile(base_.string() + ".webp").value_or(""); }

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
  Package package(project, document);
  std::cout << progress << package.name() << ".lvx: " << std::flush;
  const int baked = package.bake();
  std::cout << baked << " pictures baked" << std::endl;
  const Path output =
      project.build / (isFixture(project, document) ? "fixtures" : "content") / (package.name() + ".lvx");
  writeFile(output, package.bytes());
  record.save(output, package);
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

}  // namespace

bool packContent(const Project& project, std::vector<Path> documents) {
  if (documents.empty()) {
    documents = gameDocuments(project);
    addDocuments(project.root / "tests/fixtures", documents);
  }
  int count = 0;
  const bool succeeded = forEachDocument(documents, [&](const Path& document) {
    packDocument(project, document, "[" + std::to_string(++count) + "/" + std::to_string(documents.size()) + "] ");
  });
  packThumbnails(project);
  return succeeded;
}

bool writeTextTemplate(const Project& project) {
  std::map<std::string, std::string> users;
  const bool succeeded = forEachDocument(gameDocuments(project), [&](const Path& document) {
    const Package package(project, document);
    for (const auto& [text, place] : package.texts()) users[text] += " " + package.name();
  });
  users.erase("");
  std::string pot = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  for (const auto& [text, files] : users) pot += "\n#." + files + "\nmsgid " + poQuoted(text) + "\nmsgstr \"\"\n";
  writeFile(project.build / "texts.pot", pot);
  return succeeded;
}

}  // namespace quorrel::pack
