// A value of a packed document, and its place there. Whatever is not of the kind asked for throws LoadError.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Json.h"

namespace quorrel {

class DocumentValue {
 public:
  DocumentValue(const Json& json, std::string pointer) : json_(&json), pointer_(std::move(pointer)) {}

  const Json& json() const { return *json_; }
  const std::string& pointer() const { return pointer_; }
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
  DocumentValue member(std::string_view key, const Json& value) const;

  const Json* json_;
  std::string pointer_;
};

}  // namespace quorrel
