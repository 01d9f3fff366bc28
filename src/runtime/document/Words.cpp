/*
 * Splits a line into words once, then hands them out from front to back, failing at the line's
 * place in the document when a word is missing, unknown or out of range. The taking methods move
 * one shared position forward, so callers must read the parts of a line in order.
 */
#include "runtime/document/Words.h"

#include <charconv>

namespace quorrel {
namespace {

constexpr std::size_t kMostWords = 200;
constexpr int kLongestRange = 100;

std::vector<std::string> split(std::string_view line) {
  std::vector<std::string> words;
  // Whether the last word can still grow. A bracket closes it at once: `a(b` gives `a`, `(` and
  // `b`.
  bool open = false;
  for (const char c : line) {
    const bool space = c == ' ' || c == '\n', bracket = c == '(' || c == ')';
    if (!space && (bracket || !open)) words.emplace_back();
    if (!space) words.back() += c;
    open = !space && !bracket;
  }
  return words;
}

}  // namespace

std::optional<int> parseNumber(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so `4x`, an empty word and a number too large for int all give
  // nothing.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::vector<std::string> expandRange(const std::string& word, const Field& place) {
  const std::size_t dots = word.find("..");
  if (dots == std::string::npos || dots == 0) return {word};
  // Where the digits before the dots begin: 4 in `open1..3`, and 0 in `1..3`, as npos + 1 wraps to
  // 0. Leading zeros are lost: `a08..10` gives a8, a9 and a10.
  const std::size_t digits = word.find_last_not_of("0123456789", dots - 1) + 1;
  const auto first = parseNumber(word.substr(digits, dots - digits)), last = parseNumber(word.substr(dots + 2));
  if (!first || !last || *last < *first || *last - *first >= kLongestRange) place.fail("bad range \"" + word + "\"");
  std::vector<std::string> names;
  for (int offset = 0; offset <= *last - *first; ++offset) {
    names.push_back(word.substr(0, digits) + std::to_string(*first + offset));
  }
  return names;
}

Words::Words(std::string_view line, Field place) : words_(split(line)), place_(std::move(place)) {
  if (words_.size() > kMostWords) fail("the line is too long");
}

std::string_view Words::peek(std::size_t ahead) const {
  return next_ + ahead < words_.size() ? std::string_view(words_[next_ + ahead]) : std::string_view();
}

std::string Words::take() {
  if (done()) fail(words_.empty() ? "the line is empty" : "a word is missing after \"" + words_.back() + "\"");
  return words_[next_++];
}

bool Words::accept(std::string_view phrase) {
  // All or nothing: the position moves only once the whole phrase has matched, so a caller can try
  // one phrase after another.
  const std::vector<std::string> wanted = split(phrase);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (peek(i) != wanted[i]) return false;
  }
  next_ += wanted.size();
  return true;
}

void Words::expect(std::string_view phrase) {
  if (!accept(phrase)) fail("\"" + std::string(phrase) + "\" is expected, not \"" + std::string(peek()) + "\"");
}

int Words::inRange(std::string_view word, int least, int most) const {
  const std::optional<int> value = parseNumber(word);
  if (!value || *value < least || *value > most) {
    fail("\"" + std::string(word) + "\" is no number from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return *value;
}

int Words::number(int least, int most) {
  return inRange(take(), least, most);
}

std::pair<int, int> Words::span(int least, int most) {
  const std::string word = take();
  const std::size_t dash = word.find('-');
  const int first = inRange(word.substr(0, dash), least, most);
  // The first number is the least for the second, so `9-4` fails. A word starting with a dash
  // fails as well, its first part being empty.
  return {first, dash == std::string::npos ? first : inRange(word.substr(dash + 1), first, most)};
}

void Words::end() const {
  if (!done()) fail("unknown word \"" + std::string(peek()) + "\"");
}

}  // namespace quorrel
