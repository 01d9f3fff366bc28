// Our JSON value, and the safe way to read and write it. A source that looks inside one includes <nlohmann/json.hpp>.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace quorrel {

using Json = nlohmann::json;

// Null if the text is malformed, too long or nested too deeply.
Json parseJson(std::string_view text, std::size_t maxBytes = 16 << 20, int maxDepth = 64);
// One line. Unlike dump(), it does not throw on text that is not UTF-8.
std::string jsonText(const Json& value);

}  // namespace quorrel
