/*
 * Parses a text with pugixml and copies the tree into plain XmlElement values, so nothing the
 * caller holds points into the parser's document. The size is checked before parsing, the doctype
 * after it and the depth during the copy; failing one of these gives nothing at all, not a partial
 * tree.
 */
#include "platform/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace quorrel {
namespace {

constexpr std::size_t kMaxBytes = 1 << 20;
constexpr int kMaxDepth = 32;

bool copyElement(pugi::xml_node node, XmlElement& element, int depth) {
  // The root counts as depth 1, so 32 nested levels pass and a 33rd refuses the whole text.
  if (depth > kMaxDepth) return false;
  element.name = node.name();
  element.text = node.text().get();
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // When a name is repeated, emplace keeps the first value.
    element.attributes.emplace(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (!copyElement(child, element.children.emplace_back(), depth + 1)) return false;
  }
  return true;
}

}  // namespace

const XmlElement& XmlElement::child(std::string_view childName) const {
  // Static, so that the returned reference stays valid and calls can be chained through missing
  // elements.
  static const XmlElement kMissing;
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? kMissing : *found;
}

std::string XmlElement::attribute(std::string_view attributeName) const {
  const auto found = attributes.find(attributeName);
  return found == attributes.end() ? "" : found->second;
}

std::optional<XmlElement> parseXml(std::string_view text) {
  if (text.size() > kMaxBytes) return std::nullopt;
  pugi::xml_document document;
  // pugixml drops doctype nodes by default; parse_doctype keeps them in the tree, where the search
  // below can find them.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_doctype | pugi::parse_trim_pcdata;
  if (!document.load_buffer(text.data(), text.size(), kOptions)) return std::nullopt;
  if (document.find_child([](pugi::xml_node node) { return node.type() == pugi::node_doctype; })) return std::nullopt;
  XmlElement root;
  if (!copyElement(document.document_element(), root, 1)) return std::nullopt;
  return root;
}

}  // namespace quorrel
