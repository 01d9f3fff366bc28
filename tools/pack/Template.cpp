/*
 * Turns a parsed SVG template into a tree of nodes. Each drawing gets an Expansion of its own,
 * which walks the elements, evaluates their attributes in the scope and either steers the walk,
 * records a definition or appends a node. Parts are drawn by the kit and then placed, marked and
 * filled here. The box, the pen and the ids are state of that one drawing: a later box replaces an
 * earlier one, draw() restores the pen, and the ids are resolved once the tree is complete.
 */
#include "pack/Template.h"

#include <algorithm>

#include "pack/Expression.h"
#include "pack/Flatten.h"
#include "pack/Functions.h"
#include "pack/Kit.h"
#include "pack/LocalIds.h"
#include "pack/SvgGeometry.h"
#include "runtime/document/Clues.h"

namespace quorrel::pack {

namespace {

using Element = pugi::xml_node;
using Names = std::set<std::string_view>;

// Elements that are recorded under their id and leave no node where they stand.
const Names kDefinitions = {"linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter"};
// Attributes of a part that say how it is placed and are not handed to it as arguments.
const Names kPlacingKeys = {"src", "x", "y", "scale", "rotate", "flip", "fit", "opacity", "alpha", "transform"};

Value evaluate(pugi::xml_attribute attribute, const Scope& scope) {
  const std::string_view text = attribute.value();
  return text.find('{') == text.npos ? Value::plain(text) : interpolate(text, scope);
}

Values attributesOf(Element element, const Scope& scope) {
  Values values;
  for (const auto attribute : element.attributes()) values[attribute.name()] = evaluate(attribute, scope);
  return values;
}

// Takes the value out as well as returning it. What is left in the values is later written as
// markup or style, so anything handled in another way has to be extracted first.
std::optional<Value> extract(Values& values, const std::string& name) {
  auto entry = values.extract(name);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

Value require(Values& values, const std::string& name) {
  if (auto value = extract(values, name)) return *value;
  throw Mistake("the attribute '" + name + "' is missing");
}

// Returns whether there was any.
bool extractBehaviour(Values& values, Behaviour& behaviour) {
  constexpr std::string_view kPrefix = "data-";
  // The predicate records each entry and removes it in one go. It takes all names that start with
  // `data-`, so marksClue() and marksSymbols() must have taken theirs before.
  return 0 < std::erase_if(values, [&](const auto& entry) {
           if (entry.first.starts_with(kPrefix)) behaviour.set(entry.first.substr(kPrefix.size()), entry.second);
           return entry.first.starts_with(kPrefix);
         });
}

// `data-clue`, which no clip keeps: the group stands for the clue that its part is placed as.
bool marksClue(Values& values) {
  const std::optional<Value> mark = extract(values, "data-clue");
  // An empty attribute counts as set; any other value is judged by its truth.
  return mark && (mark->text().empty() || mark->truth());
}

// `data-symbols`: the part or group draws the symbols of the clue that the part around it is placed as, in its box.
// `data-symbol`: it draws one of them, in its box, which is measured to tell whether a view shows the clue large enough
// to read. Nothing, or the tag of the box that marks it.
std::string_view marksSymbols(Values& values) {
  const auto marked = [&](const char* name) {
    const std::optional<Value> mark = extract(values, name);
    return mark && (mark->text().empty() || mark->truth());
  };
  // Both are looked up even if one would do, so that neither stays behind in the values. If both
  // are set, the single symbol wins.
  const bool all = marked("data-symbols"), one = marked("data-symbol");
  return one ? kSymbolTag : all ? kSymbolsTag : std::string_view();
}

std::string attributeText(const Values& values) {
  std::string text;
  for (const auto& [name, value] : values) {
    // An expression that yields nothing thus drops its attribute.
    if (const std::string content = value.text(); !content.empty())
      text += " " + name + "=\"" + escaped(content) + "\"";
  }
  return text;
}

Point positionIn(const Values& values) {
  return {numberOr(values, "x", 0), numberOr(values, "y", 0)};
}

// The centre is the origin: 200 x 30 gives a corner at -100,-15. The sizes passed in are used
// where `w` or `h` is missing.
Rect centredBox(const Values& values, double w, double h) {
  w = numberOr(values, "w", w);
  h = numberOr(values, "h", h);
  return {-w / 2, -h / 2, w, h};
}

// One drawing of a template.
class Expansion {
 public:
  Expansion(const Template& source, Kit& kit, int placing) : source_(source), kit_(kit), placing_(placing) {}

  Node run(Element svg, Scope& scope) {
    Node root{.place = source_.placeOf(svg), .placing = placing_};
    // Children come first and share this scope, so the attributes of the root can use what its
    // `params` and `let` define, and the box is known by the time it is stored.
    expandChildren(svg, scope, root);
    locating(root.place, [&] {
      Values values = attributesOf(svg, scope);
      extractBehaviour(values, root.behaviour);
    });
    root.box = box_;
    ids_.resolve(root);
    return root;
  }

 private:
  // What shapes inherit, as far as it bears on their extent.
  struct Pen {
    double strokeWidth = 1, fontSize = 16;
  };

  void expandChildren(Element parent, Scope& scope, Node& into) {
    bool chosen = false;
    for (const Element child : parent.children()) {
      if (child.type() != pugi::node_element) continue;
      // Nested elements do this too. A Mistake becomes a PackError at the innermost element, and
      // the outer ones let that pass unchanged.
      locating(source_.placeOf(child), [&] {
        const std::string_view tag = child.name();
        if (tag == "if") {
          chosen = evaluate(child.attribute("test"), scope).truth();
          if (chosen) expandChildren(child, scope, into);
        } else if (tag == "else") {
          // Depends on the nearest `if` before it among its siblings, even with other elements
          // between. The branches share the scope of their surroundings, so a `let` inside one
          // still holds after it.
          if (!chosen) expandChildren(child, scope, into);
        } else {
          expand(child, scope, into);
        }
      });
    }
  }

  // Names set inside go to a scope of their own, and the outer one is left as it was.
  void expandInside(Element parent, const Scope& scope, Node& into) {
    Scope inner = scope.inner();
    expandChildren(parent, inner, into);
  }

  void expand(Element element, Scope& scope, Node& into) {
    const std::string_view tag = element.name();
    if (tag == "params" || tag == "let") {
      for (const auto attribute : element.attributes()) {
        // A parameter that already has a value keeps it, and its default is not even evaluated.
        // `let` replaces what is there.
        if (tag == "params" && scope.names.contains(attribute.name())) continue;
        // Attributes are taken in order, so a later one can use the names set by those before it.
        Value value = evaluate(attribute, scope);
        scope.names[attribute.name()] = std::move(value);
      }
    } else if (tag == "box") {
      const Values values = attributesOf(element, scope);
      box_ = {numberOr(values, "x", 0), numberOr(values, "y", 0), numberOr(values, "w", 0), numberOr(values, "h", 0)};
    } else if (tag == "repeat") {
      repeat(element, scope, into);
    } else if (tag == "defs") {
      // What is drawn in here is thrown away. Gradients, filters and the like survive because they
      // go to ids_ and not into the node.
      Node unseen;
      expandInside(element, scope, unseen);
    } else if (kDefinitions.contains(tag)) {
      Values values = attributesOf(element, scope);
      // This also takes the id out of the markup; ids_ gets it separately.
      const std::string id = require(values, "id").text();
      ids_.add(id, verbatim(element, values, scope));
    } else if (tag == "stop" || tag == "tspan" || tag.starts_with("fe")) {
      into.children.push_back({.markup = verbatim(element, attributesOf(element, scope), scope)});
    } else if (tag != "title" && tag != "desc") {
      into.children.push_back(draw(element, scope));
    }
  }

  void repeat(Element element, const Scope& scope, Node& into) {
    Values values = attributesOf(element, scope);
    const auto list = extract(values, "in");
    const auto variable = extract(values, "var"), index = extract(values, "index");
    double count = 0;
    // The list wins over `count`, which is required only if there is no list. Both are evaluated
    // once, before the first round.
    for (const Value& item : itemsOf(list ? *list : callFunction("range", {require(values, "count")}))) {
      // A new scope for each round, so a `let` in one round does not carry over to the next.
      Scope inner = scope.inner();
      inner.names[variable ? variable->text() : "i"] = item;
      // Counts from 1: three items get 1, 2 and 3.
      if (index) inner.names[index->text()] = ++count;
      expandChildren(element, inner, into);
    }
  }

  // Writes the element as text, with its own words before the markup of its children. The words
  // are evaluated in the outer scope and do not see a `let` among those children.
  std::string verbatim(Element element, const Values& values, const Scope& scope) {
    Node contents;
    expandInside(element, scope, contents);
    const std::string tag = element.name();
    return "<" + tag + attributeText(values) + ">" + escaped(interpolate(element.child_value(), scope).text()) +
           markupOf(contents) + "</" + tag + ">";
  }

  Node draw(Element element, const Scope& scope) {
    const std::string_view tag = element.name();
    Values values = attributesOf(element, scope);
    // usedBy() looks ids up in the source, so a `use` still finds an element whose id is dropped
    // here.
    values.erase("id");
    if (tag == "part") return part(element, values, scope);

    Node node{.place = source_.placeOf(element)};
    const bool showsClue = marksClue(values);
    const std::string_view symbols = marksSymbols(values);
    const bool behaves = extractBehaviour(values, node.behaviour) || showsClue;
    const bool isShape = tag != "g" && tag != "slot" && tag != "label" && tag != "use";
    const Pen outerPen = pen_;
    // Set before the contents are drawn, since shape() measures with it and nested elements
    // inherit from it, and put back afterwards for the siblings.
    pen_ = {numberOr(values, "stroke-width", pen_.strokeWidth), numberOr(values, "font-size", pen_.fontSize)};
    // A plain shape is nothing but markup. One that behaves, shows a clue or has a filter is
    // wrapped in a node that carries this.
    if (isShape && !behaves && !values.contains("filter")) {
      node = shape(element, values, scope);
    } else {
      // Taken out of the values so that the wrapped shape does not apply it a second time.
      if (const auto transform = extract(values, "transform")) node.transform = parseTransform(transform->text());
      if (isShape) {
        if (const auto filter = extract(values, "filter")) node.style = attributeText({{"filter", *filter}});
        node.children.push_back(shape(element, values, scope));
      } else {
        fillGroup(element, values, scope, node);
      }
    }
    pen_ = outerPen;
    node.showsClue = showsClue;
    // Has to wait until the contents are in, as the marker takes the node's frame for its area.
    if (!symbols.empty()) markSymbols(node, symbols);
    return node;
  }

  // Marked by a box of its own that draws nothing, so that the clue's pictures are baked as they would be anyway.
  static void markSymbols(Node& node, std::string_view tag) {
    Node marker{.place = node.place};
    marker.behaviour.tag = tag;
    marker.behaviour.area = node.frame();
    node.children.push_back(std::move(marker));
  }

  void fillGroup(Element element, Values& values, const Scope& scope, Node& node) {
    const std::string_view tag = element.name();
    // The position acts within the element's own transform: with x = 3 under scale(2), the
    // contents start at 6.
    node.transform = node.transform * translation(positionIn(values));
    if (tag == "label") {
      if (const auto name = extract(values, "name")) node.behaviour.name = name->text();
      node.label = makeLabel(values, centredBox(values, 200, 30));
    } else if (tag == "slot") {
      // A missing `align`, or any value but `bottom`, gives false.
      node.slot = Slot{require(values, "name").text(), extract(values, "align") == Value(std::string("bottom"))};
      node.box = centredBox(values, 0, 0);
      node.placing = placing_;
      // Undoes the position of the slot, so the fallback is written in the coordinates around it.
      // In a slot at 40,10 a shape at 45,12 is still drawn at 45,12.
      Node fallback{.transform = translation(Point{} - positionIn(values))};
      expandInside(element, scope, fallback);
      node.children.push_back(std::move(fallback));
    } else {
      // The target is drawn anew in the scope of the `use`, so its expressions can give other
      // values than where it stands.
      if (tag == "use") node.children.push_back(draw(usedBy(element, values), scope));
      // The position is in the transform already and must not reach the style as well.
      values.erase("x");
      values.erase("y");
      node.style = attributeText(values);
      expandInside(element, scope, node);
    }
  }

  static Element usedBy(Element use, Values& values) {
    const std::string reference = require(values, values.contains("href") ? "href" : "xlink:href").text();
    const Element used = use.root().find_node(
        [&](Element each) { return "#" + std::string(each.attribute("id").value()) == reference; });
    if (!used) throw Mistake("nothing has the id '" + reference + "'");
    // A target that encloses the `use` would be drawn inside itself without end. The walk starts
    // at the `use`, so pointing at itself is caught too.
    for (Element above = use; above; above = above.parent()) {
      if (above == used) throw Mistake("'" + reference + "' uses itself");
    }
    return used;
  }

  Node shape(Element element, const Values& values, const Scope& scope) {
    Node node{.markup = verbatim(element, values, scope)};
    if (element.name() == std::string_view("text")) {
      // The size of "</text>" includes its closing null, which makes up for the bracket that
      // find() stops at. For "<text>Hi</text>" that is 15 - 5 - 8 = 2. Markup inside the text is
      // counted as letters too.
      const double letters = static_cast<double>(node.markup.size() - node.markup.find('>') - sizeof "</text>");
      const Point at = positionIn(values);
      // Allows one font size per letter to both sides of x, as the text may be anchored at its
      // start, middle or end. Two letters of size 10 at x = 50 span 30 to 70 before the margin.
      node.extent =
          Rect{at.x - letters * pen_.fontSize, at.y, 2 * letters * pen_.fontSize, 0}.grown(1.2 * pen_.fontSize);
    } else {
      node.extent = shapeExtent(element.name(), values);
    }
    // Grown before the transform is applied, so that the stroke is scaled along with the shape.
    node.extent = node.extent.grown(pen_.strokeWidth);
    if (values.contains("transform")) node.extent = parseTransform(values.at("transform").text()).apply(node.extent);
    return node;
  }

  Node part(Element element, Values& values, const Scope& scope) {
    const Place place = source_.placeOf(element);
    const std::string name = require(values, "src").text();
    // A part chosen by a parameter, such as a face, need not know every argument.
    const bool chosen = std::string_view(element.attribute("src").value()).find('{') != std::string_view::npos;
    Arguments arguments;
    // If `src` holds an expression the arguments are passed as offers, otherwise as values.
    for (const auto& [key, value] : values) {
      if (kPlacingKeys.contains(key) || key.starts_with("data-")) continue;
      (chosen ? arguments.offers : arguments.values)[key] = value;
    }
    Node node;
    try {
      node = kit_.place(name, std::move(arguments), *scope.palette);
    } catch (const PackError& error) {
      // Keeps the message from inside the part and adds where it was placed, so nested parts give
      // one line for each level.
      throw PackError(error, place, "placed here");
    }
    node.place = place;
    node.isPart = false;  // to a scene it is a piece of the outer part
    node.showsClue = marksClue(values);
    if (const std::string_view symbols = marksSymbols(values); !symbols.empty()) markSymbols(node, symbols);
    extractBehaviour(values, node.behaviour);
    // Needs the drawn node, so it can only follow kit_.place(). A `transform` of the element is
    // then multiplied from the left and acts on the part as placed.
    node.transform = placement(positionIn(values), values, node);
    if (const auto outer = extract(values, "transform"))
      node.transform = parseTransform(outer->text()) * node.transform;
    // `alpha` wins over `opacity`; full opacity writes no style.
    const double alpha = numberOr(values, "alpha", numberOr(values, "opacity", 1));
    if (alpha != 1) node.style = attributeText({{"opacity", alpha}});
    for (const Element with : element.children("with")) fillSlot(with, scope, node);
    return node;
  }

  void fillSlot(Element with, const Scope& scope, Node& placed) {
    const std::string name = evaluate(with.attribute("slot"), scope).text();
    const auto slots = placed.slots(name);
    if (slots.empty()) throw PackError(source_.placeOf(with), "the part has no slot '" + name + "'");
    Node contents;
    // Drawn in the scope of this template, not that of the part. Every piece then goes into each
    // slot of that name.
    expandInside(with, scope, contents);
    for (const Node& content : contents.children) {
      // Only a piece with a box of its own, which is no slot and has no transform, asks to be
      // fitted. One that was positioned by hand stays as it is.
      const bool fit = content.box && !content.slot && transformAttribute(content.transform).empty();
      for (Node* slot : slots) slot->fill(Node{.children = {content}}, fit);
    }
  }

  const Template& source_;
  Kit& kit_;
  int placing_;
  LocalIds ids_;
  std::optional<Rect> box_;
  Pen pen_;
};

}  // namespace

Template::Template(const std::string& text, Place start) : start_(start) {
  // Must come before the parsing, whose errors are placed with the help of this table.
  for (std::size_t at = 0; (at = text.find('\n', at)) != text.npos; ++at) lineEnds_.push_back(std::ptrdiff_t(at));
  const auto result = xml_.load_buffer(text.data(), text.size());
  if (!result) throw PackError(placeAt(result.offset), result.description());
}

// Looks only at `params` directly below the root, not at those inside other elements.
bool Template::declares(const std::string& parameter) const {
  for (const Element params : xml_.document_element().children("params")) {
    if (params.attribute(parameter.c_str())) return true;
  }
  return false;
}

Node Template::draw(Kit& kit, Scope& scope, int placing) const {
  return Expansion(*this, kit, placing).run(xml_.document_element(), scope);
}

Place Template::placeAt(std::ptrdiff_t offset) const {
  // Counts the line ends before the offset. With line ends at 10 and 25, offset 12 is one line
  // below the start, and offset 10 itself still belongs to the starting line.
  return {start_.file, start_.line + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin())};
}

}  // namespace quorrel::pack
