/*
 * Turns YAML text into a tree of Docs and lays each document over the ones it includes. Loading
 * runs from the includes inwards: a document is parsed and its merge keys are resolved within it,
 * its includes are loaded the same way and merged in order, and its own members go on top. A null
 * that is spelt out survives parsing as a member, because the merge reads it as the removal of a
 * key. Failures leave as a PackError that carries a place.
 */
#include "pack/Doc.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace quorrel::pack {

namespace {

constexpr int kMaxNesting = 64;
// Cycles are recognised by depth alone: the first document counts as 0, so a chain may reach depth
// 12 and depth 13 is refused.
constexpr int kMaxIncludeDepth = 12;

Doc convert(const YAML::Node& node, Place file, std::string_view source, int depth);

// Whether a null value is spelt out (`null`, `~`), which takes the key away from an included document; a key left
// without one is most often the tail of a text between braces that a comma cut off.
bool spelt(const YAML::Node& null, std::string_view source) {
  // A node without a mark has position -1, and substr throws when it starts beyond the end, so the
  // offset is clamped on both sides.
  const auto at = static_cast<std::size_t>(std::max(null.Mark().pos, 0));
  const std::string_view rest = source.substr(std::min(at, source.size()));
  return std::ranges::any_of(std::initializer_list<std::string_view>{"null", "Null", "NULL", "~"},
                             [&](std::string_view word) { return rest.starts_with(word); });
}

void convertMembers(const YAML::Node& node, Doc& map, std::string_view source, int depth) {
  std::vector<Doc> merged;
  for (const auto& entry : node) {
    Doc member = convert(entry.second, map.place, source, depth + 1);
    member.key = entry.first.Scalar();
    // At its key, where an author looks for it, also where its value is a map or a list that begins below.
    member.place.line = entry.first.Mark().line + 1;
    if (entry.second.IsNull() && !spelt(entry.second, source)) {
      member.fail(node.Style() == YAML::EmitterStyle::Flow
                      ? "'" + member.key +
                            "' has no value: a comma ends a text between braces, unless the text is "
                            "in quotes"
                      : "'" + member.key + "' has no value (`null` takes it away from an included document)");
    }
    if (member.key == "<<") {
      // Copied, since `member` is gone after this turn of the loop. Merging waits until all own
      // keys are in, so that a key which overrides a merged one isn't taken for a duplicate.
      for (const Doc* source : member.oneOrMany()) merged.push_back(*source);
    } else {
      if (map.find(member.key)) member.fail("the key '" + member.key + "' is given twice");
      map.children.push_back(std::move(member));
    }
  }
  // Merged members go before the map's own, in source order: `c` with a merged `a` and `b` gives
  // a, b, c. An own key wins over a merged one, and an earlier source over a later.
  std::ptrdiff_t position = 0;
  for (const Doc& source : merged) {
    for (const Doc& member : source.members()) {
      if (!map.find(member.key)) map.children.insert(map.children.begin() + position++, member);
    }
  }
}

Doc convert(const YAML::Node& node, Place file, std::string_view source, int depth) {
  Doc doc;
  // The parser counts lines from 0, a Place from 1.
  doc.place = {file.file, node.Mark().line + 1};
  if (depth > kMaxNesting) doc.fail("nested too deeply");
  if (node.IsScalar()) {
    doc.kind = Doc::Kind::Scalar;
    doc.text = node.Scalar();
    // yaml-cpp tags a scalar that isn't plain with "!", which tells the text "true" in quotes from
    // a bare true.
    doc.quoted = node.Tag() == "!";
  } else if (node.IsSequence()) {
    doc.kind = Doc::Kind::List;
    for (const auto& item : node) doc.children.push_back(convert(item, file, source, depth + 1));
  } else if (node.IsMap()) {
    doc.kind = Doc::Kind::Map;
    convertMembers(node, doc, source, depth);
  }
  return doc;
}

// Maps merge key by key, while lists and scalars are replaced whole. {a: {x: 1, y: 2}, b: 3} under
// {a: {y: 5}, b: null} becomes {a: {x: 1, y: 5}}. A null for a key that `base` lacks is stored,
// and can still take that key away in a later merge.
void mergeOver(Doc& base, const Doc& over) {
  base.place = over.place;
  for (const Doc& member : over.members()) {
    Doc* existing = base.find(member.key);
    if (existing && !member) {
      base.erase(member.key);
    } else if (existing && existing->isMap() && member.isMap()) {
      mergeOver(*existing, member);
    } else {
      base.set(member);
    }
  }
}

Doc parse(const Path& file, Sources& sources, Place wantedAt) {
  const auto content = sources.read(file);
  if (!content) throw PackError(wantedAt, "cannot read " + file.string());
  try {
    return convert(YAML::Load(*content), Place::in(file), *content, 0);
  } catch (const YAML::Exception& error) {
    throw PackError(Place::in(file, error.mark.line + 1), error.msg);
  }
}

Doc loadIncluding(const Path& file, Sources& sources, Place wantedAt, int depth) {
  if (depth > kMaxIncludeDepth) throw PackError(wantedAt, "a document includes itself");
  Doc doc = parse(file, sources, wantedAt);
  if (!doc.isMap()) return doc;
  // Done after parsing, when aliases and merge keys have already copied what they need, so an `x-`
  // key can hold shared pieces. Only keys at the top level are dropped.
  std::erase_if(doc.children, [](const Doc& member) { return member.key.starts_with("x-"); });
  if (!doc["include"]) return doc;
  Doc whole{.kind = Doc::Kind::Map};
  for (const Doc* name : doc["include"].oneOrMany()) {
    // Paths are relative to the including document, and a later include wins over an earlier one.
    mergeOver(whole, loadIncluding(file.parent_path() / name->text, sources, name->place, depth + 1));
  }
  // Only after the loop, whose pointers lead into this member.
  doc.erase("include");
  // A level's lock that waits for the sight of its clue says the `clue waiting` hook's line, unless the document words
  // its own `waiting` line or hook: that then stands for every lock, where it gives no `clue waiting` of its own.
  if ((doc["says"]["waiting"] || doc["on"]["waiting"]) && !doc["on"]["clue waiting"]) {
    if (Doc* on = whole.find("on")) on->erase("clue waiting");
  }
  mergeOver(whole, doc);
  return whole;
}

}  // namespace

Doc Doc::load(const Path& file, Sources& sources) {
  return loadIncluding(file, sources, {}, 0);
}

Doc Doc::scalar(std::string key, std::string text, Place place) {
  return {.kind = Kind::Scalar, .key = std::move(key), .text = std::move(text), .place = place};
}

// A missing name yields a shared null Doc, so lookups such as doc["says"]["waiting"] chain without
// a check at each step.
const Doc& Doc::operator[](std::string_view name) const {
  static const Doc null;
  const auto found = std::ranges::find(children, name, &Doc::key);
  return isMap() && found != children.end() ? *found : null;
}

// The pointer holds only until members are added to or erased from this map, as they lie in a
// vector.
Doc* Doc::find(std::string_view name) {
  const auto found = std::ranges::find(children, name, &Doc::key);
  return isMap() && found != children.end() ? &*found : nullptr;
}

void Doc::set(Doc member) {
  // Set before the search, because find() sees nothing in a Doc that isn't a map. A replaced
  // member keeps its position.
  kind = Kind::Map;
  if (Doc* existing = find(member.key)) {
    *existing = std::move(member);
  } else {
    children.push_back(std::move(member));
  }
}

void Doc::erase(std::string_view name) {
  std::erase_if(children, [&](const Doc& member) { return member.key == name; });
}

const std::vector<Doc>& Doc::members() const {
  if (*this && !isMap()) fail("a map is expected here");
  return children;
}

// The pointers lead into this Doc, which must outlive them unchanged.
std::vector<const Doc*> Doc::oneOrMany() const {
  std::vector<const Doc*> items;
  if (isList()) {
    for (const Doc& item : children) items.push_back(&item);
  } else if (*this) {
    items.push_back(this);
  }
  return items;
}

}  // namespace quorrel::pack
