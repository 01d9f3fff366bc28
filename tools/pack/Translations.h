// The gettext catalogues in po/, one for each language, and a level's own beside its document, in its po/.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "pack/Sources.h"

namespace quorrel::pack {

class Translations {
 public:
  Translations(const Path& folder, Sources& sources);

  // A level's own catalogues, whose entries are that file's: they win over the shared ones there.
  void addOwn(const Path& folder, const std::string& fileName, Sources& sources);
  // Whether a shared catalogue holds the text at all, translated or not.
  bool shares(const std::string& text) const { return shared_.contains(text); }

  // By language label. An entry whose context is the file's name wins over the shared one. A text that says what it is
  // is looked up by that context alone, and its English is given as well.
  std::map<std::string, std::string> of(const std::string& text, const std::string& fileName) const;
  // The locales of the languages but English whose catalogue lacks the text, or has it only as fuzzy.
  std::vector<std::string> lacking(const std::string& text, const std::string& fileName) const;

  // By context and text.
  using Catalogue = std::map<std::pair<std::string, std::string>, std::string>;

  // Each entry that is translated and not fuzzy, and each text that has an entry, translated or not.
  static Catalogue parse(const std::string& po, std::set<std::string>* texts = nullptr);

 private:
  std::map<std::string, Catalogue> catalogues_;
  std::set<std::string> shared_;
};

std::string poQuoted(const std::string& text);

// A document's text may say what it is before a '|', as "drumsticks|Stick": so one English word can be two texts, each
// translated on its own. What comes before is the catalogues' msgctxt, what comes after is the English shown.
struct TextKey {
  std::string context, english;
};
TextKey keyOf(const std::string& text);

// An entry of a template or catalogue for that text, untranslated, after a comment.
std::string poEntry(const std::string& text, const std::string& comment);

}  // namespace quorrel::pack
