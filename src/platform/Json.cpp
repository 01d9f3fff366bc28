#include "platform/Json.h"

#include <nlohmann/json.hpp>

namespace quorrel {
namespace {

// Checked before parsing, because copying and writing a value recurse as deep as it is nested.
bool nestedWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

Json parseJson(std::string_view text, std::size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes || !nestedWithin(text, maxDepth)) return nullptr;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return nullptr;
  return value;
}

std::string jsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quorrel
