/*
 * Gives broken and hostile text to the parts that take text from outside: the XML and JSON
 * readers, the link opener and the settings file. The readers answer bad input with an empty
 * result or null, and the opener with false, without passing the link on. The settings file throws
 * instead, with a message that names the mistake. Most refused texts differ from an acceptable one
 * in a single point.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/Json.h"
#include "platform/Xml.h"
#include "platform/desktop/Folder.h"
#include "support/TestDevice.h"

namespace quorrel {
namespace {

std::string repeated(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST(Xml, ReadsElementsAndTakesWhatIsMissingAsEmpty) {
  const auto root = parseXml("<?xml version='1.0'?><list><L30> 3 </L30><app id='1.5 &amp; up'/></list>");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->child("L30").text, "3");
  EXPECT_EQ(root->child("app").attribute("id"), "1.5 & up");
  // A missing child answers as an empty element, so a chain of lookups needs no check at each
  // step.
  EXPECT_EQ(root->child("none").child("deeper").attribute("id"), "");
}

TEST(Xml, RefusesWhatIsMalformedOrDangerous) {
  // The 50,000 nested elements are well formed but could exhaust the stack of a recursive reader,
  // and the last text is refused for its 2 MiB.
  for (const std::string& text :
       {std::string(), std::string("<a><b></a>"),
        std::string("<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///x'>]><a>&x;</a>"),
        repeated("<a>", 50'000) + repeated("</a>", 50'000), "<a>" + std::string(2 << 20, 'x') + "</a>"}) {
    EXPECT_FALSE(parseXml(text)) << text.substr(0, 40);
  }
}

TEST(Json, LimitsSizeAndDepthButNotBracketsInTexts) {
  // The object and the array in it make the two levels allowed. The escaped quote does not end the
  // text, so the brackets after it do not count.
  EXPECT_TRUE(parseJson(R"({"a": "\"[[[[", "b": [1]})", 100, 2).is_object());
  // Here the backslash is itself escaped, so the next quote does end the text and the brackets
  // after it make three levels.
  EXPECT_TRUE(parseJson(R"(["\\", [[1]]])", 100, 2).is_null());
  EXPECT_TRUE(parseJson(repeated("[", 200'000) + repeated("]", 200'000)).is_null());
  // The text has six characters and the limit is five.
  EXPECT_TRUE(parseJson("[1, 2]", 5).is_null());
  EXPECT_TRUE(parseJson(R"({"cut": )").is_null());
  // The number is too large for a double.
  EXPECT_TRUE(parseJson("[1e999]").is_null());
  // This byte is not valid UTF-8, which the JSON library by default answers with an exception when
  // it writes.
  EXPECT_NO_THROW(jsonText("\xff"));
}

TEST(Links, OnlyThreeKindsAndTheGamesOwnFilesAreOpened) {
  TestDevice device;
  const std::string content = device.platform.content->linkTo("");
  const std::vector<std::string> allowed = {
      "https://example.com/watch?v=1&t=2", "market://details?id=a.b",
      "mailto:support@example.com?subject=" + urlEncoded("Hjælp & tak") + "&body=a", content + "shell.lvx"};
  for (const std::string& url : allowed) EXPECT_TRUE(device.platform.links->open(url)) << url;
  // Many of these are near misses of the allowed links: a space or line break, a user name before
  // the real host, another recipient, an extra mail field, or a path that leaves the content
  // folder and comes back.
  for (const std::string& url : std::initializer_list<std::string>{
           "", "http://example.com", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://",
           "https://example.com/a b", "https://example.com/\n", "https://example.com@elsewhere.example",
           "mailto:other@example.com", "mailto:support@example.com?subject=a&attach=/etc/passwd", content,
           content + "../content/shell.lvx", content + "missing.html", "file://" + content + "shell.lvx"}) {
    EXPECT_FALSE(device.platform.links->open(url)) << url;
  }
  // Comparing the whole list shows that no refused link was passed on and that the allowed ones
  // arrived unchanged and in order.
  EXPECT_EQ(device.recording.links, allowed);
}

TEST(Settings, AFileChangesOnlyWhatItNamesAndMistakesAreExplained) {
  const ScratchFolder scratch;
  const auto load = [&](const char* text) {
    Folder(scratch.path()).write("s.json", text);
    return Settings::fromFile(scratch / "s.json");
  };
  const Settings settings = load(R"({"server_path": "https://example.com/levels", "https_stall_ms": 5})");
  EXPECT_EQ(settings.address("server_path", "Game25.lvx"), "https://example.com/levels/Game25.lvx");
  // An address that is not set stays empty, instead of becoming the bare file name.
  EXPECT_EQ(settings.address("promotion_server", "a.xml"), "");
  EXPECT_EQ(settings.number("https_stall_ms"), 5);

  // An unknown key is an error that quotes the key, so a misspelt setting cannot pass unnoticed.
  EXPECT_THAT([&] { load(R"({"sever_path": ""})"); },
              testing::ThrowsMessage<SettingsError>(testing::HasSubstr("sever_path")));
  EXPECT_THROW(load("{"), SettingsError);
  EXPECT_THROW(Settings::fromFile(scratch / "missing.json"), SettingsError);
  EXPECT_THROW(Settings::fromFile(scratch.path()), SettingsError);
}

}  // namespace
}  // namespace quorrel
