// The maker's other titles, which the news panel and the link panels point to.
// A title's number is also that of its cover, the part promo/cover.
#pragma once

#include <string>

namespace quorrel {

class Settings;

struct OtherTitle {
  std::string name;   // not translated
  std::string label;  // its item id in analytics
  std::string link;   // its store page
};

inline constexpr int kOtherTitleCount = 33;

// Numbers start at 1 and wrap round.
OtherTitle otherTitle(int number, const Settings& settings);

}  // namespace quorrel
