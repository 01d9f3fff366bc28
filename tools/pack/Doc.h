// A YAML document with its includes and merge keys resolved. Maps keep their order, and every value its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/Sources.h"

namespace quorrel::pack {

struct Doc {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string key;  // under which it stands in a map
  std::string text;
  bool quoted = false;
  std::vector<Doc> children;  // of a list or a map
  Place place;

  static Doc load(const Path& file, Sources& sources);
  static Doc scalar(std::string key, std::string text, Place place);

  bool isScalar() const { return kind == Kind::Scalar; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }
  explicit operator bool() const { return kind != Kind::Null; }
  bool isFalse() const { return isScalar() && text == "false"; }
  bool isTrue() const { return isScalar() && text == "true"; }

  // A null value for a key that is absent.
  const Doc& operator[](std::string_view name) const;
  Doc* find(std::string_view name);
  void set(Doc member);
  void erase(std::string_view name);

  // The members of a map; fails for any other value but null.
  const std::vector<Doc>& members() const;
  // The items of a list, or else the value itself unless it is null.
  std::vector<const Doc*> oneOrMany() const;

  [[noreturn]] void fail(const std::string& reason) const { throw PackError(place, reason); }
};

}  // namespace quorrel::pack
