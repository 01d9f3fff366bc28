#include "display/DocumentTree.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace quorrel {
namespace {

// The tree as a JSON value, to set beside what the JSON reader makes of the same text.
Json toJson(const DocumentTree& tree, const DocumentTree::Node& node) {
  using Kind = DocumentTree::Kind;
  const DocumentTree::Link* links = tree.links(node);
  switch (node.kind) {
    case Kind::Null: return nullptr;
    case Kind::Flag: return node.flag;
    case Kind::Number: return node.number;
    case Kind::Text: return std::string(node.text);
    case Kind::List: {
      Json list = Json::array();
      for (std::uint32_t i = 0; i < node.count; ++i) list.push_back(toJson(tree, tree.node(links[i].node)));
      return list;
    }
    case Kind::Map: {
      Json map = Json::object();
      for (std::uint32_t i = 0; i < node.count; ++i) {
        EXPECT_TRUE(i == 0 || links[i - 1].key < links[i].key);
        map[std::string(links[i].key)] = toJson(tree, tree.node(links[i].node));
      }
      return map;
    }
  }
  return nullptr;
}

// Numbers are compared by value, as the document reads them.
Json asNumbers(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (!json.is_structured()) return json;
  Json copy = json;
  for (auto& element : copy) element = asNumbers(element);
  return copy;
}

TEST(DocumentTree, AcceptsJustWhatTheJsonReaderAccepts) {
  const std::string texts[] = {
      R"({"a": [1, -0, 2.5e3, 1E+2, -1.25e-2, 123456789012345678901234, 1e-400], "b": {"c": null, "d": true}})",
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
    const Json json = parseJson(text, 1000, 4);
    const auto tree = DocumentTree::parse(text, 1000, 4);
    ASSERT_EQ(tree.has_value(), !json.is_null()) << text;
    if (tree) {
      EXPECT_EQ(toJson(*tree, tree->root()), asNumbers(json)) << text;
    }
  }
  EXPECT_FALSE(DocumentTree::parse("[1, 2]", 5, 4));
}

TEST(DocumentTree, KeepsTheTextOfEachValue) {
  const std::string text = R"({"a": [1.50, {"b": "x\ty"}], "c": -0})";
  const auto tree = DocumentTree::parse(text, 1000, 8);
  ASSERT_TRUE(tree);
  const auto member = [&](const DocumentTree::Node& node, std::uint32_t i) -> const DocumentTree::Node& {
    return tree->node(tree->links(node)[i].node);
  };
  const DocumentTree::Node& list = member(tree->root(), 0);
  EXPECT_EQ(tree->root().raw, text);
  EXPECT_EQ(list.raw, R"([1.50, {"b": "x\ty"}])");
  EXPECT_EQ(member(list, 0).raw, "1.50");
  EXPECT_EQ(member(member(list, 1), 0).text, "x\ty");
  EXPECT_FALSE(std::signbit(member(tree->root(), 1).number));
}

}  // namespace
}  // namespace quorrel
