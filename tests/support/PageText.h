// A page that the build wrote, whole, as the tests read its sentences.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorrel {

inline std::string pageText(const std::filesystem::path& page) {
  std::ifstream file(page);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace quorrel
