#include "fuzz/common/Document.h"

#include <string_view>

namespace quorrel {

std::optional<DocumentTree> parsedInput(const std::uint8_t* data, std::size_t size) {
  // The limits of a level file's document.
  constexpr std::size_t kMaxBytes = std::size_t{8} << 20;
  constexpr int kMaxNesting = 128;
  auto tree = DocumentTree::parse({reinterpret_cast<const char*>(data), size}, kMaxBytes, kMaxNesting);
  if (tree && tree->root().is_null()) return std::nullopt;
  return tree;
}

}  // namespace quorrel
