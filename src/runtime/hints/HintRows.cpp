/*
 * Turns the document's hint rows into functions at reading, and asks them in order when a hint is
 * wanted. Conditions, needs and chains hold rows of their own and ask them through the same
 * firstAnswer, so they can be nested. An empty optional passes the question to the next row, while
 * a Hint, even the blank one of "nothing", ends the search. Some rows keep pointers into the
 * document's views, needs and chains, so the document must outlive them and keep those entries in
 * place.
 */
#include "runtime/hints/HintRows.h"

#include <algorithm>

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr int kLargestId = 9999;

HintRow always(Hint hint) {
  return [hint = std::move(hint)](LevelClip&) { return hint; };
}

int readId(Words& words) {
  words.expect("id");
  return words.number(1, kLargestId);
}

std::optional<Hint> scanRoom(LevelClip& level) {
  const ViewSpec* best = nullptr;
  for (const auto& [name, view] : level.document.views) {
    // The lowest index wins among the close-ups that lead back to the current view; index 0 keeps
    // a view out of the scan. With 3 passed, 5 behind a hidden hotspot and 7 and 9 open, the
    // answer is 7. Of two equal indexes the later one in the document's order wins.
    if (view.index == 0 || !level.views.is(view.back) || (best && best->index < view.index)) continue;
    const Clip* hotspot = level.find(name);
    if (hotspot && hotspot->shown() && !view.passed(level)) best = &view;
  }
  if (!best) return std::nullopt;
  return Hint{HintKind::Scene, best->index, best->back, best->name};
}

// "goto zoom4" leads to that close-up's hotspot, "goto main2 door" to anything in that view.
HintRow readGoTo(Words& words, const Names& names) {
  const ViewSpec& named = names.document().views.at(names.view(words));
  if (words.peek() != "id") {
    const std::string path = names.in(named.name).path(words);
    return always({HintKind::GoTo, readId(words), named.name, path});
  }
  if (named.back.empty()) words.fail("\"" + named.name + "\" has no hotspot");
  // A hotspot bears the name of the view it leads to, so that name is read as a path in the view
  // behind it. A view with nothing behind it was refused above.
  Words hotspot(named.name, words.place());
  const std::string path = names.in(named.back).path(hotspot);
  // A hotspot that is hidden is no answer: the rows after this one are asked.
  return [hint = Hint{HintKind::GoTo, readId(words), named.back, path}, &named](LevelClip& level) {
    return named.hidden(level) ? std::nullopt : std::optional(hint);
  };
}

// "item first 7 8 id 43 44": of those items, the one that the strip holds first, under its own id.
HintRow readFirstHeld(Words& words, const Names& names) {
  std::vector<int> items;
  while (!words.done() && words.peek() != "id") items.push_back(names.item(words));
  if (items.empty()) words.fail("\"item first\" names no item");
  words.expect("id");
  std::vector<int> ids;
  // One id is read for each item, in the same order, so that a position in one list serves for the
  // other.
  for (std::size_t i = 0; i < items.size(); ++i) ids.push_back(words.number(1, kLargestId));
  return [items = std::move(items), ids = std::move(ids)](LevelClip& level) -> std::optional<Hint> {
    // The strip's order decides, not the row's: in the example above, a strip that holds 8 before
    // 7 gives item 8, at position 1, and so id 44.
    for (const int held : level.inventory.items()) {
      const auto at = std::ranges::find(items, held);
      if (at != items.end()) return Hint{.kind = HintKind::Item, .id = ids[at - items.begin()], .item = held};
    }
    return std::nullopt;
  };
}

HintRow anyOf(HintRows rows) {
  return [rows = std::move(rows)](LevelClip& level) { return firstAnswer(rows, level); };
}

HintRow readNeeds(Words& words, const Names& names) {
  HintRows rows;
  do {
    for (const std::string& flag : names.flags(words)) {
      const auto need = names.document().needs.find(flag);
      if (need == names.document().needs.end()) words.fail("\"needs\" has no row for \"" + flag + "\"");
      // Only a pointer to the flag's rows is kept, and they are looked up when asked, so rows put
      // into that entry after this line count too.
      rows.push_back([rows = &need->second](LevelClip& level) { return firstAnswer(*rows, level); });
    }
  } while (!words.done());
  return anyOf(std::move(rows));
}

HintRow readChain(Words& words, const Names& names) {
  const std::string name = words.take();
  const auto chain = names.document().chains.find(name);
  if (chain == names.document().chains.end()) words.fail("unknown chain \"" + name + "\"");
  const int length = static_cast<int>(chain->second.size());
  // Both ends count from 1 and are included, so a slice of 3 to 5 becomes subspan(2, 3). The
  // length is taken here, so a chain must have its rows before a hint refers to it.
  const auto slice = words.done() ? std::pair(1, length) : words.span(1, length);
  return [rows = &chain->second, slice](LevelClip& level) {
    return firstAnswer(std::span(*rows).subspan(slice.first - 1, slice.second - slice.first + 1), level);
  };
}

HintRow readLine(Words& words, const Names& names) {
  if (words.accept("nothing")) return always({});
  if (words.accept("way out")) return always({HintKind::WayOut});
  if (words.accept("point")) return always({.kind = HintKind::Pointer, .path = names.path(words)});
  if (words.accept("scan")) return scanRoom;
  if (words.accept("goto")) return readGoTo(words, names);
  if (words.accept("need")) return readNeeds(words, names);
  if (words.accept("chain")) return readChain(words, names);
  if (words.accept("item")) {
    if (words.accept("first")) return readFirstHeld(words, names);
    const int item = names.item(words);
    return always({.kind = HintKind::Item, .id = readId(words), .item = item});
  }
  if (words.accept("note")) {
    const int note = words.number(1, kLargestId);
    if (!names.document().notes.contains(note)) words.fail("unknown note " + std::to_string(note));
    return always({.kind = HintKind::Text, .id = readId(words), .note = note});
  }
  // Runs its step and gives no answer, so the rows after it are still asked. It takes effect only
  // when no row before it has answered.
  if (words.accept("first")) {
    return [steps = Steps{readStep(words, names)}](LevelClip& level) -> std::optional<Hint> {
      level.run(steps);
      return std::nullopt;
    };
  }
  words.fail("unknown hint \"" + words.take() + "\"");
}

HintRow guarded(Condition condition, HintRows rows) {
  return [condition = std::move(condition), rows = std::move(rows)](LevelClip& level) {
    // The condition is tested anew each time. If it fails, or if it holds but none of the inner
    // rows answers, the search goes on after this row.
    return condition(level) ? firstAnswer(rows, level) : std::nullopt;
  };
}

HintRow readRow(const Field& field, const Names& names) {
  if (!field.isMap()) {
    Words words(field);
    HintRow row = readLine(words, names);
    words.end();
    return row;
  }
  // A row written as a map has a single key, the whole "if" with its condition, and the rows under
  // it as the value.
  const auto entries = field.entries();
  if (entries.size() != 1) field.fail("one \"if\" is expected here");
  Words head(entries.front().first, field);
  head.expect("if");
  Condition condition = readCondition(head, names);
  return guarded(std::move(condition), readHintRows(entries.front().second, names));
}

}  // namespace

HintRows readHintRows(const Field& field, const Names& names) {
  HintRows rows;
  for (const Field& row : field.list()) rows.push_back(readRow(row, names.as(FlagUse::Hinted)));
  return rows;
}

HintRows readNeed(const std::string& flag, const Field& field, const Names& names) {
  // The test is built as text and read like a written condition: for a flag "door" it is "not
  // door". Once the flag is true, these rows fall silent.
  Words missing("not " + flag, field);
  Condition condition = readCondition(missing, names.as(FlagUse::Hinted));
  return {guarded(std::move(condition), readHintRows(field, names))};
}

// No row after the one that answers is asked, which matters because asking a "first" row runs its
// step. Without rows the answer is empty.
std::optional<Hint> firstAnswer(std::span<const HintRow> rows, LevelClip& level) {
  std::optional<Hint> hint;
  for (auto row = rows.begin(); row != rows.end() && !hint; ++row) {
    level.spend([&] { hint = (*row)(level); });
  }
  return hint;
}

}  // namespace quorrel
