#include "display/DocumentTree.h"

#include <algorithm>

namespace quorrel {

std::optional<DocumentTree> DocumentTree::parse(std::string_view text, std::size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes || maxDepth < 1) return std::nullopt;
  // As parseJson has it, a mark of the byte order leads, and a zero byte ends the text. No zero byte is well-formed
  // anywhere else, so the text up to it parses alike.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  text = text.substr(0, text.find('\0'));
  DocumentTree tree;
  tree.parser_ = std::make_unique<simdjson::dom::parser>();
  // The parser sets aside room for each level of nesting that it is allowed, and a text nests no deeper than it is
  // long.
  const std::size_t depth = std::min(static_cast<std::size_t>(maxDepth), text.size() + 1);
  if (tree.parser_->allocate(text.size(), depth) != simdjson::SUCCESS) return std::nullopt;
  if (tree.parser_->parse(text.data(), text.size()).get(tree.root_) != simdjson::SUCCESS) return std::nullopt;
  return tree;
}

}  // namespace quorrel
