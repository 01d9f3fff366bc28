/*
 * Reads a version as one decimal number and compares two of them by value.
 */
#include "services/Version.h"

#include <charconv>
#include <cmath>

namespace quorrel {

std::optional<double> versionNumber(std::string_view version) {
  if (version.empty()) return 0;
  double number = 0;
  const char* last = version.data() + version.size();
  const auto [end, error] = std::from_chars(version.data(), last, number, std::chars_format::fixed);
  // "1.0.45" parses as 1.0 and stops at the second point, short of the end; the last test turns
  // away "inf" and "nan", which from_chars accepts.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

bool versionBefore(std::string_view version, std::string_view other) {
  const auto first = versionNumber(version), second = versionNumber(other);
  return first && second && *first < *second;
}

}  // namespace quorrel
