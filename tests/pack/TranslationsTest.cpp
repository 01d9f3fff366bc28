/*
 * Checks how a project's texts are gathered from its panels and levels, looked up in gettext
 * catalogues and reported where a language lacks them. The tests built on the fixture write small
 * YAML and .po files and then work on the shared project: reportUntranslated and writeUntranslated
 * fill a stream, writeTextTemplate leaves files under project.build that are read back, and
 * LvxFile::load shows what a packed file says in a language. The last test runs the report over
 * the real source tree instead, so it fails as soon as a catalogue of the game lacks a text.
 */
#include <sstream>

#include "display/Languages.h"
#include "pack/Content.h"
#include "pack/ScratchProject.h"

namespace quorrel::pack {

using Untranslated = ScratchProject;
using testing::HasSubstr;
using testing::Not;

TEST_F(Untranslated, TheReportNamesEachLackingTextAndItsFileAndTheTemplateHoldsOnlyThose) {
  write("panels/test.yaml", "texts: [Open, Shut, Wait]\nclasses: {A: [{text: Lamp}]}");
  // The panel shows four texts, and French has just one of them, Open. Lamp stands there only
  // under another msgctxt, Shut is fuzzy and Wait has an empty msgstr, so each of these counts as
  // lacking: 4 - 1 = 3.
  write("po/fr.po", R"(msgid "Open"
msgstr "Ouvrir"

msgctxt "other"
msgid "Lamp"
msgstr "Lampe"

#, fuzzy
msgid "Shut"
msgstr "Fermer"

msgid "Wait"
msgstr ""
)");
  std::ostringstream report;
  EXPECT_FALSE(reportUntranslated(project, report));
  // The lacking texts come in alphabetical order, not in the order of the YAML, each with the stem
  // of the file that shows it.
  EXPECT_THAT(report.str(), HasSubstr("po/fr.po lacks 3 texts (or has them fuzzy):\n"
                                      "  \"Lamp\" (test)\n  \"Shut\" (test)\n  \"Wait\" (test)\n"
                                      "  `build/pack --untranslated fr`"));
  // This test writes no catalogue for the other languages. They lack the same four texts, so they
  // share one list instead of repeating it for each file.
  EXPECT_THAT(report.str(), HasSubstr("po/da.po, po/de.po, po/el.po"));
  EXPECT_THAT(report.str(), HasSubstr("po/zh_TW.po each lack 4 texts (or have them fuzzy):\n  \"Lamp\" (test)\n"));

  std::ostringstream french;
  EXPECT_TRUE(writeUntranslated(project, "fr", french));
  EXPECT_THAT(french.str(), HasSubstr("\n#. test\nmsgid \"Shut\"\nmsgstr \"\"\n"));
  EXPECT_THAT(french.str(), Not(HasSubstr("\"Open\"")));
  // The msgids are themselves the English, so asking for what English lacks is an error, not an
  // empty answer.
  EXPECT_THROW(writeUntranslated(project, "en", french), std::runtime_error);
}

// A level's own catalogues, beside its document, win over the shared ones in its file, and a text that it alone shows
// and no shared catalogue holds is left for them, so that two levels made at once never add to the same catalogue.
TEST_F(Untranslated, ALevelsOwnCataloguesWinThereAndTakeItsNewTexts) {
  write("levels/one/level.yaml", "texts: [Lamp, Shut, Wait]");
  write("panels/test.yaml", "texts: [Lamp, Open]");
  // Lamp is in both French catalogues with different words, Shut only in the level's own, and Wait
  // only in the shared one, still untranslated. The panel's Lamp must keep the shared wording.
  write("po/fr.po",
        "msgid \"Lamp\"\nmsgstr \"Lampe\"\n\nmsgid \"Open\"\nmsgstr \"Ouvrir\"\n\nmsgid \"Wait\"\nmsgstr \"\"\n");
  write("levels/one/po/fr.po", "msgid \"Lamp\"\nmsgstr \"Lampe du salon\"\n\nmsgid \"Shut\"\nmsgstr \"Fermer\"\n");

  const LvxFilePtr level = LvxFile::load(Package(project, project.root / "levels/one/level.yaml").bytes());
  EXPECT_EQ(level->text("Lamp", "french"), "Lampe du salon");
  EXPECT_EQ(level->text("Shut", "french"), "Fermer");
  EXPECT_EQ(LvxFile::load(Package(project, project.root / "panels/test.yaml").bytes())->text("Lamp", "french"),
            "Lampe");

  std::ostringstream french;
  EXPECT_TRUE(writeUntranslated(project, "fr", french));
  EXPECT_THAT(french.str(), Not(HasSubstr("\"Shut\"")));
  EXPECT_THAT(french.str(), HasSubstr("\"Wait\""));

  ASSERT_TRUE(writeTextTemplate(project));
  const std::string shared = readFile(project.build / "texts.pot").value_or("");
  const std::string own = readFile(project.build / "texts/levels-one-po.pot").value_or("");
  EXPECT_THAT(shared, HasSubstr("\"Open\""));
  EXPECT_THAT(shared, HasSubstr("\"Wait\"")) << "a shared catalogue holds it already, untranslated";
  EXPECT_THAT(shared, Not(HasSubstr("\"Shut\"")));
  EXPECT_THAT(own, HasSubstr("\"Shut\""));
  // Each line of texts.own pairs a level's catalogue folder with the template for it, parted by a
  // space. The template takes its name from the folder, with hyphens for slashes: levels/one/po
  // gives levels-one-po.pot.
  EXPECT_EQ(readFile(project.build / "texts.own").value_or(""),
            "levels/one/po " + (project.build / "texts/levels-one-po.pot").string() + "\n");

  // The report sends a text that belongs in the level's own catalogues there.
  std::ostringstream report;
  EXPECT_FALSE(reportUntranslated(project, report));
  // The shared French catalogue holds Lamp, Open and Wait, so those stay with the shared files in
  // the other languages too, and Shut alone counts against the level's folder.
  EXPECT_THAT(report.str(), HasSubstr("levels/one/po/zh_TW.po each lack 1 text (or have it fuzzy):\n  \"Shut\""));
}

// Two levels that each hold a text in their own catalogues, translated, need no entry of it in the shared ones.
TEST_F(Untranslated, ATextThatLevelsHoldInTheirOwnCataloguesStaysOutOfTheShared) {
  for (const char* level : {"one", "two"}) {
    write("levels/" + std::string(level) + "/level.yaml", "file: " + std::string(level) + ".lvx\ntexts: [Lamp, Open]");
    for (const Language& language : kLanguages) {
      if (language.label == kEnglish) continue;
      write("levels/" + std::string(level) + "/po/" + std::string(language.locale) + ".po",
            "msgid \"Lamp\"\nmsgstr \"L\"\n");
    }
  }
  ASSERT_TRUE(writeTextTemplate(project));
  const std::string shared = readFile(project.build / "texts.pot").value_or("");
  EXPECT_THAT(shared, Not(HasSubstr("\"Lamp\"")));
  // Both levels show Open and no catalogue holds it, so the shared template takes it.
  EXPECT_THAT(shared, HasSubstr("\"Open\""));
}

// "drumsticks|Stick" is the English "Stick" and its own text, translated under the msgctxt "drumsticks".
TEST_F(Untranslated, ATextThatSaysWhatItIsIsTranslatedApartFromItsEnglishWord) {
  write("levels/one/level.yaml", "texts: [Stick, drumsticks|Stick, candy sticks|Stick]");
  write("po/fr.po", R"(msgid "Stick"
msgstr "Bâton"

msgctxt "drumsticks"
msgid "Stick"
msgstr "Baguette"
)");
  const LvxFilePtr level = LvxFile::load(Package(project, project.root / "levels/one/level.yaml").bytes());
  EXPECT_EQ(level->text("Stick", "french"), "Bâton");
  EXPECT_EQ(level->text("drumsticks|Stick", "french"), "Baguette");
  EXPECT_EQ(level->text("drumsticks|Stick", "english"), "Stick");
  // A text whose context has no entry falls back to the English after the bar. It must not borrow
  // "Bâton" from the plain Stick, which has the same msgid.
  EXPECT_EQ(level->text("candy sticks|Stick", "french"), "Stick") << "untranslated, it shows the English";

  std::ostringstream french;
  EXPECT_TRUE(writeUntranslated(project, "fr", french));
  EXPECT_THAT(french.str(), HasSubstr("\nmsgctxt \"candy sticks\"\nmsgid \"Stick\"\nmsgstr \"\"\n"));
  EXPECT_THAT(french.str(), Not(HasSubstr("\"drumsticks\"")));
}

// A level that a level server gives may come in English alone, until it has catalogues of its own; the game's own
// levels never may.
TEST_F(Untranslated, OnlyALevelFromTheServerWithoutCataloguesMayComeInEnglishAlone) {
  // The field whole is what the report must return, and lacking is a piece of what it must say.
  // Where catalogues is set, the level has its own in each language but French, so only fr.po is
  // reported. The cases place 7 and 24 among the game's own levels, and 25 and 501 among the
  // server's.
  const struct {
    const char* file;
    bool catalogues, whole;
    const char* lacking;
  } kCases[] = {
      {"Game25", false, true, ""},
      {"Game501", false, true, ""},
      {"Game25", true, false, "levels/new/po/fr.po lacks 1 text"},
      {"Game7", false, false, "levels/new/po/zh_TW.po each lack 1 text"},
      {"Game24", false, false, "levels/new/po/zh_TW.po each lack 1 text"},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(std::string(each.file) + (each.catalogues ? " with catalogues" : ""));
    // All cases run in one fixture, so the catalogues written for the third would still lie there
    // for Game7 and Game24, which need a level without any.
    for (const char* folder : {"levels", "po"}) std::filesystem::remove_all(project.root / folder);
    writeFile(project.root / "levels/new/level.yaml", "file: " + std::string(each.file) + ".lvx\ntexts: [Lamp, Open]");
    for (const Language& language : kLanguages) {
      if (language.label == kEnglish) continue;
      const std::string locale(language.locale);
      // Open is translated in each shared catalogue, which leaves Lamp as the one text that can be
      // lacking.
      writeFile(project.root / ("po/" + locale + ".po"), "msgid \"Open\"\nmsgstr \"O\"\n");
      if (each.catalogues && locale != "fr") {
        writeFile(project.root / ("levels/new/po/" + locale + ".po"), "msgid \"Lamp\"\nmsgstr \"L\"\n");
      }
    }
    std::ostringstream report;
    EXPECT_EQ(reportUntranslated(project, report), each.whole) << report.str();
    EXPECT_THAT(report.str(), HasSubstr(each.lacking));
    // `make texts` makes no catalogues for a level in English alone.
    ASSERT_TRUE(writeTextTemplate(project));
    // With value_or, a list that was not written and an empty one count alike.
    EXPECT_EQ(readFile(project.build / "texts.own").value_or("").empty(), each.whole);
    EXPECT_THAT(readFile(project.build / "texts.pot").value_or(""), Not(HasSubstr("\"Lamp\"")));
  }
}

// The root is the source tree and only the build folder is a scratch one. On failure the report is
// printed, which names the texts and files at fault.
TEST(Catalogues, HoldEveryTextOfTheGame) {
  const ScratchFolder build;
  std::ostringstream report;
  EXPECT_TRUE(reportUntranslated({QUORREL_SOURCE_DIR, build.path()}, report)) << report.str();
}

}  // namespace quorrel::pack
