// A value of a packed document, and its place there. Whatever is not of the kind asked for throws LoadError.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/DocumentTree.h"
#include "platform/Json.h"

namespace quorrel {

// A value found within another keeps a reference to it rather than a copy of its place, which is only spelled out
// when it is asked for or a failure names it: so the value it was found in must outlive it, as the tree must.
class DocumentValue {
 public:
  DocumentValue(const DocumentTree& tree, std::string pointer) : element_(tree.root()), base_(std::move(pointer)) {}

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
  // The value and all within it, as the JSON reader makes it of the same text.
  Json json() const;

 private:
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

  DocumentValue(const DocumentValue& parent, simdjson::dom::element element, std::string_view key, std::size_t index)
      : element_(element), parent_(&parent), key_(key), index_(index) {}
  DocumentValue member(std::string_view key, simdjson::dom::element element) const;
  void appendPointer(std::string& pointer) const;

  simdjson::dom::element element_;
  const DocumentValue* parent_ = nullptr;
  std::string_view key_;  // within the parent's map
  std::size_t index_ = kNoIndex;
  std::string base_;  // the place of a value that was found in no other
};

}  // namespace quorrel
