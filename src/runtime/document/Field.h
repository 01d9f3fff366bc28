// A place in a level's document, with typed access that throws LoadError there.
// It remembers what has been read, so that a misspelt key is a mistake and not a silence.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Json.h"

namespace quorrel {

class Field {
 public:
  Field(const Json& json, std::string pointer);

  [[noreturn]] void fail(const std::string& reason) const;

  explicit operator bool() const;  // present, and not null
  bool isMap() const;
  bool isText() const;
  bool isList() const;

  Field operator[](std::string_view key) const;
  // Nothing is an empty list, and a single value a list of one.
  std::vector<Field> list() const;
  std::vector<std::pair<std::string, Field>> entries() const;
  // The entries of a map whose keys are numbers from 1 to `most`.
  std::vector<std::pair<int, Field>> numbered(int most) const;

  std::string text() const;  // numbers and Booleans as they are written
  std::string textOr(std::string fallback) const;
  int number(int least, int most) const;
  int numberOr(int fallback, int least, int most) const;
  std::vector<int> numbers(int least, int most) const;
  double real(double least, double most) const;
  bool boolOr(bool fallback) const;

  // Counts the whole value as read.
  void ignore() const;
  void rejectUnreadKeys() const;

 private:
  struct Seen;
  Field(const Json* json, std::string pointer, std::shared_ptr<Seen> seen);
  Field child(const Json* json, std::string_view step) const;
  // The same, without counting it as read.
  Field unread(const Json* json, std::string_view step) const;

  const Json* json_;
  std::string pointer_;
  std::shared_ptr<Seen> seen_;
};

}  // namespace quorrel
