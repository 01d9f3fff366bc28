/*
 * Checks the two reports that hold translations to the tables in docs/translating.md. One finds
 * entries that use a word kept away from the thing they name; the other finds different things
 * that end up with the same name. Both tests write a table and catalogues into a scratch project,
 * expect breaches with their exact wording, then mend the catalogues and expect the report to
 * pass. The table parsers are also tried on malformed text, and at the end both reports run on the
 * game's real catalogues.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "pack/Content.h"
#include "pack/ScratchProject.h"
#include "pack/Terms.h"
#include "pack/Translations.h"

namespace quorrel::pack {
namespace {

using testing::HasSubstr;
using testing::Not;

// A column stands for a thing: the en row gives the English words that name it, and the other rows
// the words its translation must not use. Brackets hold English words that excuse the use, so
// "pista" is allowed for a clue if the entry also speaks of a hint. The ellipsis marks an open
// end: "clue…" also covers "clues", while "lock" needs "locks" spelled out beside it. An empty
// cell sets no rule.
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

// An entry breaks the table only if its English names the thing, its translation has the forbidden
// word, and no excusing word stands in the English. "The padlock's lock." names a lock and says
// "candado", yet passes because of "padlock".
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
  // Gathered by locale first, since write replaces a whole file and a second entry would wipe out
  // the one before.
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
  // Compared as equal truths, so a false alarm fails just as a missed breach does. The cases are
  // told apart by their translations, which therefore have to differ from one another.
  for (const auto& each : kCases) {
    EXPECT_EQ(report.str().find(poQuoted(each.translation)) != std::string::npos, each.breaks)
        << each.locale << ": " << each.translation << "\n"
        << report.str();
  }
  EXPECT_THAT(report.str(), HasSubstr("po/es.po: \"Set the lock.\" names a lock, but \"Gira el candado.\" says "
                                      "\"candado\"\n"));
  EXPECT_THAT(report.str(), HasSubstr("levels/one/po/es.po: \"The clue.\" names a clue, but \"La pista.\""));
  // This wording occurs only in the fuzzy entry, so finding it would mean that the entry had been
  // read.
  EXPECT_THAT(report.str(), Not(HasSubstr("Una pista.\"")));

  // Mends everything at once: the Spanish catalogue is replaced by a single good entry and the
  // remaining breaches go away with their files. The table still has rules for the locales that
  // are now without a catalogue, and that alone is no breach.
  write("po/es.po", "msgid \"Set the lock.\"\nmsgstr \"Gira la cerradura.\"\n");
  for (const char* locale : {"de", "ja", "ar"})
    std::filesystem::remove(project.root / "po" / (std::string(locale) + ".po"));
  std::filesystem::remove_all(project.root / "levels");
  // Empties the stream, or the findings of the first run would still be in the text.
  report.str("");
  EXPECT_TRUE(reportTermBreaches(project, report)) << report.str();
}

// A table with a mistake must throw, since skipping a bad row would quietly drop its rule. The
// last two rows tried have a cell more than the heading and a bracket left open.
TEST(TermTable, ThatIsNotWellFormedIsRefused) {
  const std::string head = "\n## Words that the catalogues keep away\n\n| locale | hint |\n|---|---|\n";
  EXPECT_THROW(termRulesOf("# Translating\n"), std::runtime_error);
  EXPECT_THROW(termRulesOf(head + "| es | clave |\n"), std::runtime_error) << "no English row";
  EXPECT_THROW(termRulesOf(head + "| en | hint |\n| xx | clave |\n"), std::runtime_error) << "no such locale";
  EXPECT_THROW(termRulesOf(head + "| en | hint |\n| es | clave | pista |\n"), std::runtime_error);
  EXPECT_THROW(termRulesOf(head + "| en | hint |\n| es | clave (clue |\n"), std::runtime_error);
  // The same row with its bracket closed is accepted, which shows that the bracket alone was at
  // fault above.
  EXPECT_EQ(termRulesOf(head + "| en | hint |\n| es | clave (clue…) |\n").size(), 1u);
}

// A row holds two things that must not share a name, each known by the parts that draw it and not
// by its English name. That is how the log and the plank stay apart although both are called
// "Wood" in the levels below. No level here uses items/wrench; it is enough that one of the
// spanner's parts is in use.
const char kPairs[] = R"(# Translating

## Names kept apart

| thing | drawn by | and | drawn by |
|---|---|---|---|
| coin | items/coin | puzzle piece | items/puzzle_piece |
| key | items/key | spanner | items/spanner, items/wrench |
| tile | locks/tiles | puzzle piece | items/puzzle_piece |
| firewood log | items/log | plank | woods/plank |

## Titles
)";

using Names = ScratchProject;

// Covers two kinds of breach: the names themselves coinciding, even across levels, and a sentence
// that names one thing but uses the name of the other. Spanish is the hard case, as the spanner's
// "Llave inglesa" contains the key's "Llave".
TEST_F(Names, ThatTwoThingsMustNotShareAreKeptApart) {
  write("docs/translating.md", kPairs);
  // Gives a name to a part that is no item, so that nouns are compared with items as well.
  write("art/nouns.yaml", "locks/tiles: Tile\n");
  write("levels/one/level.yaml",
        "level: 1\nitems:\n  1: {name: Coin, part: items/coin}\n  2: {name: Key, part: items/key}\n"
        "  3: {name: Wood, part: items/log}\n");
  write("levels/two/level.yaml",
        "level: 2\nitems:\n  1: {name: Piece, part: items/puzzle_piece}\n  2: {name: Spanner, part: items/spanner}\n"
        "  3: {name: Wood, part: woods/plank}\n  4: {name: Key, part: items/key}\n");
  // "Wood" has one entry for both the log and the plank, so they clash through a shared source
  // text. The coin clashes with the piece, whose "pièce " differs only by its capital and a
  // trailing blank.
  write("po/fr.po", "msgid \"Coin\"\nmsgstr \"Pièce\"\n\nmsgid \"Wood\"\nmsgstr \"Bois\"\n");
  write("po/es.po", "msgid \"Key\"\nmsgstr \"Llave\"\n\nmsgid \"Spanner\"\nmsgstr \"Llave inglesa\"\n");
  write("po/ja.po", "msgid \"Key\"\nmsgstr \"鍵\"\n\nmsgid \"Spanner\"\nmsgstr \"スパナ\"\n");
  write("po/pt.po", "msgid \"Tile\"\nmsgstr \"Peça\"\n");
  // The second level's own names win over the shared ones there.
  write("levels/two/po/fr.po", "msgid \"Piece\"\nmsgstr \"pièce \"\n");
  write("levels/two/po/pt.po", "msgid \"Piece\"\nmsgstr \"Peça\"\n");

  // Polish bends both words of the name, so "kluczem płaskim" has to be recognised as "Klucz
  // płaski", and "klucza" as the key's name.
  write("po/pl.po", "msgid \"Key\"\nmsgstr \"Klucz\"\n\nmsgid \"Spanner\"\nmsgstr \"Klucz płaski\"\n");

  const struct {
    const char *level, *locale, *english, *translation;
    bool breaks;
  } kCases[] = {
      {"two", "es", "The nut wants a spanner.", "La tuerca pide una llave.", true},
      {"two", "es", "Two spanners.", "Dos llaves.", true},  // the English plural, and the name as a word's start
      {"two", "es", "A spanner turns nuts.", "Una llave inglesa gira tuercas.", false},  // within the spanner's name
      {"two", "es", "Keys and coins.", "Llaves y monedas.", false},                      // the key's own name
      {"two", "es", "The key or the spanner?", "¿La llave o la llave inglesa?", false},  // the English names both
      {"two", "es", "The spanner's keyhole.", "La cerradura de la llave.", true},        // a keyhole is no key
      {"two", "pl", "Loosen it with a spanner.", "Poluzuj go kluczem płaskim.", false},  // the spanner's name, bent
      {"two", "pl", "The nut wants a spanner.", "Nakrętka wymaga klucza.", true},
      {"two", "ja", "The nut wants a spanner.", "ナットには鍵が要る。",
       true},  // matched anywhere in a script without blanks
      {"one", "es", "The nut wants a spanner.", "La tuerca pide una llave.", false},  // the first level has no spanner
  };
  for (const auto& each : kCases) {
    std::ofstream(project.root / "levels" / each.level / "po" / (std::string(each.locale) + ".po"), std::ios::app)
        << "\nmsgid " << poQuoted(each.english) << "\nmsgstr " << poQuoted(each.translation) << "\n";
  }

  std::ostringstream report;
  EXPECT_FALSE(reportNameClashes(project, report));
  for (const auto& each : kCases) {
    // The level and locale belong to the searched text because the sentence about the nut recurs
    // in several catalogues with different outcomes.
    const std::string line =
        "levels/" + std::string(each.level) + "/po/" + each.locale + ".po: " + poQuoted(each.english) + " names a";
    EXPECT_EQ(report.str().find(line) != std::string::npos, each.breaks) << line << "\n" << report.str();
  }
  EXPECT_THAT(report.str(), HasSubstr("levels/two/po/es.po: \"The nut wants a spanner.\" names a spanner, but \"La "
                                      "tuerca pide una llave.\" says \"Llave\", the name of a key\n"));
  EXPECT_THAT(report.str(), HasSubstr("fr: one's item \"Coin\" (a coin) and two's item \"Piece\" (a puzzle piece) are "
                                      "both called \"Pièce\"\n"));
  EXPECT_THAT(report.str(), HasSubstr("fr: one's item \"Wood\" (a firewood log) and two's item \"Wood\" (a plank)"));
  EXPECT_THAT(report.str(), HasSubstr("pt: one's noun \"Tile\" (a tile) and two's item \"Piece\" (a puzzle piece)"));
  // The names of key and spanner differ as wholes in these catalogues, so the pair itself must not
  // be reported, even where one name begins with the other.
  EXPECT_THAT(report.str(), Not(HasSubstr("(a key) and")));

  // Mended: the piece and the planks named apart, and the spanner called by its whole name.
  write("levels/two/po/fr.po", "msgid \"Piece\"\nmsgstr \"Pièce du puzzle\"\n\nmsgid \"Wood\"\nmsgstr \"Planche\"\n");
  write("levels/two/po/pt.po", "msgid \"Piece\"\nmsgstr \"Peça do puzzle\"\n");
  for (const char* own : {"one/po/es.po", "two/po/es.po", "two/po/ja.po", "two/po/pl.po"})
    std::filesystem::remove(project.root / "levels" / own);
  report.str("");
  EXPECT_TRUE(reportNameClashes(project, report)) << report.str();

  // A row whose parts draw nothing would keep nothing apart.
  write("docs/translating.md", std::string(kPairs).replace(std::string(kPairs).find("\n## Titles"), 0,
                                                           "| coin | items/coin | bead | items/bead |\n"));
  report.str("");
  EXPECT_FALSE(reportNameClashes(project, report));
  // The whole report is compared, so the coin in the same row, which a level does use, must not be
  // complained about.
  EXPECT_EQ(report.str(), "docs/translating.md: nothing that the game shows is drawn by the parts of the bead\n");
}

// Refused are a text without the section, a row that is a cell short, and a thing with no parts to
// know it by.
TEST(NameTable, ThatIsNotWellFormedIsRefused) {
  const std::string head = "\n## Names kept apart\n\n| thing | drawn by | and | drawn by |\n|---|---|---|---|\n";
  EXPECT_THROW(namePairsOf("# Translating\n"), std::runtime_error);
  EXPECT_THROW(namePairsOf(head + "| coin | items/coin | piece |\n"), std::runtime_error);
  EXPECT_THROW(namePairsOf(head + "| coin | items/coin | piece | |\n"), std::runtime_error);
  // ASSERT, because the next line takes the first element and would read past the end of an empty
  // result.
  ASSERT_EQ(namePairsOf(head + "| coin | items/coin | piece | items/a, items/b |\n").size(), 1u);
  EXPECT_EQ(namePairsOf(head + "| coin | items/coin | piece | items/a, items/b |\n")[0].otherParts,
            (std::vector<std::string>{"items/a", "items/b"}));
}

// What docs/translating.md says of the game's own catalogues.
TEST(Catalogues, KeepTheirWords) {
  // The sources are the real ones, while the build folder is a scratch one, so the check does not
  // depend on an earlier build.
  const ScratchFolder build;
  std::ostringstream report;
  EXPECT_TRUE(reportTermBreaches({QUORREL_SOURCE_DIR, build.path()}, report)) << report.str();
}

// A failure here prints the report, which names the catalogue entries or table rows to mend.
TEST(Catalogues, KeepNamesApart) {
  const ScratchFolder build;
  std::ostringstream report;
  EXPECT_TRUE(reportNameClashes({QUORREL_SOURCE_DIR, build.path()}, report)) << report.str();
}

}  // namespace
}  // namespace quorrel::pack
