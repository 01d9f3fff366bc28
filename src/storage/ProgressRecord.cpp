/*
 * Keeps settings and progress as JSON in three layers: the record's own keys, defaults that fill
 * gaps when reading, and the keys of a file that did not count, which are only written back. Typed
 * readers go through find(), which takes the first value of the right type. Lists and tables are
 * changed through edit(), which first copies a default into the record. A valid load() and a
 * replace() both end in restore(), which migrates older keys and then calls the listeners.
 * toJson() merges what is to be saved, with followed keys last.
 */
#include "storage/ProgressRecord.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "storage/LevelNumber.h"
#include "storage/ObjectFile.h"
#include "storage/OlderKeys.h"

namespace quorrel {
namespace {

constexpr const char* kFileName = "Brelloc_08.conf";
constexpr std::size_t kCellsInRow = 7;

// Callers must use these keys exactly as spelled here, since a different spelling finds no
// default.
constexpr const char* kLaunchDefaults = R"({
  "languge": "english", "effectsoundoff": true, "Bgsoundoff": true, "SessionNumber": 1, "tcoin": 50,
  "LastEntryLevel": 1002, "MoreState": 1, "RewardStance": 1, "setNewArra": [""], "GofferTimeFinish": true,
  "isFacebookAvaiable": true, "fpromonews1": 1, "fpromonews2": 1
})";

// For these keys absence in a restored record means off, so neither an earlier value nor a default
// may show through.
constexpr std::string_view kOffWhenAbsent[] = {
    "LangEnter",         "ULhint_var1",      "ULwalk_var2",    "ULskip_var1", "dontshow_hintvar",
    "dontshow_videovar", "dontshow_skipvar", "effectsoundoff", "Bgsoundoff",  "giftBox"};

// Lets find() and entryAt() return a reference even when there is nothing to refer to.
const Json kNothing;

bool isAnything(const Json& value) {
  return !value.is_null();
}
bool isFlag(const Json& value) {
  return value.is_boolean();
}
bool isNumber(const Json& value) {
  return value.is_number();
}
bool isText(const Json& value) {
  return value.is_string();
}
bool isList(const Json& value) {
  return value.is_array();
}
bool isObject(const Json& value) {
  return value.is_object();
}

// Clamps before the cast, because casting a double outside the range of int is undefined. A stored
// 5000000000 gives 1073741823, and 2.9 gives 2.
int toInteger(const Json& value, int fallback = 0) {
  if (!value.is_number()) return fallback;
  // Half the range, so that adding a reward to whatever a file holds cannot overflow.
  constexpr double kLimit = std::numeric_limits<int>::max() / 2;
  return static_cast<int>(std::clamp(value.get<double>(), -kLimit, kLimit));
}

// The bounds are checked because indexing a const array past its end is undefined. A null list
// gives null again, so cell() can nest two calls.
const Json& entryAt(const Json& list, int index) {
  const bool inside = list.is_array() && index >= 0 && static_cast<std::size_t>(index) < list.size();
  return inside ? list[index] : kNothing;
}

// Numbers compare by value, so a stored 12.0 matches 12. A null list has no entries to match.
bool holds(const Json& list, const Json& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// Setting index 3 of a list with one entry appends three fillers, at 1, 2 and 3. Callers rule out
// a negative index, which the cast would make huge. The reference holds only until the list grows
// again.
Json& reach(Json& list, int index, const Json& filler) {
  while (list.size() <= static_cast<std::size_t>(index)) list.push_back(filler);
  return list[index];
}

}  // namespace

ProgressRecord::ProgressRecord(Storage& storage)
    : storage_(storage),
      keys_(std::make_unique<Json>(Json::object({{"data", Json::object()}}))),
      defaults_(std::make_unique<Json>(parseJson(kLaunchDefaults))),
      unapplied_(std::make_unique<Json>(Json::object())) {}

ProgressRecord::~ProgressRecord() = default;

// Any number will do, 0 included.
bool ProgressRecord::valid(const Json& record) {
  return record.contains("tcoin") && record["tcoin"].is_number();
}

void ProgressRecord::load() {
  // Set before restore() runs the listeners, since MainStorage() does nothing until it is true.
  loaded_ = true;
  Json stored = openObjectFile(storage_, kFileName);
  if (valid(stored)) return restore(std::move(stored));
  // An object without a numeric coin balance is not applied, but toJson() carries its keys into
  // later writes.
  if (stored.empty()) return;
  *unapplied_ = std::move(stored);
  storage_.write(kFileName, "");
}

// Each write is flushed to the disk, and the record is stored on many a step that changes nothing in it.
void ProgressRecord::MainStorage() {
  if (!loaded_) return;
  std::string text = jsonText(toJson());
  // written_ changes only when the write succeeds, so after a failure the same text is tried again
  // at the next call.
  if (text != written_ && storage_.write(kFileName, text)) written_ = std::move(text);
}

void ProgressRecord::replace(const Json& record) {
  if (!valid(record)) return;
  // What this device holds and the new record lacks stays, and goes into the file, so that a paid video or a bonus
  // taken is not lost at the next launch. A key that is followed goes on being followed, by the same object.
  Json taken = record;
  for (const auto& [key, value] : keys_->items()) {
    const bool lacked = !taken.contains(key) || taken[key].is_null();
    const bool turnsOff = std::ranges::find(kOffWhenAbsent, key) != std::end(kOffWhenAbsent);
    // If giftBox is true here and absent from the new record, it is not copied, and restore()
    // drops its default too, so flag() then gives false.
    if (lacked && !turnsOff && !isMigratedList(key) && !follows(key)) taken[key] = value;
  }
  // The old values become defaults as well, so a key other than a switch that arrives with the
  // wrong type falls back to what was held here. This has to precede restore(), which overwrites
  // keys_ and clears the switches from the defaults.
  defaults_->update(*keys_);
  restore(std::move(taken));
}

void ProgressRecord::restore(Json record) {
  *keys_ = std::move(record);
  // The rejected keys would otherwise be written along with the record that takes their place.
  unapplied_->clear();
  // A source overrides the stored value in toJson(), so a restored value would not be saved while
  // its key was still followed.
  std::erase_if(followed_, [this](const auto& followed) { return keys_->contains(followed.first); });
  // The launch defaults set effectsoundoff and Bgsoundoff to true, which a record lacking them
  // would otherwise read.
  for (const std::string_view key : kOffWhenAbsent) defaults_->erase(std::string(key));
  migrateOlderKeys(*keys_);
  for (const char* key : {"SarrShownHint", "ZSarrShownHint"}) edit(key, Json::array());
  // Comes last, so that listeners read the migrated record.
  for (const auto& listener : listeners_) listener();
}

void ProgressRecord::onRestore(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
}

Json ProgressRecord::toJson() const {
  Json whole = *unapplied_;
  whole.update(*keys_);
  for (const auto& [key, source] : followed_) whole[key] = source();
  return whole;
}

// A value of the wrong type does not end the search: text under "tcoin" falls through to the
// launch default of 50. The reference points into a layer, so use it before changing the record.
const Json& ProgressRecord::find(Key key, bool (*suits)(const Json&)) const {
  for (const Json* layer : {keys_.get(), defaults_.get()}) {
    if (const auto found = layer->find(key); found != layer->end() && suits(*found)) return *found;
  }
  return kNothing;
}

// The record's own list or object under that key, made from what a reader would have seen.
Json& ProgressRecord::edit(Key key, Json empty) {
  Json& own = (*keys_)[key];
  // An absent key has just become null and so differs in type. Appending 5 to an absent
  // "setNewArra" first copies the default [""], and the list becomes ["", 5].
  if (own.type() != empty.type()) {
    const Json& seen = find(key, empty.is_array() ? isList : isObject);
    own = seen.is_null() ? std::move(empty) : seen;
  }
  return own;
}

bool ProgressRecord::has(Key key) const {
  return keys_->contains(key) && !keys_->at(key).is_null();
}
bool ProgressRecord::flag(Key key) const {
  return find(key, isFlag) == true;
}
int ProgressRecord::integer(Key key, int fallback) const {
  return toInteger(find(key, isNumber), fallback);
}
const Json& ProgressRecord::value(Key key) const {
  return find(key, isAnything);
}

double ProgressRecord::number(Key key) const {
  const Json& found = find(key, isNumber);
  return found.is_null() ? 0 : found.get<double>();
}

std::string ProgressRecord::text(Key key) const {
  const Json& found = find(key, isText);
  return found.is_null() ? "" : found.get<std::string>();
}

void ProgressRecord::setFlag(Key key, bool value) {
  setValue(key, value);
}
void ProgressRecord::setInteger(Key key, int value) {
  setValue(key, value);
}
void ProgressRecord::setNumber(Key key, double value) {
  setValue(key, value);
}
void ProgressRecord::setText(Key key, std::string value) {
  setValue(key, std::move(value));
}
void ProgressRecord::setIntegers(Key key, const std::vector<int>& values) {
  setValue(key, values);
}
void ProgressRecord::setValue(Key key, Json value) {
  (*keys_)[key] = std::move(value);
}

std::vector<int> ProgressRecord::integers(Key key) const {
  std::vector<int> values;
  for (const Json& entry : find(key, isList)) {
    if (entry.is_number()) values.push_back(toInteger(entry));
  }
  return values;
}

bool ProgressRecord::lists(Key key, int entry) const {
  return holds(find(key, isList), entry);
}
bool ProgressRecord::lists(Key key, const std::string& entry) const {
  return holds(find(key, isList), entry);
}
void ProgressRecord::append(Key key, int entry) {
  edit(key, Json::array()).push_back(entry);
}
void ProgressRecord::append(Key key, const std::string& entry) {
  edit(key, Json::array()).push_back(entry);
}

int ProgressRecord::cell(Key key, int row) const {
  return toInteger(entryAt(find(key, isList), row));
}

// The empty text that pads a row is no number, so it reads 0 like a missing cell.
int ProgressRecord::cell(Key key, int row, int column) const {
  return toInteger(entryAt(entryAt(find(key, isList), row), column));
}

void ProgressRecord::setCell(Key key, int row, int value) {
  if (row >= 0) reach(edit(key, Json::array()), row, 0) = value;
}

void ProgressRecord::setCell(Key key, int row, int column, int value) {
  if (row < 0 || column < 0) return;
  const Json emptyRow = std::vector<std::string>(kCellsInRow);
  Json& cells = reach(edit(key, Json::array()), row, emptyRow);
  // The row may be something else, such as the 0 with which the setCell() for single values pads a
  // list.
  if (!cells.is_array()) cells = emptyRow;
  reach(cells, column, "") = value;
}

bool ProgressRecord::completed(int level) const {
  const Json& map = find("completed", isObject);
  // contains() must come first, since indexing a const object by an absent key is undefined. It
  // gives false on null, when there is no map.
  return map.contains(levelKey(level)) && map[levelKey(level)] == true;
}

void ProgressRecord::markCompleted(int level) {
  edit("completed", Json::object())[levelKey(level)] = true;
}

int ProgressRecord::lastEntryLevel() const {
  const int level = integer("LastEntryLevel");
  // Checked at each read, because a file or a download can hold any number.
  return isLevelNumber(level) ? level : kFirstTutorial;
}

// Only toJson() asks the source; the readers still see the stored value or default. A second
// source for a key replaces the first.
void ProgressRecord::follow(Key key, std::function<Json()> source) {
  followed_[key] = std::move(source);
}

}  // namespace quorrel
