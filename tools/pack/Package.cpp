/*
 * Builds one package from a document in three stages. The constructor draws the classes and cuts
 * them into clips, then the bakery makes their pictures, and then the clips, texts, rules and
 * sounds are zipped and checked by loading the result. Whether `rules_` is set tells a level from
 * a panel file, and so decides the rate, the keys allowed and the checks made. Load errors name a
 * spot in the packed file, which is traced back to a place in the source document.
 */
#include "pack/Package.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "pack/Archive.h"
#include "pack/DeadEnds.h"
#include "pack/Parallel.h"
#include "pack/Supplies.h"
#include "pack/Translations.h"
#include "runtime/LevelRoot.h"
#include "runtime/document/LevelDocument.h"

namespace quorrel::pack {

namespace {

constexpr int kPanelRate = 60, kLevelRate = 30;
constexpr int kFirstTutorial = 1002;

// An explicit `file` wins, with or without its ending. Otherwise level 12 gives 'Game12', level
// 1002 gives 'Tut_1002', and a document without a level takes the name of its own file.
std::string fileNameOf(const Doc& doc, const Path& file) {
  if (doc["file"]) return doc["file"].text.substr(0, doc["file"].text.rfind(".lvx"));
  const Doc& level = doc["level"];
  if (!level) return file.stem().string();
  const int number = locating(level.place, [&] { return Value(level.text).integer(); });
  return (number >= kFirstTutorial ? "Tut_" : "Game") + level.text;
}

// The first `when` of that condition.
const Doc* findWhen(const Doc& doc, const std::string& condition) {
  // Compares the condition as it is spelt in the document, going depth first.
  if (doc.key == "when" && doc.isScalar() && doc.text == condition) return &doc;
  for (const Doc& child : doc.children) {
    if (const Doc* found = findWhen(child, condition)) return found;
  }
  return nullptr;
}

// Before anything is drawn: a misspelt table or key of a view (`camra` for `camera`) would otherwise come out as the
// names that it leaves missing, at the lines that name them.
void rejectUnknownKeys(const Doc& level) {
  const auto among = [](const auto& keys, const std::string& key) {
    return std::ranges::find(keys, key) != std::end(keys);
  };
  static const std::string_view kPackedKeys[] = {"palette", "classes", "texts", "sounds", "file"};
  for (const Doc& member : level.members()) {
    if (!among(kLevelKeys, member.key) && !among(kPackedKeys, member.key)) {
      member.fail("unknown key '" + member.key + "'");
    }
  }
  for (const Doc& view : level["views"].members()) {
    for (const Doc& member : view.members()) {
      if (!among(kViewKeys, member.key) && !among(kDrawingKeys, member.key)) {
        member.fail("unknown key '" + member.key + "' of the view " + view.key);
      }
    }
  }
}

Json emptyDocument(int rate) {
  return {{"format", 1}, {"rate", rate}, {"classes", Json::object()}, {"texts", Json::object()}};
}

}  // namespace

// `bakery_` and `name_` follow `document_` in the class, and `name_` is made from it, so that
// order must stay. The project is kept by reference and has to outlive the package.
Package::Package(const Project& project, const Path& file)
    : project_(project),
      document_(project, file),
      bakery_(project.build / "pack-cache"),
      name_(fileNameOf(document_.doc, file)) {
  const Doc& doc = document_.doc;
  // Comes before all else here, because it sets `rules_`, which the test of the keys below relies
  // on, and because it replaces `texts_` as a whole.
  if (doc["level"]) addLevel();
  if (file.filename() == "level.yaml") ownCatalogues_ = file.parent_path() / "po";
  for (const Doc& member : doc.members()) {
    static const std::set<std::string> kPanelKeys = {"classes", "texts", "sounds", "palette", "file"};
    if (!rules_ && !kPanelKeys.contains(member.key)) member.fail("unknown key '" + member.key + "'");
  }
  for (const Doc& each : doc["classes"].members())
    addClass({each.key, document_.composer.compose(each, document_.setting())});
  for (const Doc* text : doc["texts"].oneOrMany()) texts_.emplace(text->text, text->place);
  // Labels are searched once all classes are in. A text that is already noted keeps its first
  // place.
  for (const auto& [name, clip] : classes_) noteTexts(clip, placeOfClass(name));
}

void Package::addLevel() {
  rejectUnknownKeys(document_.doc);
  LevelArt art(document_);
  const auto& views = document_.doc["views"].members();
  // Views are drawn on several threads, which meet in addClass.
  inParallel(views.size(), [&](std::size_t i) {
    if (LevelArt::draws(views[i])) addClass(art.view(views[i]));
  });
  addClass(art.itemFlyer());
  // Kept apart from `classes_`, so the thumbnail is not packed into the level's own file.
  thumbnail_ = slice(art.thumbnail(), bakery_);
  rules_.emplace(document_.doc, art);
  for (ClassDrawing& picture : rules_->pictures) addClass(std::move(picture));
  texts_ = rules_->texts;
}

// May run on several threads at once. Slicing stays outside the lock so that it can overlap, and
// only the insertion into `classes_` is guarded. The name is copied first, as the drawing is moved
// away.
void Package::addClass(ClassDrawing drawing) {
  const std::string name = drawing.name;
  ClipDefinition clip = slice(std::move(drawing), bakery_);
  const std::lock_guard lock(mutex_);
  if (!classes_.emplace(name, std::move(clip)).second)
    throw PackError(placeOfClass(name), "two classes are named '" + name + "'");
}

// Nested clips are noted at the place of the class that holds them.
void Package::noteTexts(const ClipDefinition& clip, Place place) {
  if (clip.text && clip.text->localised) texts_.emplace(clip.text->text, place);
  for (const ClipDefinition& child : clip.children) noteTexts(child, place);
}

// Looks among the classes first, then the views, and falls back on the document itself, so that an
// error has a place in any case.
Place Package::placeOfClass(const std::string& name) const {
  const Doc& doc = document_.doc;
  return (doc["classes"][name] ? doc["classes"][name] : doc["views"][name] ? doc["views"][name] : doc).place;
}

std::string Package::bytes() {
  Entries entries;
  Json json = emptyDocument(rules_ ? kLevelRate : kPanelRate);
  // Each clip is a copy, so delivering leaves `classes_` as it was cut. It comes before toJson, so
  // that whatever it changes in the clip is written too.
  for (auto [name, clip] : classes_) {
    bakery_.deliver(clip, entries);
    json["classes"][name] = toJson(clip);
  }
  Translations translations(project_.root / "po", document_.sources);
  if (!ownCatalogues_.empty()) translations.addOwn(ownCatalogues_, name_, document_.sources);
  for (const auto& [text, place] : texts_) json["texts"][text] = translations.of(text, name_);
  if (rules_) json["level"] = rules_->json();
  entries["document.json"] = json.dump();
  addSounds(entries);
  std::string bytes = zipOf(entries);
  // Loads the finished archive rather than the parts, so what is checked is exactly what is
  // returned.
  check(bytes);
  return bytes;
}

std::string Package::thumbnail() {
  Entries entries;
  ClipDefinition clip = thumbnail_;
  bakery_.deliver(clip, entries);
  // Only the bytes of the entry matter here, not the name it was delivered under. The clip of a
  // panel file is still the default one, which gives an empty string.
  return entries.empty() ? "" : entries.begin()->second;
}

void Package::addSounds(Entries& entries) {
  // The key names the sound in the package and the value names the recipe: `click: tap` packs
  // tap.ogg from the build folder as sounds/click.ogg. Several keys may share a recipe.
  for (const Doc& sound : document_.doc["sounds"].members()) {
    const auto ogg = document_.sources.read(project_.build / "sounds" / (sound.text + ".ogg"));
    if (!ogg) sound.fail("unknown sound recipe '" + sound.text + "'");
    entries["sounds/" + sound.key + ".ogg"] = *ogg;
  }
}

void Package::check(const std::string& bytes) const {
  try {
    const LvxFilePtr file = LvxFile::load(bytes);
    if (rules_) {
      checkLevel(*file);
      // A use that comes to nothing is the cause of a flag that nothing then sets, so it is named first.
      checkDeadEnds(*file);
      checkSupplies(document_.doc);
    }
  } catch (const LoadError& error) {
    constexpr std::string_view kLevel = "/level";
    // The rules know their own places, by the pointer without its first step: '/level/a/b' is
    // looked up as '/a/b'.
    if (rules_ && error.pointer.starts_with(kLevel)) {
      throw PackError(rules_->placeOf(error.pointer.substr(kLevel.size())), error.what());
    }
    const auto steps = split(error.pointer, "/");
    constexpr std::string_view kWhen = "/when/";
    // The rest of the pointer is the condition, taken whole because it may contain slashes itself.
    // If the document has no such `when`, the error falls to the class below.
    if (const auto when = error.pointer.find(kWhen); when != std::string::npos) {
      if (const Doc* found = findWhen(document_.doc, error.pointer.substr(when + kWhen.size()))) {
        throw PackError(found->place, error.what());
      }
    }
    throw PackError(placeOfClass(steps.size() > 1 ? steps[1] : ""), error.what());
  }
}

// Level 12 becomes the class Level12 with the picture pictures/Level12.webp. The same path goes
// into the class and the archive, which is how the two find each other. No loading check is made
// here.
std::string thumbnailsFile(const std::map<int, std::string>& thumbnails) {
  Entries entries;
  Json json = emptyDocument(kPanelRate);
  for (const auto& [number, webp] : thumbnails) {
    const std::string name = "Level" + std::to_string(number), file = "pictures/" + name + ".webp";
    json["classes"][name] = toJson({.picture = PictureDefinition{file, kThumbnail}});
    entries[file] = webp;
  }
  entries["document.json"] = json.dump();
  return zipOf(entries);
}

}  // namespace quorrel::pack
