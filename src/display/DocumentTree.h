// A packed document, parsed once to be read through. It owns what it was parsed into, and keeps no hold on the text.
// It accepts just what parseJson accepts, but for whole numbers beyond 64 bits, which it refuses.
#pragma once

#include <simdjson.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace quorrel {

class DocumentTree {
 public:
  // Null if the text is malformed, longer than `maxBytes` or nested deeper than `maxDepth`.
  static std::optional<DocumentTree> parse(std::string_view text, std::size_t maxBytes, int maxDepth);

  // Valid as long as the tree is, wherever the tree is moved to.
  simdjson::dom::element root() const { return root_; }

 private:
  std::unique_ptr<simdjson::dom::parser> parser_;
  simdjson::dom::element root_;
};

}  // namespace quorrel
