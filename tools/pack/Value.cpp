/*
 * Converts values between numbers, texts and lists, and finds names through nested scopes. The
 * text form is the common ground: equality and numbers() both work on it, so a list and a text
 * that spells the same items are read alike. The free functions below do the parsing, printing and
 * splitting.
 */
#include "pack/Value.h"

#include <charconv>
#include <cmath>

#include "pack/Sources.h"

namespace quorrel::pack {

Value Value::plain(std::string_view text) {
  if (text == "true" || text == "false") return text == "true" ? 1.0 : 0.0;
  // '007' stays a text and keeps its zeros, while '0' and '0.5' become numbers.
  const bool leadingZero = text.size() > 1 && text[0] == '0' && text[1] != '.';
  if (const auto number = parseNumber(text); number && !leadingZero) return *number;
  return std::string(text);
}

double Value::number() const {
  if (isNumber()) return std::get<double>(content_);
  if (const auto number = parseNumber(text()); number && !isList()) return *number;
  throw Mistake("'" + text() + "' is not a number");
}

int Value::integer() const {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return static_cast<int>(std::lround(number()));
}

const Value::List& Value::list() const {
  if (!isList()) throw Mistake("'" + text() + "' is not a list");
  return std::get<List>(content_);
}

std::vector<double> Value::numbers(std::size_t count) const {
  auto found = numbersIn(text());
  if (found.size() != count) throw Mistake(std::to_string(count) + " numbers are expected, not '" + text() + "'");
  return found;
}

std::string Value::text() const {
  // Four decimals also bound equality, which compares texts: 1.00001 equals 1.
  if (isNumber()) return format(number(), 4);
  if (!isList()) return std::get<std::string>(content_);
  std::string joined;
  for (const Value& item : list()) joined += (joined.empty() ? "" : " ") + item.text();
  return joined;
}

bool Value::truth() const {
  if (isNumber()) return number() != 0;
  return isList() ? !list().empty() : !text().empty();
}

const Value* Scope::find(std::string_view name) const {
  // The innermost scope wins, and the palette comes last, so it must be set whenever a name may be
  // in no scope.
  for (const Scope* scope = this; scope; scope = scope->outer) {
    if (const auto found = scope->names.find(name); found != scope->names.end()) return &found->second;
  }
  const auto found = palette->find(name);
  return found == palette->end() ? nullptr : &found->second;
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be one finite number: '12px' and 'inf' give nothing.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::vector<double> numbersIn(std::string_view text) {
  std::vector<double> numbers;
  for (const char *at = text.data(), *end = at + text.size(); at < end;) {
    double number = 0;
    const auto result = std::from_chars(at, end, number);
    if (result.ec == std::errc()) numbers.push_back(number);
    // After a failure it moves on by one character, so 'M10-5' gives 10 and -5.
    at = result.ec == std::errc() ? result.ptr : at + 1;
  }
  return numbers;
}

std::string format(double number, int decimals) {
  // Holds the longest double: a sign, 309 digits, the point and up to 19 decimals.
  char buffer[330];
  std::string text(buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed, decimals).ptr);
  while (text.back() == '0') text.pop_back();
  // The point stops the trimming of zeros, so 100.000 becomes '100.' and then '100'.
  if (text.back() == '.') text.pop_back();
  // A small negative number can round to this, as -0.0001 does at three decimals.
  return text == "-0" ? "0" : text;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  // Runs of separators count as one, so no piece is empty.
  for (std::size_t at = text.find_first_not_of(separators); at != text.npos;) {
    const std::size_t end = text.find_first_of(separators, at);
    pieces.emplace_back(text.substr(at, end - at));
    at = text.find_first_not_of(separators, end);
  }
  return pieces;
}

}  // namespace quorrel::pack
