/*
 * Builds an immutable LvxFile, either from the bytes of a zip or from a document and entries
 * already in hand. Both ways take in the pictures and sounds first and then read the document,
 * because the clips' references are checked against what is already there. A failed check throws
 * LoadError, so a half-read file never reaches the caller. Once keepLoaded() has been called,
 * load() looks in a process-wide table before it unpacks anything.
 */
#include "display/LvxFile.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "display/DocumentValue.h"
#include "display/Languages.h"
#include "display/Picture.h"
#include "display/ZipReader.h"

namespace quorrel {
namespace {

constexpr int kFormat = 1;
constexpr int kDefaultRate = 60;
constexpr int kMaxRate = 120;
// 8 * 1,048,576 = 8,388,608 bytes of unpacked JSON, an eighth of what the whole file may unpack
// to.
constexpr std::size_t kMaxDocumentBytes = std::size_t{8} << 20;
constexpr int kMaxNesting = 128;
constexpr char kDocumentEntry[] = "document.json";

DocumentTree parseDocument(std::string_view text, std::size_t maxBytes, int maxDepth) {
  auto tree = DocumentTree::parse(text, maxBytes, maxDepth);
  // A document whose root is null is refused along with one that does not parse.
  if (!tree || tree->root().is_null()) {
    throw LoadError("the document is not JSON, or too large or too deeply nested");
  }
  return *std::move(tree);
}

// Two dots count anywhere in the name, not just as a whole path part, so "pictures/a..b.webp" is
// refused too.
bool leadsOutside(std::string_view name) {
  return name.starts_with('/') || name.find("..") != std::string_view::npos ||
         name.find('\\') != std::string_view::npos;
}

// For "sounds/door.ogg" this takes 15 - 7 - 4 = 4 characters from the seventh on, "door". The
// folders passed in end in a slash and the extensions hold none, so the two cannot overlap and the
// length cannot wrap below zero.
std::optional<std::string> stem(const std::string& name, std::string_view folder, std::string_view extension) {
  if (!name.starts_with(folder) || !name.ends_with(extension)) return std::nullopt;
  return name.substr(folder.size(), name.size() - folder.size() - extension.size());
}

// Each file loaded since keepLoaded() with its bytes, by their length; null before.
using Kept = std::multimap<std::size_t, std::pair<std::string, LvxFilePtr>>;
std::unique_ptr<Kept> kept;

}  // namespace

void LvxFile::keepLoaded() {
  // A second call leaves the table and its files as they are.
  if (!kept) kept = std::make_unique<Kept>();
}

bool LvxFile::keepsLoaded() {
  return kept != nullptr;
}

void LvxFile::prepareShapes() const {
  // The answer is dropped: asking about a point is what makes a picture with transparency decode
  // itself and keep its shape.
  for (const auto& [name, picture] : pictures_) picture->opaqueAt({0, 0});
}

LvxFilePtr LvxFile::load(std::string bytes) {
  if (!kept) return loadAnew(std::move(bytes));
  // The length only narrows the search; the full comparison below decides, so two files of equal
  // length are never mixed up.
  const auto [first, end] = kept->equal_range(bytes.size());
  for (auto file = first; file != end; ++file) {
    if (file->second.first == bytes) return file->second.second;
  }
  // The length and a copy are taken before the bytes are moved away. If loadAnew() throws, nothing
  // is stored, and the same bytes are tried afresh next time.
  const std::size_t size = bytes.size();
  std::string copy = bytes;
  LvxFilePtr file = loadAnew(std::move(bytes));
  kept->emplace(size, std::pair(std::move(copy), file));
  return file;
}

LvxFilePtr LvxFile::loadAnew(std::string bytes) {
  if (bytes.size() > kMaxBytes) throw LoadError("the file is too large");
  auto entries = unzip(bytes, kMaxBytes);
  // Taking the node out of the map, instead of copying its text, keeps the text alive in this
  // function while the other entries move on into the file.
  const auto text = entries.extract(kDocumentEntry);
  if (!text) throw LoadError("the file holds no document");
  const DocumentTree tree = parseDocument(text.mapped(), kMaxDocumentBytes, kMaxNesting);
  const DocumentValue root(tree, "");
  const auto file = fromEntries(std::move(entries));
  file->readDocument(root);
  // Only the runtime's section becomes a JSON value: the clips, by far the most of the document, are read from the
  // tree alone, which is quicker to take apart while the player waits for the title.
  if (const auto level = root.find("level")) file->level_ = std::make_shared<const Json>(level->json());
  return file;
}

// The document goes through text and back so that the same reader and checks serve both ways in.
// The limits on its size and nesting are lifted here.
LvxFilePtr LvxFile::fromParts(const Json& document, std::map<std::string, std::string> entries) {
  const auto file = fromEntries(std::move(entries));
  const std::string text = jsonText(document);
  const DocumentTree tree = parseDocument(text, std::string::npos, std::numeric_limits<int>::max());
  file->readDocument(DocumentValue(tree, ""));
  if (const auto level = document.find("level"); level != document.end()) file->level_ = std::make_shared<Json>(*level);
  return file;
}

std::shared_ptr<LvxFile> LvxFile::fromEntries(std::map<std::string, std::string> entries) {
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<LvxFile> file(new LvxFile);
  // Matters for fromParts(), as load() has already taken the document out: left in, it would be
  // refused below as an unknown entry.
  entries.erase(kDocumentEntry);
  for (auto& [name, bytes] : entries) file->takeEntry(name, std::move(bytes));
  return file;
}

void LvxFile::takeEntry(const std::string& name, std::string bytes) {
  if (leadsOutside(name)) throw LoadError("the entry '" + name + "' points outside the file");
  if (stem(name, "pictures/", ".webp")) {
    // Entries come in order of their names, so each goes in at the end.
    pictures_.emplace_hint(pictures_.end(), name, std::make_shared<Picture>(name, std::move(bytes)));
  } else if (const auto sound = stem(name, "sounds/", ".ogg")) {
    // Sounds go by their bare name, "door", while pictures keep the whole entry name. Stems can
    // sort differently from entries ("a-b.ogg" comes before "a.ogg", but "a" before "a-b"); the
    // hint affects only speed, and the map still puts each in its place.
    sounds_.emplace_hint(sounds_.end(), *sound, std::make_shared<std::string>(std::move(bytes)));
  } else if (!name.ends_with('/')) {
    // Folders, whose names end in a slash, are passed over; anything else that is neither picture
    // nor sound stops the loading.
    throw LoadError("unknown entry '" + name + "'");
  }
}

void LvxFile::readDocument(const DocumentValue& root) {
  if (root["format"].number() != kFormat) root["format"].fail("unknown format");
  const auto rate = root.find("rate");
  rate_ = rate ? rate->integer(1, kMaxRate) : kDefaultRate;
  // Texts must be read before the classes, whose clips are checked against them.
  if (const auto texts = root.find("texts")) {
    for (const auto& [key, translations] : texts->members()) {
      // The row is made even if it gets no translations, so hasText() knows the key and text()
      // then gives back the key itself.
      auto& row = texts_[key];
      for (const auto& [language, text] : translations.members()) row[language] = text.text();
    }
  }
  if (const auto classes = root.find("classes")) {
    for (const auto& [name, clip] : classes->members()) {
      checkReferences(classes_[name] = readClipDefinition(clip), clip.pointer());
    }
  }
}

// Goes down through the children, lengthening the pointer on the way: under "/classes/Door", a bad
// picture in the third child is reported at "/classes/Door/children/2/picture".
void LvxFile::checkReferences(const ClipDefinition& clip, const std::string& pointer) const {
  if (clip.picture && !pictures_.contains(clip.picture->file)) {
    throw LoadError("unknown picture '" + clip.picture->file + "'", pointer + "/picture");
  }
  // Only a localised text is a key; a literal or empty one needs no entry in the table.
  if (clip.text && clip.text->localised && !clip.text->text.empty() && !hasText(clip.text->text)) {
    throw LoadError("unknown text '" + clip.text->text + "'", pointer + "/text");
  }
  for (std::size_t i = 0; i < clip.children.size(); ++i) {
    checkReferences(clip.children[i], pointer + "/children/" + std::to_string(i));
  }
}

int LvxFile::rate() const {
  return rate_;
}

const std::map<std::string, ClipDefinition, std::less<>>& LvxFile::classes() const {
  return classes_;
}

const ClipDefinition* LvxFile::findClass(std::string_view name) const {
  const auto found = classes_.find(name);
  return found == classes_.end() ? nullptr : &found->second;
}

const Json& LvxFile::level() const {
  // One shared null value, so that the returned reference stays valid when there is no level.
  static const Json kNone;
  return level_ ? *level_ : kNone;
}

bool LvxFile::hasText(std::string_view key) const {
  return texts_.contains(key);
}

std::string LvxFile::text(std::string_view key, std::string_view language) const {
  if (const auto row = texts_.find(key); row != texts_.end()) {
    // An empty translation counts as a missing one, so the search goes on to English and then to
    // the key.
    for (const std::string_view label : {language, kEnglish}) {
      const auto found = row->second.find(label);
      if (found != row->second.end() && !found->second.empty()) return found->second;
    }
  }
  return std::string(key);
}

bool LvxFile::hasSound(std::string_view name) const {
  return sounds_.contains(name);
}

std::shared_ptr<const std::string> LvxFile::sound(std::string_view name) const {
  const auto found = sounds_.find(name);
  return found == sounds_.end() ? nullptr : found->second;
}

std::shared_ptr<const Picture> LvxFile::picture(std::string_view entry) const {
  const auto found = pictures_.find(entry);
  return found == pictures_.end() ? nullptr : found->second;
}

}  // namespace quorrel
