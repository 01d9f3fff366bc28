// The twenty languages. A label is what records and text tables hold; the index (from 1) is its place in the choosers.
#pragma once

#include <array>
#include <string_view>

namespace quorrel {

struct Language {
  std::string_view label;
  std::string_view locale;  // also the name of its translation in po/
};

inline constexpr std::array<Language, 20> kLanguages{{
    {"english", "en"},
    {"arabic", "ar"},
    {"danish", "da"},
    {"french", "fr"},
    {"german", "de"},
    {"greek", "el"},
    {"italian", "it"},
    {"japanese", "ja"},
    {"korean", "ko"},
    {"malay", "ms"},
    {"polish", "pl"},
    {"portuguese", "pt"},
    {"russian", "ru"},
    {"spanish", "es"},
    {"swedish", "sv"},
    {"turkish", "tr"},
    {"vietnamese", "vi"},
    {"Chinesesimplified", "zh_CN"},
    {"Chinesetraditional", "zh_TW"},
    {"dutch", "nl"},
}};

inline constexpr std::string_view kEnglish = kLanguages[0].label;

// From 1; 0 for an unknown label.
constexpr int languageIndex(std::string_view label) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i].label == label) return static_cast<int>(i) + 1;
  }
  return 0;
}

// English for an index outside 1 to 20.
constexpr const Language& languageAt(int index) {
  return index >= 1 && index <= static_cast<int>(kLanguages.size()) ? kLanguages[index - 1] : kLanguages[0];
}

constexpr std::string_view localeOf(std::string_view label) {
  return languageAt(languageIndex(label)).locale;
}

}  // namespace quorrel
