// Unpacks a zip that is held in memory, and trusts nothing that it says about itself.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quorrel {

// Its entries by name. Throws LoadError if it is damaged, or unpacks to more than `maxBytes`.
std::map<std::string, std::string> unzip(std::string_view bytes, std::size_t maxBytes);

}  // namespace quorrel
