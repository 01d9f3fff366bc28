// Reads XML that came from a server: no DTD, no custom entities, and limits of size and depth.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrel {

struct XmlElement {
  std::string name;
  std::string text;  // without the white space around it
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<XmlElement> children;

  // The first child of that name, or an empty element, so that what is missing reads as the empty text.
  const XmlElement& child(std::string_view childName) const;
  std::string attribute(std::string_view attributeName) const;
};

// The root element, or nothing if the text is malformed, has a DTD or is over a limit.
std::optional<XmlElement> parseXml(std::string_view text);

}  // namespace quorrel
