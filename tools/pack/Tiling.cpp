#include "pack/Tiling.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "pack/Sources.h"
#include "pack/SvgGeometry.h"
#include "pack/Value.h"

namespace quorrel::pack {

namespace {

using Element = pugi::xml_node;

// The renderer cuts a tile's size down to whole pixels, after reading the document's numbers at single precision; so a
// tile is made a little more than whole pixels, lest it lose one. The surplus shifts the tile by that share of its
// distance from the picture's corner, so each tile starts as near to that corner as it can.
constexpr double kOverWhole = 1e-6;
constexpr double kFlat = 1e-9;

// Where nothing is drawn as it stands.
const std::set<std::string_view> kUnpainted = {"defs", "pattern", "clipPath", "mask", "marker", "symbol", "filter"};

std::string exact(double number) {
  char buffer[32];
  return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
}

std::string matrixText(const Transform& t) {
  return "matrix(" + exact(t.a) + " " + exact(t.b) + " " + exact(t.c) + " " + exact(t.d) + " " + exact(t.tx) + " " +
         exact(t.ty) + ")";
}

struct Pattern {
  std::string id;
  Point origin, size;
  Transform transform;
};

// A pattern that can be laid on the grid: in user units, and neither borrowing from another nor fitting a view box.
std::optional<Pattern> patternOf(Element element) {
  if (std::string_view(element.attribute("patternUnits").value()) != "userSpaceOnUse") return std::nullopt;
  if (std::string_view(element.attribute("patternContentUnits").value()) == "objectBoundingBox") return std::nullopt;
  if (element.attribute("viewBox") || element.attribute("href") || element.attribute("xlink:href")) return std::nullopt;
  const Pattern pattern{element.attribute("id").value(),
                        {element.attribute("x").as_double(), element.attribute("y").as_double()},
                        {element.attribute("width").as_double(), element.attribute("height").as_double()},
                        parseTransform(element.attribute("patternTransform").value())};
  if (!(pattern.size.x > 0 && pattern.size.y > 0)) return std::nullopt;
  return pattern;
}

bool isUpright(const Transform& m) {
  const double scale = std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d);
  return std::abs(m.b) <= kFlat * scale && std::abs(m.c) <= kFlat * scale;
}

// The pattern's own transform, changed so that with `toDevice` its upright tile is whole pixels wide and high and
// starts on a pixel's corner. It is stretched about the picture's centre, so that it strays least there.
Transform onGrid(const Pattern& pattern, const Transform& toDevice, Point centre) {
  const Transform m = toDevice * pattern.transform;
  const Point pixels{std::max(1.0, std::round(pattern.size.x * std::abs(m.a))),
                     std::max(1.0, std::round(pattern.size.y * std::abs(m.d)))};
  const Point anchor = m.inverted().apply(centre);
  const Transform onPixels = pattern.transform * translation(anchor) *
                             scaling(pixels.x * (1 + kOverWhole) / (pattern.size.x * std::abs(m.a)),
                                     pixels.y * (1 + kOverWhole) / (pattern.size.y * std::abs(m.d))) *
                             translation(Point{} - anchor);
  const Point corner = (toDevice * onPixels).apply(pattern.origin);
  const auto nearCorner = [](double at, double period) {
    return std::round(at) - period * std::round(std::round(at) / period) - at;
  };
  const Transform shift = translation({nearCorner(corner.x, pixels.x), nearCorner(corner.y, pixels.y)});
  return toDevice.inverted() * shift * toDevice * onPixels;
}

Point sizeOf(Element svg) {
  return {svg.attribute("width").as_double(), svg.attribute("height").as_double()};
}

// The transform from the document's units to its pixels, as its view box sets it: scaled evenly and centred.
std::optional<Transform> documentTransform(Element svg) {
  const std::vector<double> box = numbersIn(svg.attribute("viewBox").value());
  const double width = svg.attribute("width").as_double(), height = svg.attribute("height").as_double();
  if (box.size() != 4 || !(box[2] > 0 && box[3] > 0 && width > 0 && height > 0)) return std::nullopt;
  const double scale = std::min(width / box[2], height / box[3]);
  return translation({(width - box[2] * scale) / 2 - box[0] * scale, (height - box[3] * scale) / 2 - box[1] * scale}) *
         scaling(scale, scale);
}

class Tiler {
 public:
  Tiler(pugi::xml_document& document, Element defs, Point centre) : defs_(defs), centre_(centre) {
    for (const pugi::xpath_node found : document.select_nodes("//pattern[@id]")) {
      if (const auto pattern = patternOf(found.node())) patterns_.emplace(pattern->id, *pattern);
    }
  }

  bool any() const { return !patterns_.empty(); }
  bool changed() const { return !copies_.empty(); }

  void visit(Element element, const Transform& outer) {
    if (kUnpainted.contains(element.name())) return;
    const Transform inner = outer * parseTransform(element.attribute("transform").value());
    for (const char* paint : {"fill", "stroke"}) {
      if (pugi::xml_attribute attribute = element.attribute(paint)) retile(attribute, inner);
    }
    for (Element child : element.children()) {
      if (child.type() == pugi::node_element) visit(child, inner);
    }
  }

 private:
  void retile(pugi::xml_attribute paint, const Transform& toDevice) {
    const std::string_view value = paint.value();
    if (!value.starts_with("url(#") || !value.ends_with(")")) return;
    const auto found = patterns_.find(value.substr(5, value.size() - 6));
    if (found == patterns_.end() || magnification(toDevice) == 0) return;
    const Transform m = toDevice * found->second.transform;
    const Pattern* pattern = &found->second;
    if (!isUpright(m)) {
      if (!isUpright(m * rotation(-90))) return;
      pattern = &turned(*pattern);
    }
    const std::string matrix = matrixText(onGrid(*pattern, toDevice, centre_));
    auto [copy, isNew] =
        copies_.try_emplace(pattern->id + " " + matrix, pattern->id + "-" + std::to_string(copies_.size() + 1));
    if (isNew) {
      Element element = defs_.append_child("pattern");
      element.append_attribute("id") = copy->second.c_str();
      element.append_attribute("xlink:href") = ("#" + pattern->id).c_str();
      element.append_attribute("patternTransform") = matrix.c_str();
    }
    paint.set_value(("url(#" + copy->second + ")").c_str());
  }

  // The same pattern with its tile turned by a quarter, and its transform turned back.
  const Pattern& turned(const Pattern& pattern) {
    const auto [entry, isNew] = turned_.try_emplace(pattern.id);
    if (!isNew) return entry->second;
    const Element original = defs_.root().find_node([&](Element each) {
      return std::string_view(each.name()) == "pattern" && pattern.id == each.attribute("id").value();
    });
    Pattern& turn = entry->second = {pattern.id + "-turned",
                                     {-(pattern.origin.y + pattern.size.y), pattern.origin.x},
                                     {pattern.size.y, pattern.size.x},
                                     pattern.transform * rotation(-90)};
    Element element = defs_.append_child("pattern");
    element.append_attribute("id") = turn.id.c_str();
    element.append_attribute("patternUnits") = "userSpaceOnUse";
    element.append_attribute("x") = exact(turn.origin.x).c_str();
    element.append_attribute("y") = exact(turn.origin.y).c_str();
    element.append_attribute("width") = exact(turn.size.x).c_str();
    element.append_attribute("height") = exact(turn.size.y).c_str();
    Element contents = element.append_child("g");
    // A tile's contents are drawn from its corner.
    contents.append_attribute("transform") = ("translate(" + exact(pattern.size.y) + " 0) rotate(90)").c_str();
    for (Element child : original.children()) contents.append_copy(child);
    return turn;
  }

  Element defs_;
  Point centre_;
  std::map<std::string, Pattern, std::less<>> patterns_, turned_;
  std::map<std::string, std::string> copies_;  // by the pattern's id and the copy's transform
};

}  // namespace

std::string withTiledPatterns(const std::string& svgDocument) {
  if (svgDocument.find("<pattern") == svgDocument.npos) return svgDocument;
  pugi::xml_document document;
  if (!document.load_buffer(svgDocument.data(), svgDocument.size(), pugi::parse_default & ~pugi::parse_escapes)) {
    return svgDocument;
  }
  Element svg = document.document_element();
  const auto toPixels = documentTransform(svg);
  if (!toPixels) return svgDocument;
  Element defs = svg.child("defs") ? svg.child("defs") : svg.prepend_child("defs");
  try {
    Tiler tiler(document, defs, {sizeOf(svg).x / 2, sizeOf(svg).y / 2});
    if (!tiler.any()) return svgDocument;
    tiler.visit(svg, *toPixels);
    if (!tiler.changed()) return svgDocument;
  } catch (const Mistake&) {
    return svgDocument;
  }
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_no_escapes);
  return out.str();
}

}  // namespace quorrel::pack
