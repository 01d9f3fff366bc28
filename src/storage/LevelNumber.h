// Level numbers: 1 to 501, and 1002 to 1004 for the tutorials. 0 means that no level is chosen.
#pragma once

#include <string>

namespace quorrel {

inline constexpr int kLastPackagedLevel = 24;
inline constexpr int kLastLevel = 501;
inline constexpr int kFirstTutorial = 1002;
inline constexpr int kLastTutorial = 1004;

constexpr bool isTutorial(int level) {
  return level >= kFirstTutorial && level <= kLastTutorial;
}
constexpr bool isLevelNumber(int level) {
  return (level >= 1 && level <= kLastLevel) || isTutorial(level);
}
constexpr bool isDownloadable(int level) {
  return level > kLastPackagedLevel && level <= kLastLevel;
}

// What a level is called in its band and in the map of completed levels.
inline std::string levelKey(int level) {
  return (isTutorial(level) ? "Tut_" : "Game") + std::to_string(level);
}
inline std::string levelFileName(int level) {
  return levelKey(level) + ".lvx";
}

}  // namespace quorrel
