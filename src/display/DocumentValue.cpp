#include "display/DocumentValue.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "display/LvxFile.h"

namespace quorrel {
namespace {

using Kind = DocumentTree::Kind;

constexpr double kLargestNumber = 1e6;
constexpr std::size_t kLongestText = 8192;
constexpr std::size_t kFewKeys = 12;

bool isModestNumber(const DocumentTree::Node& node) {
  return node.kind == Kind::Number && std::abs(node.number) <= kLargestNumber;
}

}  // namespace

std::string DocumentValue::pointer() const {
  std::string pointer;
  appendPointer(pointer);
  return pointer;
}

void DocumentValue::appendPointer(std::string& pointer) const {
  if (!parent_) {
    pointer += base_;
    return;
  }
  parent_->appendPointer(pointer);
  pointer += '/';
  if (index_ != kNoIndex) {
    pointer += std::to_string(index_);
    return;
  }
  for (std::size_t start = 0; start < key_.size();) {
    const std::size_t special = std::min(key_.find_first_of("~/", start), key_.size());
    pointer.append(key_, start, special - start);
    if (special < key_.size()) pointer += key_[special] == '~' ? "~0" : "~1";
    start = special + 1;
  }
}

void DocumentValue::fail(const std::string& reason) const {
  throw LoadError(reason, pointer());
}

bool DocumentValue::flag() const {
  if (node_->kind != Kind::Flag) fail("expected true or false");
  return node_->flag;
}

int DocumentValue::integer(int least, int most) const {
  const double value = number();
  if (value != std::floor(value) || value < least || value > most) {
    // Written as the document's JSON value writes it.
    fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not " +
         Json::parse(raw()).dump());
  }
  return static_cast<int>(value);
}

double DocumentValue::number() const {
  if (!isModestNumber(*node_)) fail("expected a number of at most a million");
  return node_->number;
}

std::string DocumentValue::text() const {
  if (node_->kind != Kind::Text) fail("expected a text");
  if (node_->text.size() > kLongestText) fail("the text is too long");
  return std::string(node_->text);
}

std::vector<double> DocumentValue::numbers(std::size_t count) const {
  const DocumentTree::Link* links = tree_->links(*node_);
  if (node_->kind != Kind::List || node_->count != count ||
      !std::all_of(links, links + count, [&](const auto& link) { return isModestNumber(tree_->node(link.node)); })) {
    fail("expected " + std::to_string(count) + " numbers of at most a million");
  }
  std::vector<double> result;
  result.reserve(count);
  for (std::size_t i = 0; i < count; ++i) result.push_back(tree_->node(links[i].node).number);
  return result;
}

std::vector<DocumentValue> DocumentValue::elements() const {
  if (node_->kind != Kind::List) fail("expected a list");
  std::vector<DocumentValue> result;
  result.reserve(node_->count);
  const DocumentTree::Link* links = tree_->links(*node_);
  for (std::size_t i = 0; i < node_->count; ++i) result.push_back(DocumentValue(*this, links[i], i));
  return result;
}

std::vector<std::pair<std::string, DocumentValue>> DocumentValue::members() const {
  if (node_->kind != Kind::Map) fail("expected a map");
  std::vector<std::pair<std::string, DocumentValue>> result;
  result.reserve(node_->count);
  const DocumentTree::Link* links = tree_->links(*node_);
  for (std::size_t i = 0; i < node_->count; ++i) result.emplace_back(links[i].key, member(links[i]));
  return result;
}

std::optional<DocumentValue> DocumentValue::find(std::string_view key) const {
  if (node_->kind != Kind::Map) fail("expected a map");
  const DocumentTree::Link *first = tree_->links(*node_), *last = first + node_->count;
  // Most maps of a document are a clip's few keys, among which a look at each is quicker than halving.
  const auto found =
      node_->count <= kFewKeys
          ? std::find_if(first, last, [&](const auto& link) { return link.key == key; })
          : std::lower_bound(first, last, key, [](const auto& link, std::string_view k) { return link.key < k; });
  if (found == last || found->key != key) return std::nullopt;
  return member(*found);
}

DocumentValue DocumentValue::operator[](std::string_view key) const {
  auto found = find(key);
  if (!found) fail("'" + std::string(key) + "' is missing");
  return *std::move(found);
}

DocumentValue DocumentValue::member(const DocumentTree::Link& link) const {
  if (link.key.size() > kLongestText) fail("a key is too long");
  return {*this, link, kNoIndex};
}

}  // namespace quorrel
