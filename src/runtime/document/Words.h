// One line of the level vocabulary, read word by word. Brackets are words of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/document/Field.h"

namespace quorrel {

std::optional<int> parseNumber(std::string_view word);

// "open1..3" is open1, open2 and open3; any other word is itself.
std::vector<std::string> expandRange(const std::string& word, const Field& place);

class Words {
 public:
  explicit Words(const Field& line) : Words(line.text(), line) {}
  Words(std::string_view line, Field place);

  const Field& place() const { return place_; }
  [[noreturn]] void fail(const std::string& reason) const { place_.fail(reason); }

  bool done() const { return next_ == words_.size(); }
  // Empty beyond the end.
  std::string_view peek(std::size_t ahead = 0) const;
  std::string take();
  // Takes the phrase, of one word or several, if it comes next.
  bool accept(std::string_view phrase);
  void expect(std::string_view phrase);
  int number(int least, int most);
  // "4" or "4-9".
  std::pair<int, int> span(int least, int most);
  void end() const;

 private:
  int inRange(std::string_view word, int least, int most) const;

  std::vector<std::string> words_;
  std::size_t next_ = 0;
  Field place_;
};

}  // namespace quorrel
