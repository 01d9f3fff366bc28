// The player's choice among the twenty languages.
// A choice is stored at once under `languge`, but the texts on the stage change only when it is applied.
#pragma once

#include <string>

#include "display/Languages.h"
#include "display/Stage.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

class LanguageChoice {
 public:
  LanguageChoice(Stage& stage, ProgressRecord& record) : stage_(stage), record_(record) {}

  std::string label() const { return record_.text("languge"); }
  // 0 when the stored label is none of the twenty.
  int index() const { return languageIndex(label()); }

  // Reaches the file with the record's next write.
  void choose(int index);
  void apply();

 private:
  Stage& stage_;
  ProgressRecord& record_;
};

}  // namespace quorrel
