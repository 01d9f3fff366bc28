// The gettext catalogues in po/, one for each language.
#pragma once

#include <map>
#include <vector>

#include "pack/Sources.h"

namespace quorrel::pack {

class Translations {
 public:
  Translations(const Path& folder, Sources& sources);

  // By language label. An entry whose context is the file's name wins over the shared one.
  std::map<std::string, std::string> of(const std::string& text, const std::string& fileName) const;
  // The locales of the languages but English whose catalogue lacks the text, or has it only as fuzzy.
  std::vector<std::string> lacking(const std::string& text, const std::string& fileName) const;

 private:
  // By context and text.
  using Catalogue = std::map<std::pair<std::string, std::string>, std::string>;

  static Catalogue parse(const std::string& po);

  std::map<std::string, Catalogue> catalogues_;
};

std::string poQuoted(const std::string& text);

}  // namespace quorrel::pack
