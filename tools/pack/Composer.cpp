/*
 * Turns a scene's document into a tree of nodes. compose() takes one item or many, repeated()
 * makes the copies of each with their own names and palette, and single() builds one copy:
 * content() gives its body, to which behaviour, slots, children and placing are added. The bodies
 * of classes, children and the fillings of slots come back through compose() or repeated(), so
 * nesting follows the same rules. Names and colours travel down in the Setting: what a node
 * changes reaches its contents, not its siblings.
 */
#include "pack/Composer.h"

#include "pack/Expression.h"
#include "pack/Functions.h"
#include "pack/SvgGeometry.h"
#include "runtime/document/LevelDocument.h"

namespace quorrel::pack {

namespace {

using Names = std::set<std::string_view>;

constexpr int kMaxClassDepth = 16;
// `x-offers` and `x-tag` are set by a level's rewriter.
const Names kSceneKeys = {"part",  "class", "svg",      "at",       "scale", "rotate", "flip",
                          "alpha", "fit",   "children", "repeat",   "var",   "index",  "with",
                          "id",    "in",    "palette",  "x-offers", "x-tag", "noun"};
const Names kLabelKeys = {"text", "literal", "box", "size", "colour", "align", "bold", "language"};

// Members that are not wanted are never computed, so a caller can leave out those that would fail
// or mean something else in this scope.
Values valuesOf(const Doc& node, const Scope& scope, const std::function<bool(const std::string&)>& wanted) {
  Values values;
  for (const Doc& member : node.members()) {
    if (member && wanted(member.key)) values[member.key] = valueOf(member, scope);
  }
  return values;
}

bool isParameter(const std::string& key) {
  return !Composer::isSceneKey(key);
}

Node labelNode(const Doc& node, const Scope& scope) {
  const Values settings = valuesOf(node, scope, [](const std::string& key) { return kLabelKeys.contains(key); });
  // Centred on the origin: without a box, the label runs from (-100, -15) to (100, 15).
  const Point size = node["box"] ? pointOf(settings.at("box")) : Point{200, 30};
  return {.label = makeLabel(settings, {-size.x / 2, -size.y / 2, size.x, size.y})};
}

void readBehaviour(const Doc& node, const Scope& scope, Behaviour& behaviour) {
  for (const Doc& member : node.members()) {
    if (!Behaviour::isKey(member.key) || !member) continue;
    locating(member.place, [&] { behaviour.set(member.key, valueOf(member, scope)); });
  }
  // Read last, so it replaces a tag set above; its text is taken as it stands, not computed.
  if (node["x-tag"]) behaviour.tag = node["x-tag"].text;
}

// A clue is seen where its drawing marks it, if it marks a group that shows it (the lamps of a box lit, not the box
// around them); the part's own tag may then be taken by an object that the part stands for.
void giveClueToMarked(Node& placed) {
  std::vector<Node*> marked;
  const std::function<void(Node&)> gather = [&](Node& node) {
    // Goes no deeper once a node is marked, so that marked nodes inside it do not get the tag as
    // well.
    if (node.showsClue) return marked.push_back(&node);
    for (Node& child : node.children) gather(child);
  };
  for (Node& child : placed.children) gather(child);
  if (marked.empty()) return;
  for (Node* node : marked) node->behaviour.tag = placed.behaviour.tag;
  placed.behaviour.tag.clear();
}

}  // namespace

// A list gives a list, and a map gives text: {a: 1, b: 2} becomes "a=1 b=2 ", with the space at
// the end. A scalar is computed if it is quoted or has a brace, and is otherwise a plain value.
Value valueOf(const Doc& doc, const Scope& scope) {
  if (doc.isList()) {
    Value::List items;
    for (const Doc& item : doc.children) items.push_back(valueOf(item, scope));
    return items;
  }
  if (doc.isMap()) {
    std::string text;
    for (const Doc& member : doc.children) text += member.key + "=" + valueOf(member, scope).text() + " ";
    return text;
  }
  const bool computed = doc.quoted || doc.text.find('{') != doc.text.npos;
  return locating(doc.place, [&] { return computed ? interpolate(doc.text, scope) : Value::plain(doc.text); });
}

Values withColours(Values palette, const Doc& colours) {
  for (const Doc& colour : colours.members()) {
    if (!colour) colour.fail("the colour '" + colour.key + "' must be quoted");
    // Computed against the palette as it stands so far, so a colour can build on those above it,
    // or on the earlier value of its own name.
    Value value = valueOf(colour, Scope{&palette});
    palette[colour.key] = std::move(value);
  }
  return palette;
}

bool Composer::isSceneKey(std::string_view key) {
  return kSceneKeys.contains(key) || Behaviour::isKey(key);
}

Node Composer::compose(const Doc& scene, const Setting& setting) {
  Node group{.place = scene.place};
  for (const Doc* item : scene.oneOrMany()) {
    for (Node& node : repeated(*item, setting)) group.children.push_back(std::move(node));
  }
  // A map without `repeat` gives one node, returned with no group around it. With `repeat`, or in
  // a list, the group stays even around a single copy.
  if (scene.isMap() && !scene["repeat"]) return std::move(group.children.front());
  return group;
}

std::vector<Node> Composer::repeated(const Doc& node, const Setting& setting) {
  if (node.isList()) return {compose(node, setting)};
  if (!node.isMap()) node.fail("a node such as {part: ...} is expected here");
  return locating(node.place, [&] {
    // A copy, for the rewriter to change; the steps below read this and not the scene's own node.
    Doc plain = node;
    if (rewriter_) rewriter_(plain);
    const Value times = plain["repeat"] ? valueOf(plain["repeat"], setting.scope) : Value(1);
    std::vector<Node> nodes;
    // A list gives one copy for each item, and anything else goes through `range` first; a node
    // without `repeat` counts as 1.
    for (const Value& item : itemsOf(times.isList() ? times : callFunction("range", {times}))) {
      Setting inner{setting.scope.inner(), plain["in"] ? plain["in"].text : setting.owner};
      if (plain["repeat"]) inner.scope.names[plain["var"] ? plain["var"].text : "i"] = item;
      // Counts the copies from 1, whatever the items are.
      if (plain["index"]) inner.scope.names[plain["index"].text] = static_cast<double>(nodes.size() + 1);
      // Started afresh from the surrounding palette for each copy, so that one copy's colours do
      // not carry over to the next. The colours under `palette` are computed without the copy's
      // names, while those given as members below can use them.
      Values palette = withColours(*setting.scope.palette, plain["palette"]);
      for (const Doc& member : plain.children) {
        if (!palette.contains(member.key)) continue;
        const Value colour = valueOf(member, inner.scope);
        // A member named like a colour replaces it only if it comes out as text starting with '#'.
        // With another value the palette keeps its colour.
        if (colour.text().starts_with('#')) palette[member.key] = colour;
      }
      // Points at a local of this round, so the node has to be finished before the round ends.
      // Until here the members' colours were computed without the changes made to this palette.
      inner.scope.palette = &palette;
      nodes.push_back(single(plain, inner));
    }
    return nodes;
  });
}

Node Composer::single(const Doc& node, const Setting& setting) {
  const Scope& scope = setting.scope;
  Node result = content(node, setting);
  result.place = node.place;
  readBehaviour(node, scope, result.behaviour);
  // After the behaviour is read, which sets the tag, and before slots and children are added, so
  // that only groups of the node's own body can take the clue.
  if (result.behaviour.tag.starts_with(kClueTag)) giveClueToMarked(result);
  if (node["id"]) result.id = valueOf(node["id"], scope).text();
  result.namedByScene = result.namedByScene || node["name"];
  // An item on offer belongs to the object that holds it.
  const bool isOffer = result.behaviour.name == "pt1";
  if (node["in"] || (node["name"] && !isOffer)) result.owner = setting.owner;
  // Filled before the children join, so that the slot names are looked up in the node's own body.
  fillSlots(node["with"], setting, result);
  if (node["children"]) result.children.push_back(compose(node["children"], setting));

  const Values placing = valuesOf(node, scope, [](const std::string& key) {
    return key == "scale" || key == "rotate" || key == "flip" || key == "fit" || key == "alpha";
  });
  const Point at = node["at"] ? pointOf(valueOf(node["at"], scope)) : Point{};
  // The body's own transform applies first and this node's placing after it. The placing is worked
  // out once the slots and children are in.
  result.transform = placement(at, placing, result) * result.transform;
  if (node["alpha"]) result.style = " opacity=\"" + format(numberOr(placing, "alpha", 1)) + "\"";
  return result;
}

// The first kind present decides: part, class, label, then inline SVG; a node with none of them is
// an empty group. Keys are checked here for the last three, as a part has its own check, and a
// class takes the keys it is given as names.
Node Composer::content(const Doc& node, const Setting& setting) {
  if (node["part"]) return placePart(node, setting.scope);
  if (node["class"]) return placeClass(node, setting);
  const bool isLabel = node["text"] || node["literal"];
  for (const Doc& member : node.members()) {
    const bool known = isSceneKey(member.key) || setting.scope.palette->contains(member.key) ||
                       (isLabel && kLabelKeys.contains(member.key));
    if (!known) member.fail("unknown key '" + member.key + "'");
  }
  if (isLabel) return labelNode(node, setting.scope);
  return node["svg"] ? kit_.drawInline(node["svg"].text, setting.scope, node["svg"].place) : Node();
}

Node Composer::placePart(const Doc& node, const Scope& scope) {
  const std::string name = valueOf(node["part"], scope).text();
  const auto declared = [&](const std::string& key) { return kit_.declares(name, key); };
  for (const Doc& member : node.members()) {
    if (member && isParameter(member.key) && !declared(member.key) && !scope.palette->contains(member.key)) {
      member.fail("unknown key '" + member.key + "': no key of a scene's node, nor a parameter of the part '" + name +
                  "'");
    }
  }
  // The palette has its colours already, and one such as '{darker(wood)}' must not be computed twice.
  Arguments arguments{valuesOf(node, scope, [&](const std::string& key) {
    // A parameter that shares a colour's name is passed on only if the part declares it; otherwise
    // the part gets the colour through the palette.
    return isParameter(key) && (!scope.palette->contains(key) || declared(key));
  })};
  // Keys that belong to a scene's node as well, such as `scale`, are kept apart from the
  // parameters, and handed over only if the part declares them.
  arguments.offers = valuesOf(node, scope, [&](const std::string& key) { return !isParameter(key) && declared(key); });
  // merge() adds only keys that are not there yet, so the node's own value wins over one from
  // `x-offers`.
  arguments.offers.merge(valuesOf(node["x-offers"], scope, declared));
  try {
    return kit_.place(name, std::move(arguments), *scope.palette);
  } catch (const PackError& error) {
    throw PackError(error, node.place, "placed here");
  }
}

Node Composer::placeClass(const Doc& node, const Setting& setting) {
  const std::string name = valueOf(node["class"], setting.scope).text();
  if (!classes_[name]) node["class"].fail("unknown class '" + name + "'");
  // Grows only while classes are nested, since it is counted down after each: 16 levels pass and
  // the 17th fails, which ends a class that leads back to itself.
  if (++classDepth_ > kMaxClassDepth) node.fail("the class '" + name + "' contains itself");
  Setting inner{setting.scope.inner(), setting.owner};
  // Computed in the scope of the node that places the class, and then known by name inside its
  // body.
  inner.scope.names = valuesOf(node, setting.scope, isParameter);
  Node placed = compose(classes_[name], inner);
  --classDepth_;
  return placed;
}

void Composer::fillSlots(const Doc& with, const Setting& setting, Node& placed) {
  for (const Doc& entry : with.members()) {
    const auto slots = placed.slots(entry.key);
    if (slots.empty()) entry.fail("the part has no slot '" + entry.key + "'");
    for (const Doc* item : entry.oneOrMany()) {
      for (const Node& node : repeated(*item, setting)) {
        // Where several slots share the name, each of them gets every node of the entry.
        for (Node* slot : slots) slot->fill(node, fitsItself(*item));
      }
    }
  }
}

}  // namespace quorrel::pack
