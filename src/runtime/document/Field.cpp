/*
 * Walks a JSON document by pointers into it and turns what it finds into typed values, or throws
 * with the path of the place. The Fields reached from one root share a single Seen, in which
 * child() notes the values handed out. rejectUnreadKeys() then goes over the document and throws
 * at a key that was never asked for, so it must come after all the reading. The Json must outlive
 * its Fields and stay unchanged, since addresses identify its values.
 */
#include "runtime/document/Field.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "display/LvxFile.h"
#include "runtime/document/Words.h"

namespace quorrel {

// What has been read and what is ignored are only looked up once the document has been read: each is kept in the
// order it came, and sorted at the first look.
struct Field::Seen {
  // A look after an insertion sorts the whole list again, so looks and insertions should not
  // alternate over a large document.
  struct Values {
    std::vector<const Json*> values;
    bool sorted = true;

    void insert(const Json* value) {
      values.push_back(value);
      sorted = false;
    }
    bool contains(const Json* value) {
      if (!sorted) {
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        sorted = true;
      }
      return std::binary_search(values.begin(), values.end(), value);
    }
  };
  Values read, ignored;
};

Field::Field(const Json& json, std::string pointer) : Field(&json, std::move(pointer), std::make_shared<Seen>()) {}

Field::Field(const Json* json, std::string pointer, std::shared_ptr<Seen> seen)
    : json_(json), pointer_(std::move(pointer)), seen_(std::move(seen)) {}

Field Field::child(const Json* json, std::string_view step) const {
  // An absent key puts a null pointer here, which matches no value of the document.
  seen_->read.insert(json);
  return unread(json, step);
}

Field Field::unread(const Json* json, std::string_view step) const {
  std::string pointer;
  pointer.reserve(pointer_.size() + 1 + step.size());
  pointer.append(pointer_).append(1, '/').append(step);
  return {json, std::move(pointer), seen_};
}

void Field::fail(const std::string& reason) const {
  throw LoadError(reason, pointer_);
}

Field::operator bool() const {
  return json_ && !json_->is_null();
}
bool Field::isMap() const {
  return json_ && json_->is_object();
}
bool Field::isText() const {
  return json_ && json_->is_string();
}
bool Field::isList() const {
  return json_ && json_->is_array();
}

Field Field::operator[](std::string_view key) const {
  // Looking into nothing gives nothing, so view["skip"]["mark"] needs no test of "skip" first; a
  // value that is there but is no map throws.
  if (!*this) return child(nullptr, key);
  if (!isMap()) fail("a map is expected here");
  const auto found = json_->find(key);
  return child(found == json_->end() ? nullptr : &*found, key);
}

std::vector<Field> Field::list() const {
  if (!*this) return {};
  // A lone value keeps its own path, without an index.
  if (!json_->is_array()) return {*this};
  std::vector<Field> fields;
  for (const Json& element : *json_) fields.push_back(child(&element, std::to_string(fields.size())));
  return fields;
}

std::vector<std::pair<std::string, Field>> Field::entries() const {
  if (!*this) return {};
  if (!isMap()) fail("a map is expected here");
  std::vector<std::pair<std::string, Field>> fields;
  for (auto entry = json_->begin(); entry != json_->end(); ++entry) {
    fields.emplace_back(entry.key(), child(&*entry, entry.key()));
  }
  return fields;
}

std::vector<std::pair<int, Field>> Field::numbered(int most) const {
  std::vector<std::pair<int, Field>> fields;
  for (const auto& [key, field] : entries()) {
    Words words(key, field);
    fields.emplace_back(words.number(1, most), field);
    words.end();
  }
  return fields;
}

std::string Field::text() const {
  if (isText()) return json_->get<std::string>();
  // The last step of the path is the key: "/level/title" is reported as "title".
  if (!*this) fail("\"" + pointer_.substr(pointer_.rfind('/') + 1) + "\" is missing");
  if (json_->is_structured()) fail("a text is expected here");
  return json_->dump();
}

std::string Field::textOr(std::string fallback) const {
  return *this ? text() : fallback;
}

int Field::number(int least, int most) const {
  Words words(*this);
  const int value = words.number(least, most);
  words.end();
  return value;
}

int Field::numberOr(int fallback, int least, int most) const {
  // The fallback is not held to the range, which lets a caller use 0 for none beside a range that
  // starts at 1.
  return *this ? number(least, most) : fallback;
}

std::vector<int> Field::numbers(int least, int most) const {
  std::vector<int> values;
  for (const Field& element : list()) values.push_back(element.number(least, most));
  return values;
}

double Field::real(double least, double most) const {
  if (!*this || !json_->is_number()) fail("a number is expected here");
  const double value = json_->get<double>();
  // Written as a negation so that NaN, which compares false with both bounds, is refused too.
  if (!(value >= least && value <= most)) fail("the number is out of range");
  return value;
}

bool Field::boolOr(bool fallback) const {
  if (!*this) return fallback;
  if (!json_->is_boolean()) fail("true or false is expected here");
  return json_->get<bool>();
}

void Field::ignore() const {
  seen_->ignored.insert(json_);
}

void Field::rejectUnreadKeys() const {
  if (!*this || !json_->is_structured() || seen_->ignored.contains(json_)) return;
  if (json_->is_array()) {
    for (std::size_t index = 0; index < json_->size(); ++index) {
      // unread() is used so that this walk does not itself mark the values as read.
      unread(&(*json_)[index], std::to_string(index)).rejectUnreadKeys();
    }
    return;
  }
  for (auto entry = json_->begin(); entry != json_->end(); ++entry) {
    const Field field = unread(&*entry, entry.key());
    // A key whose value is null passes without having been read, as it counts as absent.
    if (!seen_->read.contains(&*entry) && field) field.fail("unknown key \"" + entry.key() + "\"");
    field.rejectUnreadKeys();
  }
}

}  // namespace quorrel
