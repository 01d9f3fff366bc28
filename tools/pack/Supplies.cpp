/*
 * Walks a level once to collect which views set each flag, give each item and lead to other views,
 * along with every place that wants a flag or an item. Then it works out which views can be
 * reached and throws for the first want that none of them supplies. The view "" stands for the
 * level as a whole and counts as reached from the start. Nothing is judged during the walk, since
 * a flag may be declared or set further down than the condition that reads it.
 */
#include "pack/Supplies.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "pack/Value.h"

namespace quorrel::pack {

namespace {

// The views that the runtime itself goes to, whatever a level's ways are.
const std::set<std::string, std::less<>> kRuntimeViews = {"start", "inst", "game", "cong", "final"};
// Keys whose value is a condition. A level's `needs` table holds hint rows, a puzzle's `needs` a condition.
const std::set<std::string, std::less<>> kConditionKeys = {"if",   "when",  "done",   "live",
                                                           "keep", "spent", "hidden", "needs"};
// Keys whose value is a flag that is set: by a rule, a touch, a puzzle, the end of a stage, or a bought skip.
const std::set<std::string, std::less<>> kSettingKeys = {"sets", "flag", "solved", "solves", "mark", "played"};
// What only hints, texts and the layout checks read.
const std::set<std::string, std::less<>> kPassedOver = {"passed", "waive", "text", "svg", "label", "room"};

// The whole text must be the number: "12" gives 12, while "", "12a", " 12" and a number too large
// for an int give nothing.
std::optional<int> wholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// `open1..9` stands for open1 to open9.
std::vector<std::string> expanded(const std::string& name) {
  const std::size_t dots = name.find("..");
  std::size_t digits = dots;
  while (digits != std::string::npos && digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) {
    --digits;
  }
  if (dots == std::string::npos || digits == dots) return {name};
  // In `open1..9` the dots are at 5 and the digits before them start at 4, so the stem is `open`,
  // the first number 1 and the last 9.
  const auto first = wholeNumber(std::string_view(name).substr(digits, dots - digits));
  const auto last = wholeNumber(std::string_view(name).substr(dots + 2));
  // A range that runs backwards, or that would give more than 1001 names, is taken as one literal
  // name.
  if (!first || !last || *last < *first || *last - *first > 1000) return {name};
  std::vector<std::string> names;
  for (int number = *first; number <= *last; ++number) names.push_back(name.substr(0, digits) + std::to_string(number));
  return names;
}

// Brackets and comparison signs part words as blanks do, so `!lamp` yields `lamp`. Separators side
// by side would leave empty words, which are dropped.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (const std::string& word : split(text, " ()[]!=<>,")) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// The constructor fills the tables and check() only reads them. The walking methods carry the name
// of the view they are in, so that what is found there counts only if that view can be reached.
class Survey {
 public:
  explicit Survey(const Doc& level);
  void check() const;

 private:
  // Where something is wanted, in the order of the document.
  struct Want {
    std::string flag;  // empty for an item
    int item = 0;
    Place place;
  };

  void walk(const Doc& node, const std::string& view);
  void walkMember(const Doc& member, const std::string& view);
  // Hint rows read flags only for hints; their `first` steps set them as any step does.
  void walkHints(const Doc& rows, const std::string& view);
  void readStep(const std::string& step, const std::string& view);
  void readCondition(const std::string& condition, Place place);
  void declare(const Doc& table);
  std::set<std::string> reachableViews() const;
  // Empty if one of the views reaches it; otherwise why not.
  static std::optional<std::string> unmet(const std::set<std::string>& by, const std::set<std::string>& reachable,
                                          const std::string& verb);

  // Names known to be flags even if nothing sets them. Without this table a flag that is declared
  // but never set would pass for an ordinary word of a condition.
  std::set<std::string, std::less<>> declared_;
  std::map<std::string, std::set<std::string>> setIn_;  // the views that set each flag; "" is the level as a whole
  // By item number, the views that give it; "" is the level as a whole here too.
  std::map<int, std::set<std::string>> givenIn_;
  // For an item, the flag that comes with having it, and the view that opens once it can be had.
  std::map<int, std::string> itemFlags_, innerViews_;
  std::multimap<std::string, std::string> ways_;  // from a view to one that it leads to
  std::vector<Want> wants_;
  std::string first_ = "main1";
};

// Names are declared first, then conditions and steps are read. The order of the reading is the
// order of wants_, and so decides which of several mistakes is reported.
Survey::Survey(const Doc& level) {
  for (const char* table : {"flags", "counters", "unsaved", "text counters"}) declare(level[table]);
  for (const Doc& derived : level["derived"].members()) {
    // A derived flag counts as set wherever it is read. What its own condition reads is wanted
    // separately below.
    setIn_[derived.key].insert("");
    declared_.insert(derived.key);
  }
  for (const Doc& item : level["items"].members()) {
    const auto number = wholeNumber(item.key);
    if (!number) continue;
    if (item["flag"]) {
      itemFlags_[*number] = item["flag"].text;
      declared_.insert(item["flag"].text);
    }
    if (item["view"]) innerViews_[*number] = item["view"].text;
  }
  for (const Doc* use : level["uses"].oneOrMany()) {
    if ((*use)["sets"]) declared_.insert((*use)["sets"].text);
  }
  if (level["first"]) first_ = level["first"].text;
  if (level["save marker"]) setIn_[level["save marker"].text].insert("");

  for (const Doc& derived : level["derived"].members()) readCondition(derived.text, derived.place);
  for (const Doc& condition : level["conditions"].members()) readCondition(condition.text, condition.place);
  // The meter's milestones are passed over: a level may mean its bar to stop short.
  for (const Doc& guard : level["guards"].members()) readCondition(guard.text, guard.place);
  for (const Doc& item : level["items"].members()) {
    for (const Doc& member : item.members()) {
      // `flag` is also a setting key. Walked here, it would count as set by the level as a whole,
      // and an item that is never given would no longer be noticed.
      if (member.key != "flag" && member.key != "view") walkMember(member, "");
    }
  }
  for (const Doc* use : level["uses"].oneOrMany()) {
    const std::string view = (*use)["view"].text;
    if (const auto item = wholeNumber((*use)["item"].text)) wants_.push_back({{}, *item, (*use)["item"].place});
    for (const Doc& member : use->members()) {
      if (member.key != "item" && member.key != "view") walkMember(member, view);
    }
  }
  for (const char* steps : {"lists", "on"}) walk(level[steps], "");
  for (const char* rows : {"needs", "chains"}) walkHints(level[rows], "");
  for (const Doc& view : level["views"].members()) {
    // Such a view can be opened from anywhere, so its way starts at "".
    if (view["over"].isTrue()) ways_.emplace("", view.key);
    if (view["back"]) {
      // Going back implies having come from there, so the way is entered in both directions.
      ways_.emplace(view["back"].text, view.key);
      ways_.emplace(view.key, view["back"].text);
    }
    for (const Doc& arrow : view["arrows"].members()) ways_.emplace(view.key, arrow.text);
    for (const Doc& member : view.members()) {
      if (member.key != "arrows" && member.key != "back") walkMember(member, view.key);
    }
  }
}

// Maps are descended into. An entry with a key is declared by that key and its value is ignored;
// an entry without one is declared by its text. Either may be a range.
void Survey::declare(const Doc& table) {
  if (table.isMap()) {
    for (const Doc& member : table.members()) declare(member);
    return;
  }
  for (const Doc* name : table.oneOrMany()) {
    if (name->isScalar()) {
      for (const std::string& flag : expanded(name->key.empty() ? name->text : name->key)) declared_.insert(flag);
    }
  }
}

// A bare text is a step. Members of a map go through walkMember() because their keys decide how
// the value is read, while the entries of a list have no such meaning.
void Survey::walk(const Doc& node, const std::string& view) {
  if (node.isScalar()) return readStep(node.text, view);
  for (const Doc& child : node.children) {
    if (node.isMap()) {
      walkMember(child, view);
    } else {
      walk(child, view);
    }
  }
}

void Survey::walkHints(const Doc& rows, const std::string& view) {
  // Six characters are cut off: `first set lamp` is read as `set lamp`.
  if (rows.isScalar() && rows.text.starts_with("first ")) readStep(rows.text.substr(6), view);
  for (const Doc& row : rows.children) walkHints(row, view);
}

void Survey::walkMember(const Doc& member, const std::string& view) {
  if (kPassedOver.contains(member.key)) return;
  // An object or a node named after a view is a way into it.
  ways_.emplace(view, member.key);
  if (member.key == "hints") {
    walkHints(member, view);
  } else if (member.key == "name" && member.isScalar()) {
    ways_.emplace(view, member.text);
  } else if (member.key == "roll") {
    // A roll that is bought sets its mark, `roll` and its number.
    for (const Doc* roll : member.oneOrMany()) {
      // A roll with number 3 sets `roll3` in this view.
      if ((*roll)["number"]) setIn_["roll" + (*roll)["number"].text].insert(view);
      for (const Doc& key : roll->members()) walkMember(key, view);
    }
  } else if (member.key == "offers") {
    // A list holds the item numbers as its entries, a map holds them as its values. Whichever form
    // it is not gets an empty vector, so just one of the two loops runs.
    for (const Doc* offer : member.isMap() ? std::vector<const Doc*>{} : member.oneOrMany()) {
      if (const auto item = wholeNumber(offer->text)) givenIn_[*item].insert(view);
    }
    for (const Doc& offer : member.isMap() ? member.members() : std::vector<Doc>{}) {
      if (const auto item = wholeNumber(offer.text)) givenIn_[*item].insert(view);
    }
  } else if (member.isScalar() && kSettingKeys.contains(member.key)) {
    for (const std::string& flag : expanded(member.text)) setIn_[flag].insert(view);
  } else if (member.isScalar() && kConditionKeys.contains(member.key)) {
    readCondition(member.text, member.place);
  } else if (member.key.starts_with("if ") || member.key.starts_with("else if ")) {
    // The condition starts three characters after the `if`: at 3 in `if lamp`, at 8 in `else if
    // lamp`. The steps below it are walked as if the condition can hold; whether it can is judged
    // through its own wants.
    readCondition(member.key.substr(member.key.find("if ") + 3), member.place);
    walk(member, view);
  } else {
    walk(member, view);
  }
}

// Takes in `set lamp`, `add coins`, `give 4` and `view hall`. Other steps, and those of a single
// word, supply nothing and are ignored.
void Survey::readStep(const std::string& step, const std::string& view) {
  const std::vector<std::string> words = wordsOf(step);
  if (words.size() < 2) return;
  if (words[0] == "set" || words[0] == "add") {
    for (const std::string& flag : expanded(words[1])) setIn_[flag].insert(view);
  } else if (words[0] == "give") {
    if (const auto item = wholeNumber(words[1])) givenIn_[*item].insert(view);
  } else if (words[0] == "view") {
    ways_.emplace(view, words[1]);
  }
}

// Each word is noted as if it were a flag. `held 4` adds a want for item 4 and also the words
// `held` and `4`, which check() drops unless they are known as flags.
void Survey::readCondition(const std::string& condition, Place place) {
  const std::vector<std::string> words = wordsOf(condition);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "held" && i + 1 < words.size()) {
      if (const auto item = wholeNumber(words[i + 1])) wants_.push_back({{}, *item, place});
    }
    // Which words are flags is known once the whole level has been read.
    for (const std::string& flag : expanded(words[i])) wants_.push_back({flag, 0, place});
  }
}

std::set<std::string> Survey::reachableViews() const {
  std::set<std::string> reachable = {"", first_};
  reachable.insert(kRuntimeViews.begin(), kRuntimeViews.end());
  // Repeats until a round adds nothing. With ways from hall to attic and from main1 to hall, the
  // first round looks at hall too early and then adds it, the second adds attic, and the third
  // finds no change. The set only grows and the names are finite, so this ends.
  for (std::size_t before = 0; before != reachable.size();) {
    before = reachable.size();
    for (const auto& [from, to] : ways_) {
      if (reachable.contains(from)) reachable.insert(to);
    }
    // An item's inner view opens as soon as one view that gives the item is reached. That can open
    // further ways, so it belongs inside the loop. The verb is empty because the reason is not
    // used.
    for (const auto& [item, view] : innerViews_) {
      const auto given = givenIn_.find(item);
      if (given != givenIn_.end() && !unmet(given->second, reachable, "")) reachable.insert(view);
    }
  }
  return reachable;
}

// One reachable view is enough. Otherwise the result completes a sentence, as in "only the view
// 'cellar' sets it, and no way leads there". The name "" is never listed, since it is always
// reachable.
std::optional<std::string> Survey::unmet(const std::set<std::string>& by, const std::set<std::string>& reachable,
                                         const std::string& verb) {
  if (by.empty()) return "nothing " + verb + " it";
  for (const std::string& view : by) {
    if (reachable.contains(view)) return std::nullopt;
  }
  std::string views;
  for (const std::string& view : by) views += (views.empty() ? "'" : ", '") + view + "'";
  return "only " + std::string(by.size() == 1 ? "the view " : "the views ") + views + " " + verb +
         " it, and no way leads there";
}

void Survey::check() const {
  const std::set<std::string> reachable = reachableViews();
  const std::set<std::string> none;
  // Returns a reference, with `none` for an item that nothing gives. The insertion below calls
  // this twice, for begin and end, and both iterators must come from the same set, which copies
  // would break.
  const auto givers = [&](int item) -> const std::set<std::string>& {
    const auto found = givenIn_.find(item);
    return found == givenIn_.end() ? none : found->second;
  };
  for (const Want& want : wants_) {
    if (want.flag.empty()) {
      if (const auto why = unmet(givers(want.item), reachable, "gives")) {
        throw PackError(want.place, "item " + std::to_string(want.item) + " is needed here, but " + *why);
      }
      continue;
    }
    // Numbers, operators and other words that are neither declared nor set anywhere are no flags.
    if (!declared_.contains(want.flag) && !setIn_.contains(want.flag)) continue;
    std::set<std::string> setters;
    if (const auto found = setIn_.find(want.flag); found != setIn_.end()) setters = found->second;
    for (const auto& [item, flag] : itemFlags_) {
      // A flag that belongs to an item is set by getting that item, so the views that give it
      // count as setters.
      if (flag == want.flag) setters.insert(givers(item).begin(), givers(item).end());
    }
    if (const auto why = unmet(setters, reachable, "sets")) {
      throw PackError(want.place, "'" + want.flag + "' is read here, but " + *why);
    }
  }
}

}  // namespace

void checkSupplies(const Doc& level) {
  Survey(level).check();
}

}  // namespace quorrel::pack
