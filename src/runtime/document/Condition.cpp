/*
 * Turns the words of a condition into a closure that tests a running level. The parser goes down
 * by precedence: readAny joins with "or", readAll with "and", and readTerm takes "not", brackets
 * and the single tests. Names are resolved while reading, and the closures keep the results by
 * value, apart from a named condition, which is kept by address. The level's state is looked up at
 * each call, so a closure can be kept and asked again as the level changes.
 */
#include "runtime/document/Condition.h"

#include <algorithm>
#include <map>

#include "runtime/LevelClip.h"
#include "storage/LevelNumber.h"

namespace quorrel {
namespace {

Condition constant(bool value) {
  return [value](LevelClip&) { return value; };
}

Condition readAt(Words& words, const Names& names) {
  const std::string path = names.posed(words);
  words.expect("at");
  // A first character that parses as a number means a state or a span of states, anything else a
  // label. A missing clip is at neither, so "not door at 2" is true while the door is not there.
  if (!parseNumber(words.peek().substr(0, 1))) {
    return [path, label = names.label(words, path)](LevelClip& level) {
      const Clip* clip = level.find(path);
      return clip && clip->label() == label;
    };
  }
  return [path, span = words.span(1, kMostStates)](LevelClip& level) {
    const Clip* clip = level.find(path);
    return clip && clip->state() >= span.first && clip->state() <= span.second;
  };
}

Condition readShown(Words& words, const Names& names) {
  const std::string path = names.path(words);
  words.expect("shown");
  return [path](LevelClip& level) {
    const Clip* clip = level.find(path);
    return clip && clip->shown();
  };
}

Condition readHintKind(Words& words) {
  for (const auto& [kind, name] : kHintKindNames) {
    if (words.accept(name)) return [kind = kind](LevelClip& level) { return level.hints.showing().kind == kind; };
  }
  words.fail("unknown kind of hint \"" + words.take() + "\"");
}

Condition readFlagTest(Words& words, const Names& names) {
  static const std::map<std::string_view, std::function<bool(int, int)>> kComparisons = {
      {"==", std::equal_to<>()},   {"!=", std::not_equal_to<>()}, {"<", std::less<>()},
      {"<=", std::less_equal<>()}, {">", std::greater<>()},       {">=", std::greater_equal<>()}};

  // The word after the flag decides, before anything is consumed: "knocks >= 3" compares, while
  // flags with no comparison after them must all be other than zero.
  const auto comparison = kComparisons.find(words.peek(1));
  if (comparison == kComparisons.end()) {
    return [flags = names.flags(words)](LevelClip& level) {
      return std::ranges::all_of(flags, [&](const std::string& flag) { return level.state.get(flag) != 0; });
    };
  }
  const std::string flag = names.flag(words);
  words.take();
  return [flag, compare = comparison->second, value = words.number(-kLargestCount, kLargestCount)](LevelClip& level) {
    return compare(level.state.get(flag), value);
  };
}

// Declared ahead because a bracket in readTerm starts again at the top of the grammar.
Condition readAny(Words& words, const Names& names);

Condition readTerm(Words& words, const Names& names) {
  // "not" takes a single term, so "not a and b" reads as "(not a) and b".
  if (words.accept("not")) return [inner = readTerm(words, names)](LevelClip& level) { return !inner(level); };
  if (words.accept("(")) {
    Condition inner = readAny(words, names);
    words.expect(")");
    return inner;
  }
  // Tested before the keywords below, so a clip that shares its name with one of them, such as
  // "view", can still stand before "at" or "shown".
  if (words.peek(1) == "at") return readAt(words, names);
  if (words.peek(1) == "shown") return readShown(words, names);
  if (words.accept("true")) return constant(true);
  if (words.accept("false")) return constant(false);
  if (words.accept("hint")) return readHintKind(words);
  if (words.accept("dragging")) return [](LevelClip& level) { return level.itemUse.dragging(); };
  // The level takes no touch: something plays, flies or is paid for.
  if (words.accept("busy")) return [](LevelClip& level) { return !level.inputOn(); };
  if (words.accept("view")) {
    return [view = names.view(words)](LevelClip& level) { return level.views.is(view); };
  }
  if (words.accept("held")) {
    return [item = names.item(words)](LevelClip& level) { return level.inventory.holds(item); };
  }
  if (words.accept("examined")) {
    return [item = names.item(words)](LevelClip& level) { return level.views.examined() == item; };
  }
  // The shell's list of claimed progress rewards names that level.
  if (words.accept("rewarded")) {
    return [claimed = words.number(1, kLastLevel)](LevelClip& level) {
      return level.host().progressRewardClaimed(claimed);
    };
  }
  if (words.accept("hinted")) {
    return [item = names.item(words)](LevelClip& level) { return level.hints.showing().item == item; };
  }
  const auto& named = names.document().conditions;
  if (named.contains(words.peek())) {
    // Holds the address of the entry, so the document must outlive this closure, and its
    // conditions must stay in place once they are filled.
    return [condition = &named.find(words.take())->second](LevelClip& level) { return (*condition)(level); };
  }
  return readFlagTest(words, names);
}

// Terms joined by a word. The first one that comes out as `decisive` settles the whole.
Condition readJoined(Words& words, const Names& names, std::string_view word, bool decisive,
                     Condition (*readPart)(Words&, const Names&)) {
  std::vector<Condition> parts{readPart(words, names)};
  while (words.accept(word)) parts.push_back(readPart(words, names));
  if (parts.size() == 1) return parts.front();
  return [parts, decisive](LevelClip& level) {
    // For "and", where false is decisive, the parts true and false make any_of true, and true ==
    // false makes the whole false. For "or" the result is whether some part is true. The search
    // stops at the first decisive part.
    return std::ranges::any_of(parts, [&](const Condition& part) { return part(level) == decisive; }) == decisive;
  };
}

Condition readAll(Words& words, const Names& names) {
  return readJoined(words, names, "and", false, readTerm);
}
Condition readAny(Words& words, const Names& names) {
  return readJoined(words, names, "or", true, readAll);
}

}  // namespace

Condition readCondition(Words& words, const Names& names) {
  Condition condition = readAny(words, names);
  words.end();
  return condition;
}

Condition readCondition(const Field& field, const Names& names) {
  Words words(field);
  return readCondition(words, names);
}

Condition readCondition(const Field& field, const Names& names, bool fallback) {
  return field ? readCondition(field, names) : constant(fallback);
}

}  // namespace quorrel
