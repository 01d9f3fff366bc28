/*
 * Holds DocumentTree against parseJson: the same texts must be accepted or refused, and accepted
 * ones must read back alike through DocumentValue. A second test covers DocumentValue's own
 * lookups, its range checks and the place that its errors name.
 */
#include "display/DocumentTree.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "display/DocumentValue.h"
#include "display/LvxFile.h"
#include "platform/Json.h"

namespace quorrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DocumentTree, AcceptsJustWhatTheJsonReaderAccepts) {
  // The texts that contain a zero byte give their length, or the string would end there. A bare
  // "null" cannot stand here, as a null result means refusal below.
  const std::string texts[] = {
      R"({"a": [1, -0, 2.5e3, 1E+2, -1.25e-2, 18446744073709551615, -9223372036854775808, 1e-400],
          "b": {"c": null, "d": true}})",
      R"({"k": 1, "j": 2, "k": 3})",
      " \t\r\n[ ] ",
      "\xEF\xBB\xBF{}",
      "\xEF\xBB{}",
      R"("\"\\\/\b\f\n\r\t\u0041\u00e9\u20AC\ud83d\ude00\u0000")",
      "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"",
      "\"\xC0\xAF\"",
      "\"\xE0\x80\x80\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xC3\"",
      R"("\ud83d")",
      R"("\ude00")",
      R"("\ud83d\u0041")",
      R"("\x")",
      R"("\u12G4")",
      "\"a\nb\"",
      "\"unclosed",
      "",
      "01",
      "1.",
      ".5",
      "-",
      "+1",
      "1e",
      "--1",
      "tru",
      "nulls",
      "[1,]",
      "[1 2]",
      R"({"a" 1})",
      R"({"a": 1,})",
      "{1: 2}",
      "[] []",
      std::string("[1]\0]", 5),
      std::string("[1,\0]", 5),
      "[1e400]",
      "[[[[]]]]",
      "[[[[[]]]]]"};
  for (const std::string& text : texts) {
    // 1000 is the most bytes and 4 the deepest nesting, so the last two texts lie on either side
    // of that limit.
    const Json json = parseJson(text, 1000, 4);
    const auto tree = DocumentTree::parse(text, 1000, 4);
    ASSERT_EQ(tree.has_value(), !json.is_null()) << text;
    if (tree) {
      const Json read = DocumentValue(*tree, "").json();
      EXPECT_EQ(read, json) << text;
      // Json compares 1 and 1.0 as equal, so the dumped text has to tell them apart.
      EXPECT_EQ(read.dump(), json.dump()) << text;  // in the same kinds of number
    }
  }
  // Six bytes against a limit of five.
  EXPECT_FALSE(DocumentTree::parse("[1, 2]", 5, 4));
  // Whole numbers that no 64 bits hold, which the JSON reader reads as nearly that, are refused.
  for (const char* beyond : {"[18446744073709551616]", "[-9223372036854775809]", "[123456789012345678901234]"}) {
    EXPECT_FALSE(parseJson(beyond, 1000, 4).is_null()) << beyond;
    EXPECT_FALSE(DocumentTree::parse(beyond, 1000, 4)) << beyond;
  }
}

TEST(DocumentValue, ReadsMapsAsTheJsonReaderDoes) {
  const std::string text = R"({"b": {"y": 1, "x": 2, "y": 3}, "a": 4, "b": {"z": [1.50, 2]}, "c": {"k": 5, "k": 6}})";
  const auto tree = DocumentTree::parse(text, 1000, 8);
  ASSERT_TRUE(tree);
  const DocumentValue root(*tree, "/r");
  // In order of their keys, and of a key that stands twice the last.
  std::vector<std::string> keys;
  for (const auto& [key, value] : root.members()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(root["b"]["z"].numbers(2), (std::vector<double>{1.5, 2}));
  // The later "b" replaces the earlier one whole; their members are not merged.
  EXPECT_FALSE(root["b"].find("y"));
  EXPECT_EQ(root["c"]["k"].integer(0, 9), 6);
  EXPECT_THAT([&] { root["b"]["z"].elements()[0].integer(0, 9); },
              ThrowsMessage<LoadError>(HasSubstr("from 0 to 9, not 1.5")));
  // ThrowsMessage sees just the message, so the pointer needs a catch. It starts with the "/r"
  // given to the root.
  try {
    root["c"]["k"].integer(7, 9);
    ADD_FAILURE();
  } catch (const LoadError& error) {
    EXPECT_EQ(error.pointer, "/r/c/k");
  }
}

}  // namespace
}  // namespace quorrel
