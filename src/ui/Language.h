// The twenty languages, and the player's choice among them.
// A choice is stored at once under `languge`, but the texts on the stage change only when it is applied.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "display/Stage.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

// A language's index counts from 1.
inline constexpr std::array<std::string_view, 20> kLanguageLabels = {"english",
                                                                     "arabic",
                                                                     "danish",
                                                                     "french",
                                                                     "german",
                                                                     "greek",
                                                                     "italian",
                                                                     "japanese",
                                                                     "korean",
                                                                     "malay",
                                                                     "polish",
                                                                     "portuguese",
                                                                     "russian",
                                                                     "spanish",
                                                                     "swedish",
                                                                     "turkish",
                                                                     "vietnamese",
                                                                     "Chinesesimplified",
                                                                     "Chinesetraditional",
                                                                     "dutch"};

class Language {
 public:
  Language(Stage& stage, ProgressRecord& record) : stage_(stage), record_(record) {}

  std::string label() const { return record_.text("languge"); }
  // 0 when the stored label is none of the twenty.
  int index() const;

  // Reaches the file with the record's next write.
  void choose(int index);
  void apply();

 private:
  Stage& stage_;
  ProgressRecord& record_;
};

}  // namespace quorrel
