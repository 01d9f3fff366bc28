/*
 * Stores a chosen language in the record, and later sets the stage from the stored label.
 */
#include "ui/Language.h"

#include <algorithm>

namespace quorrel {

int Language::index() const {
  const auto found = std::ranges::find(kLanguageLabels, label());
  return found == kLanguageLabels.end() ? 0 : static_cast<int>(found - kLanguageLabels.begin()) + 1;
}

void Language::choose(int index) {
  // at() throws for an index outside 1 to 20, before anything is stored.
  record_.setText("languge", std::string(kLanguageLabels.at(index - 1)));
  record_.setText("str3", std::to_string(index));
}

void Language::apply() {
  if (index() != 0) stage_.setLanguage(label());
}

}  // namespace quorrel
