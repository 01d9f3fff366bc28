/*
 * Packs entries in memory and checks that unzip gives the same ones back, then spoils copies of a
 * good zip at chosen offsets and checks which LoadError comes out. The shared entries cover a long
 * text, an empty file, a folder and a few raw bytes.
 */
#include "display/ZipReader.h"

#include <gmock/gmock.h>

#include "support/LvxParts.h"

namespace quorrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Stops after the first whole line that reaches size, so the result may be a few bytes longer than
// asked.
std::string text(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; bytes.size() < size; ++i) bytes += "line " + std::to_string(i * i % 977) + "\n";
  return bytes;
}

const std::map<std::string, std::string> kEntries = {
    {"document.json", text(100'000)}, {"empty", ""}, {"pictures/", ""}, {"sounds/a.ogg", "\x01\x02\x03"}};

// Little-endian, as the zip's fields are.
void put(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

TEST(ZipReader, UnpacksStoredAndDeflatedEntries) {
  EXPECT_EQ(unzip(zipOf(kEntries), 200'000), kEntries);
  EXPECT_TRUE(unzip("", 0).empty());
}

TEST(ZipReader, RefusesAZipThatLiesAboutItself) {
  const std::string good = zipOf(kEntries);
  // The directory signature is sought from the front, so the offsets added to it below fall in the
  // header of the first entry listed.
  const std::size_t end = good.rfind("PK\x05\x06"), directory = good.find("PK\x01\x02");
  const std::size_t document = good.find("document.json") + 13;  // the first is the local header's
  const auto changed = [&](std::size_t at, std::uint32_t value, int size) {
    std::string bytes = good;
    put(bytes, at, value, size);
    return bytes;
  };
  std::string flipped = good;
  // One bit changes, 40 bytes past the name and so within the packed data, while all headers stay
  // as they were.
  flipped[document + 40] ^= 0x10;

  const std::pair<std::string, const char*> cases[] = {
      {good.substr(1), "not a zip"},
      {"PK\x05\x06" + std::string(18, '\0') + "x", "not a zip"},
      {changed(end + 10, 5, 2), "not a zip"},               // more entries than the directory holds
      {changed(end + 16, 0xfffffff0, 4), "not a zip"},      // a directory beyond the end
      {changed(directory + 42, 0xfffffff0, 4), "damaged"},  // data beyond the end
      {changed(directory + 10, 12, 2), "damaged"},          // an unknown method of packing
      {changed(directory + 8, 1, 2), "damaged"},            // encrypted
      {changed(directory + 24, 99, 4), "damaged"},          // unpacks to less than it says
      {flipped, "damaged"},
      {good, "too much"}};
  for (const auto& bad : cases) {
    // The good zip is refused for its size alone: its text has at least 100'000 bytes and the
    // sound adds 3.
    const std::size_t most = bad.second == std::string("too much") ? 100'000 : 200'000;
    EXPECT_THAT([&] { unzip(bad.first, most); }, ThrowsMessage<LoadError>(HasSubstr(bad.second))) << bad.second;
  }
}

TEST(ZipReader, NamesTheFirstOfSeveralDamagedEntries) {
  std::map<std::string, std::string> entries;
  std::uint32_t noise = 1;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
    std::string& bytes = entries[name];
    // The noise runs on from entry to entry, so their bytes differ. It hardly packs, which lets
    // the search below find 16 of them unchanged in the zip.
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((noise = noise * 1664525 + 1013904223) >> 24);
  }
  std::string bytes = zipOf(entries);
  ASSERT_EQ(unzip(bytes, 10'000'000), entries);
  // Spoiled in the order g, b, yet the message must name b, the earlier entry.
  for (const char* name : {"g", "b"}) {
    const std::size_t at = bytes.find(entries[name].substr(1000, 16));
    ASSERT_NE(at, std::string::npos);
    bytes[at] ^= 1;
  }
  EXPECT_THAT([&] { unzip(bytes, 10'000'000); }, ThrowsMessage<LoadError>(HasSubstr("'b' is damaged")));
}

}  // namespace
}  // namespace quorrel
