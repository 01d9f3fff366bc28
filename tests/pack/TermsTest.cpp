#include <gmock/gmock.h>

#include <sstream>

#include "pack/Content.h"
#include "pack/ScratchProject.h"
#include "pack/Terms.h"
#include "pack/Translations.h"

namespace quorrel::pack {
namespace {

using testing::HasSubstr;
using testing::Not;

const char kTable[] = R"(# Translating

## Words that the catalogues keep away

| locale | hint | clue | lock | strip |
|---|---|---|---|---|
| en | hint… | clue… | lock, locks | strip |
| es | clave (clue…) | pista, pistas (hint…) | candado (padlock…) | |
| de | | Tipp | | |
| ja | | | 鍵 (key…) | バー |
| ar | | …تلميح… | | |

## Titles
)";

using Terms = ScratchProject;

TEST_F(Terms, AnEntryThatUsesAWordKeptAwayFromItsThingIsNamed) {
  const struct {
    const char *locale, *english, *translation;
    bool breaks;
  } kCases[] = {
      {"es", "Its clue appears at picture {0}.", "La pista aparece en la imagen {0}.", true},
      {"es", "Two Clues.", "Dos Pistas.", true},  // in any case, and in the plural that the table names
      {"es", "A hint shows where the clue is.", "Una pista muestra dónde está la clave.", false},
      {"es", "A hint costs coins.", "Una pista cuesta monedas.", false},
      {"es", "The clue is a pistachio.", "La clave es un pistacho.", false},  // not the whole word
      {"es", "Set the lock.", "Gira el candado.", true},
      {"es", "The padlock's lock.", "El candado.", false},
      {"es", "The locker.", "El candado del armario.", false},  // the English word is whole too
      {"de", "Type the clue's number.", "Tippe die Nummer des Hinweises ein.", false},
      {"de", "The clue is on the tip.", "Der Tipp steht auf der Spitze.", true},
      {"ja", "This lock's clue is in the strip.", "この錠の手がかりはバーにある。", true},
      {"ja", "Tap the lock.", "鍵をタップしてください。", true},
      {"ja", "This key opens the lock.", "この鍵で錠が開く。", false},
      {"ar", "The clue.", "التلميحات", true},  // within a word, after its article
  };
  std::map<std::string, std::string> catalogues;
  for (const auto& each : kCases) {
    catalogues[each.locale] += "msgid " + poQuoted(each.english) + "\nmsgstr " + poQuoted(each.translation) + "\n\n";
  }
  write("docs/translating.md", kTable);
  for (const auto& [locale, po] : catalogues) write("po/" + locale + ".po", po);
  // A level's own catalogue is read as well, and a fuzzy entry is not.
  write("levels/one/po/es.po",
        "msgid \"The clue.\"\nmsgstr \"La pista.\"\n\n#, fuzzy\nmsgid \"One clue.\"\n"
        "msgstr \"Una pista.\"\n");

  std::ostringstream report;
  EXPECT_FALSE(reportTermBreaches(project, report));
  for (const auto& each : kCases) {
    EXPECT_EQ(report.str().find(poQuoted(each.translation)) != std::string::npos, each.breaks)
        << each.locale << ": " << each.translation << "\n"
        << report.str();
  }
  EXPECT_THAT(report.str(), HasSubstr("po/es.po: \"Set the lock.\" names a lock, but \"Gira el candado.\" says "
                                      "\"candado\"\n"));
  EXPECT_THAT(report.str(), HasSubstr("levels/one/po/es.po: \"The clue.\" names a clue, but \"La pista.\""));
  EXPECT_THAT(report.str(), Not(HasSubstr("Una pista.\"")));

  write("po/es.po", "msgid \"Set the lock.\"\nmsgstr \"Gira la cerradura.\"\n");
  for (const char* locale : {"de", "ja", "ar"})
    std::filesystem::remove(project.root / "po" / (std::string(locale) + ".po"));
  std::filesystem::remove_all(project.root / "levels");
  report.str("");
  EXPECT_TRUE(reportTermBreaches(project, report)) << report.str();
}

TEST(TermTable, ThatIsNotWellFormedIsRefused) {
  const std::string head = "\n## Words that the catalogues keep away\n\n| locale | hint |\n|---|---|\n";
  EXPECT_THROW(termRulesOf("# Translating\n"), std::runtime_error);
  EXPECT_THROW(termRulesOf(head + "| es | clave |\n"), std::runtime_error) << "no English row";
  EXPECT_THROW(termRulesOf(head + "| en | hint |\n| xx | clave |\n"), std::runtime_error) << "no such locale";
  EXPECT_THROW(termRulesOf(head + "| en | hint |\n| es | clave | pista |\n"), std::runtime_error);
  EXPECT_THROW(termRulesOf(head + "| en | hint |\n| es | clave (clue |\n"), std::runtime_error);
  EXPECT_EQ(termRulesOf(head + "| en | hint |\n| es | clave (clue…) |\n").size(), 1u);
}

// What docs/translating.md says of the game's own catalogues.
TEST(Catalogues, KeepTheirWords) {
  const ScratchFolder build;
  std::ostringstream report;
  EXPECT_TRUE(reportTermBreaches({QUORREL_SOURCE_DIR, build.path()}, report)) << report.str();
}

}  // namespace
}  // namespace quorrel::pack
