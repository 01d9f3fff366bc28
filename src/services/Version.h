// App versions are compared as one decimal number each, so 2.10 comes before 2.9.
#pragma once

#include <optional>
#include <string_view>

namespace quorrel {

// The empty text reads as 0; a text that is not one number, such as "1.0.45", as nothing.
std::optional<double> versionNumber(std::string_view version);
// False if either is not a number.
bool versionBefore(std::string_view version, std::string_view other);

}  // namespace quorrel
