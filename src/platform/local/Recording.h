// What a headless platform would have played, opened and shared, in order.
#pragma once

#include <string>
#include <vector>

namespace quorrel {

struct Recording {
  std::vector<std::string> sounds;
  std::string music;  // the loop that is playing, if any
  int silenced = 0;   // how often every sound was stopped at once
  std::vector<std::string> links;
  std::vector<std::string> shares;
};

}  // namespace quorrel
