#include "display/DocumentValue.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "display/LvxFile.h"

namespace quorrel {
namespace {

constexpr double kLargestNumber = 1e6;
constexpr std::size_t kLongestText = 8192;

bool isModestNumber(const Json& json) {
  return json.is_number() && std::abs(json.get<double>()) <= kLargestNumber;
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
  if (!json_->is_boolean()) fail("expected true or false");
  return json_->get<bool>();
}

int DocumentValue::integer(int least, int most) const {
  const double value = number();
  if (value != std::floor(value) || value < least || value > most) {
    fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not " +
         json_->dump());
  }
  return static_cast<int>(value);
}

double DocumentValue::number() const {
  if (!isModestNumber(*json_)) fail("expected a number of at most a million");
  return json_->get<double>();
}

std::string DocumentValue::text() const {
  if (!json_->is_string()) fail("expected a text");
  const auto& value = json_->get_ref<const std::string&>();
  if (value.size() > kLongestText) fail("the text is too long");
  return value;
}

std::vector<double> DocumentValue::numbers(std::size_t count) const {
  if (!json_->is_array() || json_->size() != count || !std::all_of(json_->begin(), json_->end(), isModestNumber)) {
    fail("expected " + std::to_string(count) + " numbers of at most a million");
  }
  return json_->get<std::vector<double>>();
}

std::vector<DocumentValue> DocumentValue::elements() const {
  if (!json_->is_array()) fail("expected a list");
  std::vector<DocumentValue> result;
  result.reserve(json_->size());
  for (const Json& element : *json_) result.push_back(DocumentValue(element, *this, {}, result.size()));
  return result;
}

std::vector<std::pair<std::string, DocumentValue>> DocumentValue::members() const {
  if (!json_->is_object()) fail("expected a map");
  std::vector<std::pair<std::string, DocumentValue>> result;
  for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) result.emplace_back(key, member(key, value));
  return result;
}

std::optional<DocumentValue> DocumentValue::find(std::string_view key) const {
  if (!json_->is_object()) fail("expected a map");
  const auto found = json_->find(key);
  if (found == json_->end()) return std::nullopt;
  return member(found.key(), *found);
}

DocumentValue DocumentValue::operator[](std::string_view key) const {
  auto found = find(key);
  if (!found) fail("'" + std::string(key) + "' is missing");
  return *std::move(found);
}

DocumentValue DocumentValue::member(std::string_view key, const Json& value) const {
  if (key.size() > kLongestText) fail("a key is too long");
  return {value, *this, key, kNoIndex};
}

}  // namespace quorrel
