/*
 * Moves the opacity of shapes with a single paint into that paint, working on a parsed copy of the
 * SVG text. Quick searches of the text first turn away documents with nothing to do or with
 * properties that cannot be followed. Then a walk from the root carries the inherited paint down
 * to each shape, where the opacity is folded in. The copy is written out only if a shape changed;
 * otherwise the caller gets the very text it gave.
 */
#include "pack/Opacity.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace quorrel::pack {

namespace {

using Element = pugi::xml_node;

const std::set<std::string_view> kShapes = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
// Where opacity means nothing, or properties are inherited from where the element is used.
const std::set<std::string_view> kSkipped = {"clipPath", "symbol"};
// Anything that makes properties come from elsewhere than the element's ancestors, or a shape draw more than its paint.
constexpr std::string_view kAwkward[] = {"<use", "<style", "style=", "marker"};

// The inherited properties that decide how a shape is painted.
struct Paint {
  // The initial values that SVG gives these properties. The views point into the parsed document,
  // which must outlive them; folding rewrites only opacity attributes, so they stay valid during
  // the walk.
  std::string_view fill = "black", stroke = "none";
  double fillOpacity = 1, strokeOpacity = 1;
};

// The whole text must be a number: '50%' or ' 0.5' gives nothing, while '1.5' is clamped to 1.
std::optional<double> numberIn(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return std::clamp(number, 0.0, 1.0);
}

// Gives the shortest text that reads back as the same number, for which 32 characters are ample.
std::string exact(double number) {
  char buffer[32];
  return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
}

class Folder {
 public:
  // Patterns are gathered before the walk, since a shape may use one that is defined after it.
  explicit Folder(const pugi::xml_document& document) {
    for (const pugi::xpath_node found : document.select_nodes("//pattern[@id]")) {
      patterns_.insert(found.node().attribute("id").value());
    }
  }

  bool changed() const { return changed_; }

  // `paint` is taken by value, so what one element sets reaches its descendants but not its
  // siblings. It must be updated before folding, as the shape's own attributes count too.
  void visit(Element element, Paint paint) {
    if (kSkipped.contains(element.name())) return;
    if (!inherit(element, paint)) return;
    if (kShapes.contains(element.name())) fold(element, paint);
    for (Element child : element.children()) {
      if (child.type() == pugi::node_element) visit(child, paint);
    }
  }

 private:
  // False where a property cannot be read, so that nothing below is changed.
  static bool inherit(Element element, Paint& paint) {
    for (auto [name, value] : {std::pair{"fill", &paint.fill}, std::pair{"stroke", &paint.stroke}}) {
      const pugi::xml_attribute attribute = element.attribute(name);
      if (attribute && std::string_view(attribute.value()) != "inherit") *value = attribute.value();
    }
    for (auto [name, value] :
         {std::pair{"fill-opacity", &paint.fillOpacity}, std::pair{"stroke-opacity", &paint.strokeOpacity}}) {
      const pugi::xml_attribute attribute = element.attribute(name);
      if (!attribute || std::string_view(attribute.value()) == "inherit") continue;
      const auto number = numberIn(attribute.value());
      if (!number) return false;
      *value = *number;
    }
    return true;
  }

  void fold(Element shape, const Paint& paint) {
    const pugi::xml_attribute opacity = shape.attribute("opacity");
    if (!opacity || shape.attribute("filter") || shape.attribute("mask") ||
        shape.find_child([](Element child) { return child.type() == pugi::node_element; })) {
      return;
    }
    const auto alpha = numberIn(opacity.value());
    const bool fills = paint.fill != "none", strokes = paint.stroke != "none";
    // With both paints, the fill would show through the stroke where they overlap; with neither,
    // there is nothing to fold into.
    if (!alpha || fills == strokes) return;
    const std::string_view used = fills ? paint.fill : paint.stroke;
    if (used.starts_with("url(")) {
      // A pattern's tile is drawn on a layer of its own anyway; a gradient takes the opacity into its stops.
      if (!used.starts_with("url(#") || !used.ends_with(")")) return;
      // Cuts out the id: 'url(#a1)' has 8 characters, so 2 are taken from position 5, giving 'a1'.
      if (patterns_.contains(used.substr(5, used.size() - 6))) return;
    }
    const char* name = fills ? "fill-opacity" : "stroke-opacity";
    // The shape's own attribute will override an inherited one, so the inherited value is
    // multiplied in: opacity 0.5 under a fill-opacity of 0.4 gives 0.2.
    const double folded = *alpha * (fills ? paint.fillOpacity : paint.strokeOpacity);
    pugi::xml_attribute own = shape.attribute(name);
    if (!own) own = shape.append_attribute(name);
    own.set_value(exact(folded).c_str());
    // Has to go, or the opacity would be applied twice.
    shape.remove_attribute(opacity);
    changed_ = true;
  }

  std::set<std::string, std::less<>> patterns_;
  bool changed_ = false;
};

}  // namespace

std::string withShapeOpacity(const std::string& svgDocument) {
  // Also finds `fill-opacity=` and the like, so it only spares documents without any opacity the
  // parsing.
  if (svgDocument.find("opacity=") == svgDocument.npos) return svgDocument;
  for (const std::string_view awkward : kAwkward) {
    if (svgDocument.find(awkward) != svgDocument.npos) return svgDocument;
  }
  pugi::xml_document document;
  // Entities are neither decoded here nor encoded on saving, so '&amp;' passes through as it is.
  // The two settings must change together.
  if (!document.load_buffer(svgDocument.data(), svgDocument.size(), pugi::parse_default & ~pugi::parse_escapes)) {
    return svgDocument;
  }
  Folder folder(document);
  folder.visit(document.document_element(), {});
  if (!folder.changed()) return svgDocument;
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_no_escapes);
  return out.str();
}

}  // namespace quorrel::pack
