/*
 * Reads checked values out of a parsed document, and turns any mismatch of kind, size or range
 * into a LoadError that names the place. Lists and maps hand out further values, each linked to
 * the one it was found in, and a pointer is spelled out by walking those links up to the base.
 * Keys that stand twice are resolved to the last one in each way of reading a map, so members(),
 * find() and json() agree. Unchecked reads from the parser come only after the kind has been
 * established.
 */
#include "display/DocumentValue.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "display/LvxFile.h"

namespace quorrel {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

constexpr double kLargestNumber = 1e6;
constexpr std::size_t kLongestText = 8192;

// get_double() also converts whole numbers, so 5 and 5.0 both pass. The limit applies to either
// sign.
bool isModestNumber(element value) {
  double number = 0;
  return value.get_double().get(number) == simdjson::SUCCESS && std::abs(number) <= kLargestNumber;
}

// In the JSON reader's own kinds of number: a whole number without a sign is unsigned.
Json toJson(element value) {
  switch (value.type()) {
    case element_type::ARRAY: {
      Json list = Json::array();
      const simdjson::dom::array items = value.get_array().value_unsafe();
      for (const element item : items) list.push_back(toJson(item));
      return list;
    }
    case element_type::OBJECT: {
      Json map = Json::object();
      const simdjson::dom::object fields = value.get_object().value_unsafe();
      // Assigning, rather than inserting, lets the last of several equal keys win.
      for (const auto field : fields) map[std::string(field.key)] = toJson(field.value);
      return map;
    }
    case element_type::INT64: {
      const std::int64_t number = value.get_int64().value_unsafe();
      // The parser reports INT64 for whatever fits it, so 5 arrives here and becomes unsigned
      // while -5 stays signed. UINT64 is left for numbers above the signed range.
      return number >= 0 ? Json(static_cast<std::uint64_t>(number)) : Json(number);
    }
    case element_type::UINT64: return value.get_uint64().value_unsafe();
    case element_type::DOUBLE: return value.get_double().value_unsafe();
    case element_type::STRING: return std::string(value.get_string().value_unsafe());
    case element_type::BOOL: return value.get_bool().value_unsafe();
    case element_type::NULL_VALUE: break;
  }
  return nullptr;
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
  // The parent writes first, so the path reads from the base inwards: base "/a", key "b", index 2
  // gives "/a/b/2".
  parent_->appendPointer(pointer);
  pointer += '/';
  if (index_ != kNoIndex) {
    pointer += std::to_string(index_);
    return;
  }
  // Escapes the key as JSON Pointer requires: "x/y~z" becomes "x~1y~0z". When no special character
  // is left, min() turns npos into the key's size, which copies the rest and ends the loop.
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
  bool flag = false;
  if (element_.get_bool().get(flag) != simdjson::SUCCESS) fail("expected true or false");
  return flag;
}

int DocumentValue::integer(int least, int most) const {
  const double value = number();
  // A number written 2.0 counts as whole, and 2.5 does not. The bounds are those of an int, so the
  // cast below cannot overflow.
  if (value != std::floor(value) || value < least || value > most) {
    // Written as the document's JSON value writes it.
    fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not " +
         toJson(element_).dump());
  }
  return static_cast<int>(value);
}

double DocumentValue::number() const {
  if (!isModestNumber(element_)) fail("expected a number of at most a million");
  // fail() does not return, so the element is known to be a number here.
  return element_.get_double().value_unsafe();
}

std::string DocumentValue::text() const {
  std::string_view text;
  if (element_.get_string().get(text) != simdjson::SUCCESS) fail("expected a text");
  if (text.size() > kLongestText) fail("the text is too long");
  return std::string(text);
}

std::vector<double> DocumentValue::numbers(std::size_t count) const {
  simdjson::dom::array list;
  if (element_.get_array().get(list) != simdjson::SUCCESS || list.size() != count ||
      !std::all_of(list.begin(), list.end(), isModestNumber)) {
    fail("expected " + std::to_string(count) + " numbers of at most a million");
  }
  std::vector<double> result;
  result.reserve(count);
  for (const element item : list) result.push_back(item.get_double().value_unsafe());
  return result;
}

std::vector<DocumentValue> DocumentValue::elements() const {
  simdjson::dom::array list;
  if (element_.get_array().get(list) != simdjson::SUCCESS) fail("expected a list");
  std::vector<DocumentValue> result;
  result.reserve(list.size());
  // The size before the push is the item's index. Each item points to this value and not to its
  // neighbours, but whatever is read out of an item points into the returned vector, which must
  // then stay alive and unmoved in memory.
  for (const element item : list) result.push_back(DocumentValue(*this, item, {}, result.size()));
  return result;
}

std::vector<std::pair<std::string, DocumentValue>> DocumentValue::members() const {
  simdjson::dom::object map;
  if (element_.get_object().get(map) != simdjson::SUCCESS) fail("expected a map");
  std::vector<std::pair<std::string_view, element>> fields;
  fields.reserve(map.size());
  for (const auto field : map) fields.emplace_back(field.key, field.value);
  // In order of their keys, and of a key that stands twice only the last, as the JSON reader has them. Documents that
  // we write have their keys in order already.
  const auto before = [](const auto& a, const auto& b) { return a.first < b.first; };
  auto end = fields.end();
  if (std::adjacent_find(fields.begin(), end, [](const auto& a, const auto& b) { return !(a.first < b.first); }) !=
      end) {
    // Stability keeps equal keys in document order, so the last of a group is the last in the
    // text: b=1, a=2, b=3 sorts to a=2, b=1, b=3, and the loop keeps a=2 and b=3.
    std::stable_sort(fields.begin(), end, before);
    auto kept = fields.begin();
    for (auto field = fields.begin(); field != end; ++field) {
      if (field + 1 == end || (field + 1)->first != field->first) *kept++ = *field;
    }
    end = kept;
  }
  std::vector<std::pair<std::string, DocumentValue>> result;
  result.reserve(static_cast<std::size_t>(end - fields.begin()));
  for (auto field = fields.begin(); field != end; ++field) {
    result.emplace_back(field->first, member(field->first, field->second));
  }
  return result;
}

std::optional<DocumentValue> DocumentValue::find(std::string_view key) const {
  simdjson::dom::object map;
  if (element_.get_object().get(map) != simdjson::SUCCESS) fail("expected a map");
  // Of a key that stands twice, the last counts.
  std::optional<simdjson::dom::object::iterator> found;
  for (auto field = map.begin(); field != map.end(); ++field) {
    if (field.key_equals(key)) found = field;
  }
  if (!found) return std::nullopt;
  // The key comes from the tree and not from the argument, because the new value keeps only a view
  // of it and the caller's string may be gone sooner.
  return member(found->key(), found->value());
}

DocumentValue DocumentValue::operator[](std::string_view key) const {
  auto found = find(key);
  // The place reported is that of the map, since the missing value has none.
  if (!found) fail("'" + std::string(key) + "' is missing");
  return *std::move(found);
}

Json DocumentValue::json() const {
  return toJson(element_);
}

DocumentValue DocumentValue::member(std::string_view key, element value) const {
  if (key.size() > kLongestText) fail("a key is too long");
  return {*this, value, key, kNoIndex};
}

}  // namespace quorrel
