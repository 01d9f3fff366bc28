// What an expression yields (a number, a text or a list), and the scopes in which values have names.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorrel::pack {

class Value {
 public:
  using List = std::vector<Value>;

  Value(double number = 0) : content_(number) {}
  Value(std::string text) : content_(std::move(text)) {}
  Value(List list) : content_(std::move(list)) {}
  // Unquoted text, which may spell a number, `true` or `false`.
  static Value plain(std::string_view text);

  bool isNumber() const { return std::holds_alternative<double>(content_); }
  bool isList() const { return std::holds_alternative<List>(content_); }

  // These throw Mistake for a value of another sort.
  double number() const;
  int integer() const;
  const List& list() const;
  // Of a list, or of a text such as "0 -20"; exactly `count` of them.
  std::vector<double> numbers(std::size_t count) const;

  // A list's items are parted by spaces.
  std::string text() const;
  bool truth() const;

  friend bool operator==(const Value& a, const Value& b) { return a.text() == b.text(); }

 private:
  std::variant<double, std::string, List> content_;
};

using Values = std::map<std::string, Value, std::less<>>;

struct Scope {
  const Values* palette = nullptr;
  const Scope* outer = nullptr;
  Values names;

  Scope inner() const { return {palette, this, {}}; }
  const Value* find(std::string_view name) const;
};

std::optional<double> parseNumber(std::string_view text);
// All the numbers in a text, whatever stands between them.
std::vector<double> numbersIn(std::string_view text);
std::string format(double number, int decimals = 3);
std::vector<std::string> split(std::string_view text, std::string_view separators);

}  // namespace quorrel::pack
