/*
 * Turns the attributes of a drawing into behaviours, labels and transforms, and measures, searches
 * and fills its tree of nodes. Each node measures itself in its own coordinates, and its parent
 * applies the child's transform before adding the result to its own. Transforms are multiplied
 * with the outermost on the left. Searches hand out pointers into the `children` vectors, so these
 * hold only until such a vector changes. Bad input is reported by throwing Mistake.
 */
#include "pack/Node.h"

#include <algorithm>
#include <set>

#include "display/Languages.h"
#include "pack/Paint.h"
#include "pack/SvgGeometry.h"

namespace quorrel::pack {

namespace {

const std::map<std::string_view, bool Behaviour::*> kSwitches = {{"loop", &Behaviour::loop},
                                                                 {"hidden", &Behaviour::hidden},
                                                                 {"solid", &Behaviour::solid},
                                                                 {"exact", &Behaviour::exact},
                                                                 {"coarse", &Behaviour::coarse}};

// The separators are all alike, so 'a1=1 a2=25' is read as the words a1, 1, a2, 25 and taken in
// pairs. An odd count means that a name or number is absent. A name given twice keeps its last
// number.
std::map<std::string, int> parseLabels(const std::string& text) {
  const auto words = split(text, "=, \n");
  if (words.size() % 2) throw Mistake("'" + text + "' is not a list of labels such as 'a1=1 a2=25'");
  std::map<std::string, int> labels;
  for (std::size_t i = 0; i < words.size(); i += 2) labels[words[i]] = Value(words[i + 1]).integer();
  return labels;
}

// Depth first, a node before its children. On success the path is left standing; on failure each
// pushed child is popped again, so the path is as it was at the call.
bool descend(NodePath& path, const std::function<bool(const Node&)>& matches) {
  if (matches(*path.back())) return true;
  for (Node& child : path.back()->children) {
    path.push_back(&child);
    if (descend(path, matches)) return true;
    path.pop_back();
  }
  return false;
}

}  // namespace

bool Behaviour::isKey(std::string_view key) {
  static const std::set<std::string_view> kKeys = {"name", "when", "states", "state", "labels", "during",
                                                   "keys", "pose", "pivot",  "area",  "mask",   "opening"};
  return kKeys.contains(key) || kSwitches.contains(key);
}

void Behaviour::set(std::string_view key, const Value& value) {
  if (!isKey(key)) throw Mistake("unknown attribute 'data-" + std::string(key) + "'");
  const std::string text = value.text();
  // A switch that is present without a value is on, so this must come before the return for empty
  // text. Other keys without a value leave their fields as they were.
  if (kSwitches.contains(key)) this->*kSwitches.at(key) = text.empty() || value.truth();
  if (text.empty()) return;
  if (key == "name") name = text;
  if (key == "when") when = text;
  if (key == "states") states = value.integer();
  if (key == "state") state = value.integer();
  if (key == "labels") labels = parseLabels(text);
  if (key == "during") during = Span::parse(text);
  if (key == "opening") opening = Span::parse(text);
  if (key == "keys") keys = parseKeys(text);
  if (key == "pose") pose = Mark::parse(text);
  if (key == "pivot") pivot = pointOf(value);
  if (key == "area") area = rectOf(value);
  if (key == "mask") mask = rectOf(value);
}

// Attributes that only qualify others, such as `pivot`, `area` or `loop`, do not call for a clip
// by themselves.
bool Behaviour::needsClip() const {
  return !name.empty() || !tag.empty() || !when.empty() || states > 0 || during || !keys.empty() || mask || hidden ||
         solid;
}

// An explicit box wins over `area`, and either hides what the contents measure, even where they
// reach beyond it.
Rect Node::frame() const {
  if (box) return *box;
  if (behaviour.area) return *behaviour.area;
  Rect all = label ? label->box : extent;
  for (const Node& child : children) all = all.united(child.transform.apply(child.frame()));
  return all;
}

// Passes over box and area, unlike frame(), and adds the effects at each level, so nested filters
// grow the result more than once.
Rect Node::paintedExtent() const {
  Rect all = label ? label->box : extent;
  for (const Node& child : children) all = all.united(child.transform.apply(child.paintedExtent()));
  return withEffects(all);
}

// Half the longer side, kept within 12 to 60: contents of 40 by 10 grow by 20, of 10 by 10 by 12,
// and of 300 by 20 by 60. Empty contents stay empty.
Rect Node::withEffects(const Rect& contents) const {
  const bool filtered = style.find(" filter=") != style.npos;
  return filtered && !contents.empty() ? contents.grown(std::clamp(std::max(contents.w, contents.h) / 2, 12.0, 60.0))
                                       : contents;
}

std::vector<Node*> Node::slots(std::string_view name) {
  std::vector<Node*> own, others;
  forEachNode(*this, [&](Node& node) {
    if (node.slot && node.slot->name == name) (node.placing == placing ? own : others).push_back(&node);
  });
  // The minimum keeps an empty list empty; a plain resize to 1 would add a null pointer.
  others.resize(std::min<std::size_t>(others.size(), 1));
  return own.empty() ? others : own;
}

// Needs `slot`, and also `box` if the content is to be fitted or aligned. The first filling
// replaces the contents that the slot was drawn with, and later ones are added to it.
void Node::fill(Node content, bool fit) {
  if (!slot->filled) children.clear();
  slot->filled = true;
  const Rect frame = content.transform.apply(content.frame());
  if (fit && !box->empty()) content.transform = fitting(frame, box->w, box->h) * content.transform;
  if (slot->alignBottom) {
    // Fitted content has its lower edge moved to that of the box; unfitted content has its origin
    // put there. With the box ending at 50 and fitted content at 40, it moves by 10, but unfitted
    // content by 50.
    const double bottom = fit ? content.transform.apply(content.frame()).bottom() : 0;
    content.transform = translation({0, box->bottom() - bottom}) * content.transform;
  }
  children.push_back(std::move(content));
}

// The group takes over this node's address, so pointers to the node now mean the group, and the
// node itself is its first child. The place is copied before the move takes the node's members
// away.
void Node::wrap() {
  Node group;
  group.place = place;
  group.children.push_back(std::move(*this));
  *this = std::move(group);
}

NodePath findNode(Node& root, const std::function<bool(const Node&)>& matches) {
  NodePath path{&root};
  // A failed search leaves the root in `path`, hence the new empty one.
  return descend(path, matches) ? path : NodePath();
}

Transform transformOf(const NodePath& path) {
  Transform whole;
  for (const Node* node : path) whole = whole * node->transform;
  return whole;
}

// The node is visited before its children are read, so children that `visit` adds to it are
// visited too. A visit that wraps its node meets the same node again as the child.
void forEachNode(Node& root, const std::function<void(Node&)>& visit) {
  visit(root);
  for (Node& child : root.children) forEachNode(child, visit);
}

TextDefinition makeLabel(const Values& settings, const Rect& box) {
  using Align = TextDefinition::Align;
  static const std::map<std::string, Align> kAligns = {
      {"start", Align::Start},   {"left", Align::Start}, {"centre", Align::Centre}, {"center", Align::Centre},
      {"middle", Align::Centre}, {"end", Align::End},    {"right", Align::End}};
  const auto text = [&](const char* key) { return settings.contains(key) ? settings.at(key).text() : ""; };
  TextDefinition label;
  // A `text` that is not empty wins over `literal` and is the one marked for translation.
  label.localised = !text("text").empty();
  label.text = text(label.localised ? "text" : "literal");
  label.box = box;
  label.size = numberOr(settings, "size", label.size);
  label.bold = settings.contains("bold") && (text("bold").empty() || settings.at("bold").truth());
  if (settings.contains("colour")) label.colour = Rgba::parse(text("colour")).bytes();
  label.language = text("language");
  // Index 0 stands for a language that is not known. A label without a language skips the test.
  if (!label.language.empty() && languageIndex(label.language) == 0) {
    throw Mistake("unknown language '" + label.language + "'");
  }
  if (settings.contains("align")) {
    if (!kAligns.contains(text("align"))) throw Mistake("unknown alignment '" + text("align") + "'");
    label.align = kAligns.at(text("align"));
  }
  return label;
}

// The rightmost factor acts first: the node is fitted, flipped, scaled, rotated and then moved.
// With `at` (100, 50) and scale 2, the point (3, 4) goes to (6, 8) and ends at (106, 58).
Transform placement(Point at, const Values& settings, const Node& node) {
  Transform whole = translation(at) * rotation(numberOr(settings, "rotate", 0));
  if (const auto scale = settings.find("scale"); scale != settings.end()) {
    const auto factors = numbersIn(scale->second.text());
    if (factors.empty()) throw Mistake("'" + scale->second.text() + "' is not a scale");
    // A single number is both front and back, so '2' scales evenly and '2 3' stretches x by 2 and
    // y by 3.
    whole = whole * scaling(factors.front(), factors.back());
  }
  if (const auto flip = settings.find("flip"); flip != settings.end() && flip->second.truth()) {
    whole = whole * (flip->second.text() == "y" ? scaling(1, -1) : scaling(-1, 1));
  }
  if (const auto fit = settings.find("fit"); fit != settings.end()) {
    const Point size = pointOf(fit->second);
    // The frame is in the node's own coordinates, so the node's own transform plays no part in the
    // fit.
    whole = whole * fitting(node.frame(), size.x, size.y);
  }
  return whole;
}

}  // namespace quorrel::pack
