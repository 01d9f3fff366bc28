// A value of a packed document, and its place there. Whatever is not of the kind asked for throws LoadError.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/DocumentTree.h"

namespace quorrel {

// A value found within another keeps a reference to it rather than a copy of its place, which is only spelled out
// when it is asked for or a failure names it: so the value it was found in must outlive it, as the tree must.
class DocumentValue {
 public:
  DocumentValue(const DocumentTree& tree, std::string pointer)
      : tree_(&tree), node_(&tree.root()), base_(std::move(pointer)) {}

  // The value as the document writes it.
  std::string_view raw() const { return node_->raw; }
  std::string pointer() const;
  [[noreturn]] void fail(const std::string& reason) const;

  bool flag() const;
  int integer(int least, int most) const;
  double number() const;
  std::string text() const;
  std::vector<double> numbers(std::size_t count) const;
  std::vector<DocumentValue> elements() const;
  std::vector<std::pair<std::string, DocumentValue>> members() const;
  std::optional<DocumentValue> find(std::string_view key) const;
  DocumentValue operator[](std::string_view key) const;

 private:
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

  DocumentValue(const DocumentValue& parent, const DocumentTree::Link& link, std::size_t index)
      : tree_(parent.tree_), node_(&parent.tree_->node(link.node)), parent_(&parent), key_(link.key), index_(index) {}
  DocumentValue member(const DocumentTree::Link& link) const;
  void appendPointer(std::string& pointer) const;

  const DocumentTree* tree_;
  const DocumentTree::Node* node_;
  const DocumentValue* parent_ = nullptr;
  std::string_view key_;  // within the parent's map
  std::size_t index_ = kNoIndex;
  std::string base_;  // the place of a value that was found in no other
};

}  // namespace quorrel
