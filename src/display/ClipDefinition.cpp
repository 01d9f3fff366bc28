/*
 * Turns clip definitions into JSON and back. The writer leaves out a clip's fields that equal
 * their defaults, and the reader starts from a default definition and overwrites what it finds, so
 * the two must agree on keys and defaults. Shared tables of names serve both directions for poses,
 * flags and words. While reading, numbers, nesting and the total of clips are held to fixed
 * limits, and a breach is reported through the value at fault.
 */
#include "display/ClipDefinition.h"

#include <array>
#include <nlohmann/json.hpp>

#include "display/DocumentValue.h"
#include "display/Languages.h"
#include "display/LvxFile.h"

namespace quorrel {
namespace {

constexpr int kMaxDepth = 48;
constexpr int kMaxClips = 50'000;
constexpr int kMaxStates = 10'000;
constexpr double kMaxTextSize = 400;

// The position of a word is cast to and from the enum, so the order here must be that of the
// enumerators. The same goes for the alignments below.
constexpr std::array kEasings{"linear", "in", "out", "inout", "expo", "back"};
constexpr std::array kAlignments{"start", "centre", "end"};
// Used by both writePose() and readPose(), so a field added here is written and read alike.
constexpr std::pair<const char*, double Pose::*> kPoseFields[] = {{"x", &Pose::x},
                                                                  {"y", &Pose::y},
                                                                  {"scaleX", &Pose::scaleX},
                                                                  {"scaleY", &Pose::scaleY},
                                                                  {"rotation", &Pose::rotation},
                                                                  {"skewY", &Pose::skewY},
                                                                  {"alpha", &Pose::alpha}};
constexpr std::pair<const char*, bool ClipDefinition::*> kFlags[] = {{"visible", &ClipDefinition::visible},
                                                                     {"playing", &ClipDefinition::playing},
                                                                     {"solid", &ClipDefinition::solid},
                                                                     {"exact", &ClipDefinition::exact}};

Json toJson(const Rect& rect) {
  return Json::array({rect.x, rect.y, rect.w, rect.h});
}

void writePose(Json& json, const Pose& pose) {
  for (const auto& [key, field] : kPoseFields) {
    // Compared with a fresh Pose, because readPose() starts from one and a missing key leaves its
    // value.
    if (pose.*field != Pose{}.*field) json[key] = pose.*field;
  }
}

Json toJson(const Keyframe& key) {
  Json json{{"state", key.state}};
  writePose(json, key.pose);
  // Linear is left out, which relies on a new Keyframe being linear when readKeys() finds no
  // "ease".
  if (key.easing != Easing::Linear) json["ease"] = kEasings[static_cast<int>(key.easing)];
  return json;
}

Json toJson(const TextDefinition& text) {
  const Colour c = text.colour;
  Json json{{"text", text.text},
            {"localised", text.localised},
            {"box", toJson(text.box)},
            {"size", text.size},
            {"colour", Json::array({c.r, c.g, c.b, c.a})},
            {"align", kAlignments[static_cast<int>(text.align)]},
            {"bold", text.bold}};
  if (!text.language.empty()) json["language"] = text.language;
  return json;
}

template <typename Enum, std::size_t Count>
Enum readWord(const DocumentValue& value, const std::array<const char*, Count>& words) {
  const std::string word = value.text();
  const auto found = std::find(words.begin(), words.end(), word);
  if (found == words.end()) value.fail("unknown word '" + word + "'");
  // The index becomes the enum's value: "out" is third in kEasings and gives 2.
  return static_cast<Enum>(found - words.begin());
}

Rect readRect(const DocumentValue& value) {
  const auto n = value.numbers(4);
  return {n[0], n[1], n[2], n[3]};
}

Colour readColour(const DocumentValue& value) {
  const auto n = value.numbers(4);
  // Clamped before the cast, as a value outside 0 to 255 does not fit the byte. 300 gives 255, -5
  // gives 0, and 127.9 is cut to 127.
  const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::clamp(n[i], 0.0, 255.0)); };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Pose readPose(const DocumentValue& value) {
  Pose pose;
  for (const auto& [key, field] : kPoseFields) {
    if (const auto found = value.find(key)) pose.*field = found->number();
  }
  return pose;
}

std::vector<Keyframe> readKeys(const DocumentValue& list) {
  std::vector<Keyframe> keys;
  for (const DocumentValue& value : list.elements()) {
    // The state is required and bounded by kMaxStates, not by the number of states of the clip
    // that the key belongs to.
    Keyframe& key = keys.emplace_back(Keyframe{value["state"].integer(1, kMaxStates), readPose(value)});
    if (const auto ease = value.find("ease")) key.easing = readWord<Easing>(*ease, kEasings);
  }
  // Stable, so that keys with the same state stay in the order of the document.
  std::ranges::stable_sort(keys, {}, &Keyframe::state);
  return keys;
}

TextDefinition readText(const DocumentValue& value) {
  TextDefinition text;
  text.text = value["text"].text();
  text.box = readRect(value["box"]);
  if (const auto found = value.find("localised")) text.localised = found->flag();
  if (const auto found = value.find("size")) text.size = found->number();
  if (const auto found = value.find("colour")) text.colour = readColour(*found);
  if (const auto found = value.find("align")) text.align = readWord<TextDefinition::Align>(*found, kAlignments);
  if (const auto found = value.find("bold")) text.bold = found->flag();
  if (const auto found = value.find("language")) text.language = found->text();
  // An empty language is let through; any other for which languageIndex() gives 0 is refused.
  if (!text.language.empty() && languageIndex(text.language) == 0) value.fail("unknown language");
  // Tested whether or not the document gave a size. The message spells out the value of
  // kMaxTextSize, so the two must be changed together.
  if (text.size < 1 || text.size > kMaxTextSize) value.fail("a text's size must be from 1 to 400");
  return text;
}

void readTimeline(const DocumentValue& value, ClipDefinition& clip) {
  if (const auto found = value.find("states")) clip.states = found->integer(0, kMaxStates);
  // A clip without states still accepts state 1, for its first state and for its labels. With 5
  // states, 5 is accepted and 6 refused. "states" must therefore be read before the others.
  const int last = std::max(clip.states, 1);
  if (const auto found = value.find("state")) clip.firstState = found->integer(1, last);
  if (const auto found = value.find("labels")) {
    for (const auto& [label, state] : found->members()) clip.labels[label] = state.integer(1, last);
  }
  // These two are not held to `last`, so a clip with a single state may have a "from" of 12. Only
  // "to" may be 0.
  if (const auto found = value.find("from")) clip.from = found->integer(1, kMaxStates);
  if (const auto found = value.find("to")) clip.to = found->integer(0, kMaxStates);
  if (const auto found = value.find("keys")) clip.keys = readKeys(*found);
}

ClipDefinition readClip(const DocumentValue& value, int depth, int& count) {
  // The outermost clip has depth 0, so 48 levels may lie beneath it.
  if (depth > kMaxDepth) value.fail("clips are nested too deeply");
  // One counter is passed by reference through the whole recursion, so the limit covers the tree
  // and not each list of children: clip 50,000 is accepted and the next one refused.
  if (++count > kMaxClips) value.fail("too many clips");
  ClipDefinition clip;
  clip.pose = readPose(value);
  readTimeline(value, clip);
  for (const auto& [key, field] : kFlags) {
    if (const auto found = value.find(key)) clip.*field = found->flag();
  }
  if (const auto found = value.find("name")) clip.name = found->text();
  if (const auto found = value.find("tag")) clip.tag = found->text();
  if (const auto found = value.find("area")) clip.area = readRect(*found);
  if (const auto found = value.find("mask")) clip.mask = readRect(*found);
  // A picture needs both its file and its rectangle, while the key itself may be missing.
  if (const auto found = value.find("picture")) clip.picture = {(*found)["file"].text(), readRect((*found)["rect"])};
  if (const auto found = value.find("text")) clip.text = readText(*found);
  if (const auto found = value.find("children")) {
    for (const DocumentValue& child : found->elements()) clip.children.push_back(readClip(child, depth + 1, count));
  }
  return clip;
}

}  // namespace

Json toJson(const ClipDefinition& definition) {
  // Made once and used as the measure of what is a default and need not be written.
  static const ClipDefinition plain;
  Json json = Json::object();
  const auto write = [&](const char* key, auto field) {
    if (definition.*field != plain.*field) json[key] = definition.*field;
  };
  write("name", &ClipDefinition::name);
  write("tag", &ClipDefinition::tag);
  write("states", &ClipDefinition::states);
  write("state", &ClipDefinition::firstState);
  write("labels", &ClipDefinition::labels);
  write("from", &ClipDefinition::from);
  write("to", &ClipDefinition::to);
  for (const auto& [key, field] : kFlags) write(key, field);
  writePose(json, definition.pose);
  // The key comes into being with the first push_back, which turns the null value into an array,
  // so an empty list leaves no key. The children below work the same way.
  for (const Keyframe& key : definition.keys) json["keys"].push_back(toJson(key));
  if (definition.area) json["area"] = toJson(*definition.area);
  if (definition.mask) json["mask"] = toJson(*definition.mask);
  if (const auto& picture = definition.picture)
    json["picture"] = {{"file", picture->file}, {"rect", toJson(picture->rect)}};
  if (definition.text) json["text"] = toJson(*definition.text);
  for (const ClipDefinition& child : definition.children) json["children"].push_back(toJson(child));
  return json;
}

ClipDefinition readClipDefinition(const Json& json, const std::string& pointer) {
  const std::string text = jsonText(json);
  // Going through text lets JSON in memory pass the same reader and checks as a document. Each
  // level of clips takes two of JSON, the object and its "children" array, so 48 levels need about
  // 100 and the limit of 192 leaves the finer check to readClip().
  const auto tree = DocumentTree::parse(text, std::string::npos, kMaxDepth * 4);
  if (!tree) throw LoadError("the clip is not JSON, or too deeply nested", pointer);
  return readClipDefinition(DocumentValue(*tree, pointer));
}

ClipDefinition readClipDefinition(const DocumentValue& value) {
  // Starts at 0 for each definition that is read, so the limit on clips applies to each one
  // separately.
  int count = 0;
  return readClip(value, 0, count);
}

}  // namespace quorrel
