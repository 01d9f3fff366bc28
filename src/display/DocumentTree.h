// A packed document, parsed once to be read through. Its values point into the text, which must outlive it; maps are
// sorted by key, and of a key that stands twice the last value counts. It accepts just what parseJson accepts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrel {

class DocumentTree {
 public:
  enum class Kind : std::uint8_t { Null, Flag, Number, Text, List, Map };

  struct Node {
    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string_view text;               // of a text, without its escapes
    std::string_view raw;                // the value as the document writes it
    std::uint32_t first = 0, count = 0;  // its elements or members, in links()
  };

  struct Link {
    std::string_view key;  // empty in a list
    std::uint32_t node;
  };

  // Null if the text is malformed, longer than `maxBytes` or nested deeper than `maxDepth`.
  static std::optional<DocumentTree> parse(std::string_view text, std::size_t maxBytes, int maxDepth);

  const Node& root() const { return nodes_.front(); }
  const Node& node(std::uint32_t index) const { return nodes_[index]; }
  const Link* links(const Node& node) const { return links_.data() + node.first; }

 private:
  class Parser;

  std::vector<Node> nodes_;
  std::vector<Link> links_;
  std::deque<std::string> unescaped_;  // the texts and keys that hold escapes
};

}  // namespace quorrel
