/*
 * Stores a language's label and index, and passes the stored label to the stage only if it is
 * known.
 */
#include "ui/LanguageChoice.h"

namespace quorrel {

void LanguageChoice::choose(int index) {
  record_.setText("languge", std::string(languageAt(index).label));
  record_.setText("str3", std::to_string(index));
}

void LanguageChoice::apply() {
  if (index() != 0) stage_.setLanguage(label());
}

}  // namespace quorrel
