#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "display/Languages.h"
#include "pack/Translations.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

TEST(CatalogueMerge, ANewTextReachesEveryCatalogueUntranslatedAndTheRestStays) {
  const ScratchFolder folder;
  const fs::path po = folder / "po", pot = folder / "texts.pot";
  fs::copy(fs::path(QUORREL_SOURCE_DIR) / "po", po);
  std::ofstream(pot) << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                        "#. Game25\nmsgid \"A guided tour\"\nmsgstr \"\"\n\n"
                        "#. Game25\nmsgid \"A lever that no catalogue knows yet\"\nmsgstr \"\"\n";
  const std::string command = std::string(QUORREL_SOURCE_DIR "/tools/merge-texts ") + po.string() + " " + pot.string();
  ASSERT_EQ(std::system(command.c_str()), 0);

  pack::Sources sources;
  pack::Translations translations(po, sources);
  EXPECT_EQ(translations.lacking("A lever that no catalogue knows yet", "Game25").size(), std::size(kLanguages) - 1);
  EXPECT_THAT(translations.lacking("A guided tour", "Game25"), testing::IsEmpty());
  std::ifstream german(po / "de.po");
  const std::string text{std::istreambuf_iterator<char>(german), {}};
  EXPECT_THAT(text, testing::HasSubstr("msgid \"A lever that no catalogue knows yet\"\nmsgstr \"\"\n"));

  // Its wording changes before anyone has translated it: the old entry goes, and translated ones stay.
  std::ofstream(pot) << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                        "#. Game25\nmsgid \"A lever that no catalogue knows\"\nmsgstr \"\"\n";
  ASSERT_EQ(std::system(command.c_str()), 0);
  pack::Sources again;
  const pack::Translations changed(po, again);
  EXPECT_FALSE(changed.shares("A lever that no catalogue knows yet"));
  EXPECT_TRUE(changed.shares("A lever that no catalogue knows"));
  EXPECT_THAT(changed.lacking("A guided tour", "Game25"), testing::IsEmpty());

  // A level's own catalogues are made for every language of the shared ones, the first time it has texts of its own.
  const fs::path own = folder / "levels/one/po";
  const std::string making =
      std::string(QUORREL_SOURCE_DIR "/tools/merge-texts ") + own.string() + " " + pot.string() + " " + po.string();
  ASSERT_EQ(std::system(making.c_str()), 0);
  translations.addOwn(own, "Game25", sources);
  for (const Language& language : kLanguages) {
    EXPECT_EQ(fs::exists(own / (std::string(language.locale) + ".po")), language.label != kEnglish) << language.locale;
  }
  EXPECT_EQ(translations.lacking("A lever that no catalogue knows yet", "Game25").size(), std::size(kLanguages) - 1);
}

// Laid out by hand, not as gettext writes a catalogue: blank lines between entries, and a translator's comment after
// the one that names the level. The merge rewrites it only where it adds or drops an entry.
TEST(CatalogueMerge, ACatalogueThatLacksNothingStaysByteForByte) {
  const ScratchFolder folder;
  const fs::path own = folder / "po", pot = folder / "texts.pot", german = own / "de.po";
  fs::create_directories(own);
  const std::string header = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
  const std::string byHand = header +
                             "#. Game25\n# The lever beside the door.\nmsgid \"A lever\"\nmsgstr \"Ein Hebel\"\n\n\n\n"
                             "msgid \"A door\"\nmsgstr \"Eine Tür\"\n";
  std::ofstream(german) << byHand;
  std::ofstream(pot) << header << "#. Game25\nmsgid \"A lever\"\nmsgstr \"\"\n";
  const std::string command = std::string(QUORREL_SOURCE_DIR "/tools/merge-texts ") + own.string() + " " + pot.string();
  const auto read = [&] {
    std::ifstream file(german);
    return std::string{std::istreambuf_iterator<char>(file), {}};
  };
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(read(), byHand);

  std::ofstream(pot) << header
                     << "#. Game25\nmsgid \"A lever\"\nmsgstr \"\"\n\n#. Game25\nmsgid \"A bell\"\nmsgstr \"\"\n";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_THAT(read(),
              testing::AllOf(testing::HasSubstr("msgid \"A bell\"\nmsgstr \"\"\n"),
                             testing::HasSubstr("msgstr \"Ein Hebel\""), testing::HasSubstr("msgstr \"Eine Tür\"")));
}

}  // namespace
}  // namespace quorrel
