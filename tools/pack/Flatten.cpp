/*
 * Fixes a tree of nodes at one state of its timelines and writes what is left as SVG text. Going
 * from the root down, freezeAt lets hold settle a node's presence and keys, works out the moment
 * its children will see, bakes its mask and then wipes its behaviour. markupOf walks a tree in the
 * same way and joins the markup of its leaves, wrapped in groups for transforms and styles. Both
 * hold and bakeMask change the node in place.
 */
#include "pack/Flatten.h"

#include "pack/Paint.h"
#include "pack/SvgGeometry.h"
#include "runtime/document/Clues.h"

namespace quorrel::pack {

namespace {

// The length of the timeline for what has none above it. freezeAt also tells that timeline from
// others by this count, so both uses must agree.
constexpr int kPercentStates = 101;

// The moment and the pose are passed by value, so what a node changes in them reaches its own
// descendants but not its siblings.
void freezeAt(Node& node, Moment moment, std::optional<Mark> pose) {
  Behaviour& behaviour = node.behaviour;
  // First of all, because the node's own span and keys are measured by the timeline above it, not
  // by the one it opens for its children below.
  hold(node, moment);
  if (behaviour.pose) moment = Moment::of(pose = behaviour.pose);
  if (behaviour.states > 0) moment.timeline = Timeline::of(behaviour.states);
  if (behaviour.opening && (behaviour.states > 0 || moment.timeline.states != kPercentStates)) {
    // Measured on a fresh timeline of the same length, as the current one may already carry an
    // opening from further up.
    moment.timeline.opening = Timeline::of(moment.timeline.states).rangeOf(*behaviour.opening);
  }
  // The node's own state comes first, then the state that the pose has on this timeline, then 1.
  if (behaviour.states > 0) moment.state = behaviour.state.value_or(pose ? moment.timeline.stateOf(*pose) : 1);
  // At the start no flag is set, so that only a negated condition holds.
  const bool waits = !behaviour.when.empty() && !behaviour.when.starts_with("not ") && !pose;
  // A pose keeps what a condition would take away, but not what is hidden outright.
  if (behaviour.hidden || waits) {
    node.children.clear();
    node.label.reset();
  }
  bakeMask(node);
  // A clue's boxes of symbols stay, to measure a frozen picture of it by, as an item's in the strip.
  Behaviour kept;
  if (behaviour.tag == kSymbolsTag || behaviour.tag == kSymbolTag) {
    kept.tag = behaviour.tag;
    kept.area = behaviour.area;
  }
  // The wipe waits until the mask, tag and area have been read; the children need only the moment
  // and the pose.
  behaviour = std::move(kept);
  for (Node& child : node.children) freezeAt(child, moment, pose);
}

// Only previews draw a label into a picture, so its lines are broken by a rough measure.
std::string labelMarkup(const TextDefinition& label) {
  // Starts with one empty line, so that back() is valid from the first word on.
  std::vector<std::string> lines{""};
  for (const std::string& word : split(label.text, " \n")) {
    // At size 10 in a box 50 wide, two words of five letters come to 10 * 10 * 0.52 = 52 and are
    // parted. A word too wide for the box still goes on a line that is empty.
    const double width = static_cast<double>(lines.back().size() + word.size()) * label.size * 0.52;
    if (!lines.back().empty() && width > label.box.w) lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + word;
  }
  static const char* const kAnchors[] = {"start", "middle", "end"};
  // The number both picks the anchor and places x: 0 is the box's left edge, 1 its middle and 2
  // its right edge.
  const int align = static_cast<int>(label.align);
  const Rgba colour{1.0 * label.colour.r, 1.0 * label.colour.g, 1.0 * label.colour.b, label.colour.a / 255.0};
  // The first baseline. Each further line lifts it by 0.65 of the size, half the spacing of 1.3,
  // so that the block stays centred: three lines of size 10 lie at -9.4, 3.6 and 16.6 from the
  // centre.
  double y = label.box.centre().y + label.size * (0.36 - 0.65 * static_cast<double>(lines.size() - 1));
  std::string out;
  for (const std::string& line : lines) {
    out += "<text x=\"" + format(label.box.x + label.box.w * align / 2) + "\" y=\"" + format(y) + "\" font-size=\"" +
           format(label.size) + "\" text-anchor=\"" + kAnchors[align] + "\" fill=\"" + colour.text() +
           (label.bold ? "\" font-weight=\"bold\">" : "\">") + escaped(line) + "</text>";
    y += label.size * 1.3;
  }
  return out;
}

}  // namespace

Moment Moment::of(std::optional<Mark> pose) {
  const Timeline timeline = Timeline::of(kPercentStates);
  return {timeline, pose ? timeline.stateOf(*pose) : 1};
}

// Clears the span and the keys once they are applied, so holding the node again changes nothing.
void hold(Node& node, const Moment& moment) {
  Behaviour& behaviour = node.behaviour;
  if (behaviour.during && !moment.timeline.rangeOf(*behaviour.during).contains(moment.state)) {
    node = {};
    return;
  }
  behaviour.during.reset();
  if (behaviour.keys.empty()) return;
  const Pose pose = poseAt(moment.timeline.keyframes(behaviour.keys), moment.state);
  // The pivot is given in the node's own coordinates, but the pose acts after the node's
  // transform, so the pivot is first taken through it. With a pivot at (5, 0) and a node moved by
  // (10, 0), a pose that only scales does so about (15, 0).
  const Point pivot = node.transform.apply(behaviour.pivot);
  node.transform = translation(pivot) * transformOf(pose) * translation(Point{} - pivot) * node.transform;
  behaviour.keys.clear();
  if (pose.alpha <= 0 || magnification(node.transform) == 0) {
    node = {};
  } else if (pose.alpha < 1) {
    // The opacity goes on a group inside the node, which leaves the node's own style as it was and
    // fades the children as one.
    Node faded{.style = " opacity=\"" + format(pose.alpha) + "\"", .children = std::move(node.children)};
    node.children = {std::move(faded)};
  }
}

void bakeMask(Node& node) {
  if (!node.behaviour.mask) return;
  Node masked{.style = " clip-path=\"" + clipTo(*node.behaviour.mask) + "\"", .children = std::move(node.children)};
  node.children = {std::move(masked)};
  node.behaviour.mask.reset();
}

void freeze(Node& root, std::optional<Mark> pose) {
  freezeAt(root, Moment::of(pose), pose);
}

std::string markupOf(const Node& node, const Transform& toPicture, const std::optional<Rect>& visible) {
  // A node with markup is a leaf: its extent is taken in its parent's coordinates, hence toPicture
  // and not inner.
  if (!node.markup.empty()) return !visible || toPicture.apply(node.extent).overlaps(*visible) ? node.markup : "";
  // An effect may reach beyond its shapes, or be measured by all of them.
  const bool hasEffect = node.style.find(" filter=") != node.style.npos || node.style.find(" mask=") != node.style.npos;
  const Transform inner = toPicture * node.transform;
  if (hasEffect && visible && !inner.apply(node.paintedExtent()).overlaps(*visible)) return "";
  std::string contents = node.label ? labelMarkup(*node.label) : "";
  for (const Node& child : node.children) contents += markupOf(child, inner, hasEffect ? std::nullopt : visible);
  // A branch with nothing visible leaves no empty group behind.
  if (contents.empty()) return contents;
  const std::string attributes = transformAttribute(node.transform) + node.style;
  return attributes.empty() ? contents : "<g" + attributes + ">" + contents + "</g>";
}

std::string markupOf(const Node& node) {
  return markupOf(node, {}, std::nullopt);
}

// Single quotes and '>' pass unchanged, so an attribute that holds this text must stand in double
// quotes.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace quorrel::pack
