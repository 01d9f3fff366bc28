#include <sstream>

#include "pack/Content.h"
#include "pack/ScratchProject.h"

namespace quorrel::pack {

using Untranslated = ScratchProject;
using testing::HasSubstr;
using testing::Not;

TEST_F(Untranslated, TheReportNamesEachLackingTextAndItsFileAndTheTemplateHoldsOnlyThose) {
  write("panels/test.yaml", "texts: [Open, Shut, Wait]\nclasses: {A: [{text: Lamp}]}");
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
  EXPECT_THAT(report.str(), HasSubstr("po/fr.po lacks 3 texts (or has them fuzzy):\n"
                                      "  \"Lamp\" (test)\n  \"Shut\" (test)\n  \"Wait\" (test)\n"
                                      "  `build/pack --untranslated fr`"));
  EXPECT_THAT(report.str(), HasSubstr("po/da.po, po/de.po, po/el.po"));
  EXPECT_THAT(report.str(), HasSubstr("po/zh_TW.po each lack 4 texts (or have them fuzzy):\n  \"Lamp\" (test)\n"));

  std::ostringstream french;
  EXPECT_TRUE(writeUntranslated(project, "fr", french));
  EXPECT_THAT(french.str(), HasSubstr("\n#. test\nmsgid \"Shut\"\nmsgstr \"\"\n"));
  EXPECT_THAT(french.str(), Not(HasSubstr("\"Open\"")));
  EXPECT_THROW(writeUntranslated(project, "en", french), std::runtime_error);
}

TEST(Catalogues, HoldEveryTextOfTheGame) {
  const ScratchFolder build;
  std::ostringstream report;
  EXPECT_TRUE(reportUntranslated({QUORREL_SOURCE_DIR, build.path()}, report)) << report.str();
}

}  // namespace quorrel::pack
