/*
 * Feeds LvxFile::load with archives made in memory and with a sample level, and checks that bad
 * ones are refused with a telling message and good ones read back whole. It also covers keeping
 * loaded files by their bytes, and the way of a clip definition from JSON and back.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "display/Picture.h"
#include "display/ZipReader.h"
#include "support/LvxParts.h"

namespace quorrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The least that a document needs to load.
const std::string kPlain = R"({"format": 1})";

// Packs a file whose one class "C" is the given clip, so a case needs to spell out just the faulty
// part.
std::string withClip(const std::string& clip) {
  return zipOf({{"document.json", R"({"format": 1, "classes": {"C": )" + clip + "}}"}});
}

TEST(LvxFile, RefusesBadFilesWithAReason) {
  const std::string good = zipOf({{"document.json", kPlain}, {"sounds/a.ogg", "xyzzy"}});
  ASSERT_EQ(*LvxFile::load(good)->sound("a"), "xyzzy");
  std::string flipped = good, nested = "{}";
  // The first match is the name before the entry's data. The name has 12 bytes, so 14 on lies
  // inside the data, where one changed bit must be noticed.
  flipped[flipped.find("sounds/a.ogg") + 14] ^= 1;
  for (int i = 0; i < 55; ++i) nested = R"({"children": [)" + nested + "]}";

  // Each file comes with a part of the message expected. Cutting 30 bytes off takes away the
  // archive's end record, which has at least 22. The entry of kMaxBytes goes over the limit
  // together with the document.
  const std::pair<std::string, const char*> cases[] = {
      {"", "no document"},
      {good.substr(0, good.size() - 30), "cut short"},
      {flipped, "damaged"},
      {zipOf({{"document.json", kPlain}, {"sounds/../../a.ogg", ""}}), "outside"},
      {zipOf({{"document.json", kPlain}, {"sounds/a.ogg", std::string(LvxFile::kMaxBytes, 0)}}), "too much"},
      {zipOf({{"document.json", kPlain}, {"pictures/a.webp", webpOf({Picture::kMaxSide + 1, 1})}}), "pixels"},
      {zipOf({{"document.json", std::string(9999, '[') + std::string(9999, ']')}}), "nested"},
      {zipOf({{"document.json", R"({"format": 2})"}}), "format"},
      {zipOf({{"document.json", "null"}}), "not JSON"},
      {withClip(nested), "nested"},
      {withClip(R"({"x": 1e30})"), "million"},
      {withClip(R"({"states": 2, "labels": {"a": 3}})"), "from 1 to 2"},
      {withClip(R"({"picture": {"file": "gone", "rect": [0, 0, 1, 1]}})"), "'gone'"},
      {withClip(R"({"text": {"text": "gone", "box": [0, 0, 1, 1]}})"), "'gone'"}};
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { LvxFile::load(bad.first); }, ThrowsMessage<LoadError>(HasSubstr(bad.second)));
  }
}

TEST(LvxFile, RefusesTheSampleLevelWithOneByteOfAStoredPictureChanged) {
  std::ifstream in(QUORREL_CONTENT_DIR "/../fixtures/Game25.lvx", std::ios::binary);
  const std::string good{std::istreambuf_iterator<char>(in), {}};
  const auto entries = zipEntries(good, LvxFile::kMaxBytes);
  // A stored entry is not inflated, so no decompressor could stumble over a changed byte.
  const auto picture = std::ranges::find_if(
      entries, [](const auto& entry) { return entry.first.starts_with("pictures/") && !entry.second.deflated; });
  ASSERT_NE(picture, entries.end());
  ASSERT_NE(LvxFile::load(good)->picture(picture->first), nullptr);
  std::string flipped = good;
  // "packed" points into "good", so the difference is an offset that holds for the copy too. The
  // flipped bit lies in the middle of the picture.
  flipped[static_cast<std::size_t>(picture->second.packed.data() - good.data()) + picture->second.size / 2] ^= 0x04;
  EXPECT_THAT([&] { LvxFile::load(flipped); },
              ThrowsMessage<LoadError>(HasSubstr("the entry '" + picture->first + "' is damaged")));
}

// Once they are kept, the same bytes give the same file back, and other bytes of the same length another one.
TEST(LvxFile, KeepsWhatItLoadedByTheBytes) {
  const std::string first = zipOf({{"document.json", kPlain}, {"sounds/a.ogg", "xyzzy"}});
  const std::string second = zipOf({{"document.json", kPlain}, {"sounds/a.ogg", "plugh"}});
  // With equal lengths, just the content can tell the two apart.
  ASSERT_EQ(first.size(), second.size());
  // Has to come before keepLoaded, while each load still makes a file of its own.
  EXPECT_NE(LvxFile::load(first), LvxFile::load(first));
  LvxFile::keepLoaded();
  const LvxFilePtr kept = LvxFile::load(first);
  EXPECT_EQ(LvxFile::load(first), kept);
  EXPECT_EQ(*LvxFile::load(second)->sound("a"), "plugh");
  EXPECT_EQ(LvxFile::load(second), LvxFile::load(second));
  EXPECT_EQ(*LvxFile::load(first)->sound("a"), "xyzzy");
}

// Fields left out, such as "y", must not turn up in the output, and none given may get lost. A new
// field is covered here once it is added to this text with a value other than its default.
TEST(ClipDefinition, SurvivesItsJsonForm) {
  const Json json = Json::parse(R"({"name": "a", "tag": "t", "x": 1, "skewY": 5, "visible": false, "playing": true,
      "states": 9, "state": 2, "labels": {"l": 3}, "area": [1, 2, 3, 4], "mask": [4, 3, 2, 1], "children": [
        {"from": 2, "to": 4, "exact": true, "keys": [{"state": 2, "alpha": 0.5, "ease": "back"}],
         "picture": {"file": "p", "rect": [0, 0, 8, 8]},
         "text": {"text": "x", "localised": false, "box": [0, 0, 9, 9], "size": 20, "colour": [1, 2, 3, 4],
                  "align": "end", "bold": true}}]})");
  EXPECT_EQ(toJson(readClipDefinition(json, "")), json);
}

}  // namespace
}  // namespace quorrel
