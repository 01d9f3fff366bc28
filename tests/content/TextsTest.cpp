// Every text of every packed file, in every language, measured in each box that shows it.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "display/Languages.h"
#include "display/LvxFile.h"
#include "display/TextImage.h"
#include "runtime/document/LevelDocument.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

// The widest number that a "{0}" is given: a level, a page's first or last level, a count.
const std::string kWidestNumber = "888";

// Texts that the code puts into a box whose own text is another: the file, the box's path, the texts.
struct Filled {
  std::string file, box;
  std::vector<std::string> texts;
};
const Filled kFilledByTheShell[] = {{"shell", "LevelPage.title", {"Level {0}", "Tutorial {0}"}}};

std::string filledIn(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\{[0-9]\})"), kWidestNumber);
}

void forEachClip(const ClipDefinition& clip, const std::string& path,
                 const std::function<void(const ClipDefinition&, const std::string&)>& visit) {
  visit(clip, path);
  for (const ClipDefinition& child : clip.children) {
    forEachClip(child, child.name.empty() || child.name.starts_with('~') ? path : path + "." + child.name, visit);
  }
}

using Boxes = std::multimap<std::string, const TextDefinition*>;

// The text boxes of a file by path, such as "NoteCard.txt": a class and its named descendants.
Boxes boxesOf(const LvxFile& file) {
  Boxes boxes;
  for (const auto& [name, definition] : file.classes()) {
    forEachClip(definition, name, [&](const ClipDefinition& clip, const std::string& path) {
      if (clip.text) boxes.emplace(path, &*clip.text);
    });
  }
  return boxes;
}

// The boxes whose path ends in `name`.
std::vector<const TextDefinition*> boxesNamed(const Boxes& boxes, const std::string& name) {
  std::vector<const TextDefinition*> found;
  for (const auto& [path, box] : boxes) {
    if (path == name || path.ends_with("." + name)) found.push_back(box);
  }
  return found;
}

class Texts : public testing::TestWithParam<fs::path> {
 protected:
  void SetUp() override {
    std::ifstream in(GetParam(), std::ios::binary);
    file_ = LvxFile::load(std::string(std::istreambuf_iterator<char>(in), {}));
    name_ = GetParam().stem().string();
  }

  // In all twenty languages; a key without a translation is measured in English, as the game shows it then.
  void measure(const std::string& text, bool localised, const std::vector<const TextDefinition*>& boxes,
               const std::string& where) {
    ASSERT_FALSE(boxes.empty()) << name_ << ": no box for " << where;
    for (const Language& language : kLanguages) {
      const std::string shown = filledIn(localised ? file_->text(text, language.label) : text);
      for (const TextDefinition* box : boxes) {
        const TextMetrics metrics = measureText(shown, *box, box->language.empty() ? language.label : box->language);
        const auto about = [&] { return name_ + ", " + where + ", " + std::string(language.label) + ": \"" + shown; };
        EXPECT_FALSE(metrics.overflows) << about() << "\" overflows its box of " << box->box.w << " x " << box->box.h;
        EXPECT_EQ(metrics.missingGlyphs, 0) << about() << "\" has letters that no font has";
      }
    }
  }

  LvxFilePtr file_;
  std::string name_;
};

TEST_P(Texts, FitTheirBoxesInEveryLanguage) {
  const Boxes boxes = boxesOf(*file_);
  for (const auto& [path, box] : boxes) {
    if (!box->text.empty()) measure(box->text, box->localised, {box}, path);
  }
  for (const Filled& filled : kFilledByTheShell) {
    if (filled.file != name_) continue;
    for (const std::string& text : filled.texts) measure(text, true, boxesNamed(boxes, filled.box), filled.box);
  }
  if (file_->level().is_null()) return;

  const LevelDocument level(*file_);
  if (!level.title.empty()) measure(level.title, true, boxesNamed(boxes, "title"), "the title");
  for (const auto& [number, item] : level.items) {
    measure(item.name, true, boxesNamed(boxes, "txtObject"), "item " + std::to_string(number));
  }
  for (const auto& [name, line] : level.says) measure(line, true, boxesNamed(boxes, "sayNote.txt"), "the line " + name);
  std::vector<std::pair<std::string, const Note*>> notes;
  for (const auto& [number, note] : level.notes) notes.emplace_back("note " + std::to_string(number), &note);
  for (const auto& [name, view] : level.views) {
    for (const RollSpec& roll : view.rolls) notes.emplace_back("the roll of " + name, &roll.note);
  }
  for (const auto& [where, note] : notes) {
    if (note->text.empty()) continue;
    measure(note->text, true, boxesNamed(boxes, note->picture.empty() ? "NoteCard.txt" : "NoteCard.caption"), where);
  }
}

std::vector<fs::path> packedFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(QUORREL_CONTENT_DIR)) {
    if (entry.path().extension() == ".lvx" && entry.path().stem() != "thumbnails") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

// A player tells the levels apart by their titles, so no two may read alike in any language.
TEST(Titles, DifferInEveryLanguage) {
  std::vector<std::pair<std::string, LvxFilePtr>> levels;
  for (const fs::path& path : packedFiles()) {
    std::ifstream in(path, std::ios::binary);
    LvxFilePtr file = LvxFile::load(std::string(std::istreambuf_iterator<char>(in), {}));
    if (!file->level().is_null()) levels.emplace_back(path.stem().string(), std::move(file));
  }
  ASSERT_GE(levels.size(), 27U);
  for (const Language& language : kLanguages) {
    std::map<std::string, std::string> levelOf;  // by the title shown
    for (const auto& [name, file] : levels) {
      const std::string title = file->text(LevelDocument(*file).title, language.label);
      const auto [other, unique] = levelOf.emplace(title, name);
      EXPECT_TRUE(unique) << language.label << ": " << name << " and " << other->second << " are both \"" << title
                          << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Content, Texts, testing::ValuesIn(packedFiles()), [](const auto& info) {
  std::string name = info.param.stem().string();
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

}  // namespace
}  // namespace quorrel
