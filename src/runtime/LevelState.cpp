/*
 * Keeps a game's flags twice: as integers in values_, which get() reads, and as JSON in the
 * record. set() writes both, in the form that the flag's kind calls for, and bind() goes the other
 * way, reading each entry leniently, so that a wrong type or a huge number gives 0 or a clamped
 * value. The play time, the view's label, solved puzzles and inventory slots share the record
 * under keys of their own. Since bind() resets first, nothing but Kept flags can carry over from
 * the game before.
 */
#include "runtime/LevelState.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace quorrel {
namespace {

constexpr int kLongestPlay = 100'000'000;

// Whatever is of the wrong type reads as 0.
int numberIn(const Json& value, int least, int most) {
  if (value.is_boolean()) return value.get<bool>();
  // The clamp works on the double, before the cast, because casting a double that int cannot hold
  // is undefined. With `most` at 100, 1e12 reads as 100, and 2.9 reads as 2.
  return value.is_number() ? static_cast<int>(std::clamp<double>(value.get<double>(), least, most)) : 0;
}

// A counter kept as text reads as the number that it spells, and as 0 if it spells none.
int countIn(const Json& value) {
  if (!value.is_string()) return numberIn(value, -kLargestCount, kLargestCount);
  const std::string& text = value.get_ref<const std::string&>();
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole text must be the number: "12" gives 12, while "12a" and a number too large for int
  // give 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return std::clamp(count, -kLargestCount, kLargestCount);
}

// A flag kept as text is set by "true" alone.
int flagIn(const Json& value) {
  return value.is_string() ? value.get_ref<const std::string&>() == "true" : numberIn(value, 0, 1);
}

// An absent key yields one shared null, which numberIn() reads as 0, so callers need no test of
// their own. The reference is good only while the record keeps that entry.
const Json& member(const Json& record, const std::string& key) {
  static const Json kAbsent;
  const auto found = record.find(key);
  return found == record.end() ? kAbsent : *found;
}

// Slots count from 0 in the code and from 1 in the record: slot 0 is "inven1".
std::string slotKey(int slot) {
  return "inven" + std::to_string(slot + 1);
}

std::string piecesKey(const std::string& flag) {
  return "pieces:" + flag;
}

}  // namespace

LevelState::LevelState(const LevelDocument& document) : document_(document) {
  resets();
}

bool LevelState::holdsGame(const Json& record) const {
  // Without a marker, an entry of whatever type but null will do. With one, only a boolean true
  // counts.
  if (document_.saveMarker.empty()) return !member(record, "saved").is_null();
  const Json& marker = member(record, document_.saveMarker);
  return marker.is_boolean() && marker.get<bool>();
}

bool LevelState::saved() const {
  return holdsGame(*record_);
}

void LevelState::startPlay() {
  if (!document_.saveMarker.empty()) set(document_.saveMarker, 1);
}

void LevelState::resets() {
  // A new object is made rather than the old one emptied, so whoever shares the previous record
  // keeps its contents.
  record_ = std::make_shared<Json>(Json::object());
  // A flag erased here reads as 0 through get().
  std::erase_if(values_, [&](const auto& value) { return document_.flags.at(value.first) != FlagKind::Kept; });
  currentlabel_ = document_.first;
  timeCount_ = hintnum_ = 0;
}

void LevelState::clearUnsaved() {
  seen_.clear();
  std::erase_if(values_, [&](const auto& value) { return document_.flags.at(value.first) == FlagKind::Unsaved; });
}

std::optional<bool> LevelState::seen(const void* thing) const {
  const auto found = seen_.find(thing);
  return found == seen_.end() ? std::nullopt : std::optional(found->second);
}

void LevelState::bind(LevelSaveRecord record) {
  resets();
  // A null record, or one without a saved game, leaves the new game on the record that resets()
  // made, not on the one passed in.
  if (!record || !holdsGame(*record)) return;
  record_ = std::move(record);
  // A saved flag that the record lacks becomes 0. That goes for Kept flags too: the record
  // overrides the value that outlived the reset.
  for (const auto& [flag, kind] : document_.flags) {
    if (kind == FlagKind::TextCounter)
      values_[flag] = countIn(member(*record_, flag));
    else if (kind == FlagKind::TextFlag)
      values_[flag] = flagIn(member(*record_, flag));
    else if (kind != FlagKind::Unsaved)
      values_[flag] = numberIn(member(*record_, flag), -kLargestCount, kLargestCount);
  }
  timeCount_ = numberIn(member(*record_, "timeCount"), 0, kLongestPlay);
  hintnum_ = numberIn(member(*record_, "hintnum"), 0, kLargestCount);
  const Json& label = member(*record_, "labelname");
  // If no recording view has this label, the document's first view stays, as resets() set it. If
  // several share the label, the last in the map's order wins.
  for (const auto& [name, view] : document_.views) {
    if (view.records && label == view.label) currentlabel_ = name;
  }
}

int LevelState::get(std::string_view flag) const {
  const auto found = values_.find(flag);
  return found == values_.end() ? 0 : found->second;
}

void LevelState::set(const std::string& flag, int value) {
  value = std::clamp(value, -kLargestCount, kLargestCount);
  // A flag not held yet starts at 0, so setting it to 0 is no change and leaves the revision
  // alone.
  if (std::exchange(values_[flag], value) != value) ++revision_;
  // A value of 3 is recorded as 3 for a Counter, "3" for a TextCounter, true for a Flag and "true"
  // for a TextFlag. In memory it stays 3, but a flag comes back from the record as 1.
  const FlagKind kind = document_.flags.at(flag);
  if (kind == FlagKind::Counter) (*record_)[flag] = value;
  if (kind == FlagKind::TextCounter) (*record_)[flag] = std::to_string(value);
  if (kind == FlagKind::Flag || kind == FlagKind::Kept) (*record_)[flag] = value != 0;
  if (kind == FlagKind::TextFlag) (*record_)[flag] = value != 0 ? "true" : "false";
}

void LevelState::recordView(const ViewSpec& view) {
  // The name is kept here and the label in the record; bind() finds the name again by the label.
  currentlabel_ = view.name;
  if (view.resumes) (*record_)["labelname"] = view.label;
  if (view.saves) markSaved();
}

void LevelState::markSaved() {
  (*record_)["saved"] = "saved";
}

void LevelState::countSecond() {
  (*record_)["timeCount"] = ++timeCount_;
}

void LevelState::recordProgress(int value) {
  (*record_)["pcount"] = value;
  (*record_)["incval"] = document_.factor;
}

std::vector<int> LevelState::solvedPieces(const std::string& flag) const {
  const Json& entry = member(*record_, piecesKey(flag));
  std::vector<int> pieces;
  if (!entry.is_array()) return pieces;
  // A piece that is no number still takes its place, as 0, so the others keep their positions.
  for (const Json& piece : entry) pieces.push_back(numberIn(piece, -kLargestCount, kLargestCount));
  return pieces;
}

void LevelState::recordSolvedPieces(const std::string& flag, const std::vector<int>& pieces) {
  (*record_)[piecesKey(flag)] = pieces;
}

std::vector<int> LevelState::recordedItems() const {
  std::vector<int> items;
  for (int slot = 0; slot < document_.slots; ++slot) {
    const Json& entry = member(*record_, slotKey(slot));
    // An empty slot is recorded as an empty array, which fails the size test here. The first entry
    // must not read as 0, and the third is the item's number.
    if (!entry.is_array() || entry.size() < 4 || !numberIn(entry[0], 0, 1) || !entry[2].is_number()) continue;
    const int item = numberIn(entry[2], 0, kMostItems + 1);
    // An item recorded in two slots is taken once, at the first of them.
    if (document_.items.contains(item) && !std::ranges::count(items, item)) items.push_back(item);
  }
  return items;
}

void LevelState::recordItems(const std::vector<int>& items) {
  // Slots past the end of the list are overwritten as empty, so an item that was used up does not
  // linger. Items beyond the last slot are not recorded.
  for (int slot = 0; slot < document_.slots; ++slot) {
    (*record_)[slotKey(slot)] =
        slot < std::ssize(items) ? Json{true, true, items[slot], "i" + std::to_string(items[slot])} : Json::array();
  }
}

}  // namespace quorrel
