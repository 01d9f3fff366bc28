/*
 * Turns a tree of nodes into a tree of clips with baked pictures between them. Slicer::fill
 * describes a clip and walks its nodes: still subtrees become pictures, nodes that need a clip
 * recurse into fill through addClip, and other groups are entered. The Context goes down by value
 * and gathers the transform, styles, visible region and timeline on the way. What each clip covers
 * comes back up, so that its parent can tell how far it reaches and whether it can be dropped. A
 * LayerStack collects pictures and clips in drawing order before they move into the clip.
 */
#include "pack/Slicer.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "pack/Flatten.h"
#include "pack/LayerStack.h"
#include "pack/Scenery.h"
#include "pack/SvgGeometry.h"
#include "runtime/document/Clues.h"

namespace quorrel::pack {

namespace {

constexpr double kFingerSize = 40;
// The game may move a named clip up to this size anywhere, so it is never cropped.
constexpr double kLargestLoosePiece = 400;
// What is kept of a stage-sized part beyond its box.
constexpr double kOverscan = 8;
constexpr Rect kEverywhere{-4000, -4000, 8000, 8000};

// A group whose SVG attributes every picture cut from inside it must repeat.
struct Wrapper {
  std::string style;
  Transform toClip;
};

struct Context {
  Transform toClip;
  std::vector<Wrapper> wrappers;
  std::optional<Rect> visible;
  Timeline timeline;
  Point snapError;  // how far the clip's place on the pixel grid is from where it was drawn
  bool coarse = false;
  double detail = 1;  // how much finer than a still picture it is baked, since it grows as it plays
};

// A clip that grows is baked as finely as it is shown at its largest, up to this much finer than the others.
constexpr double kFinestDetail = 4;

// Starting from 1 means that a clip which only shrinks is still baked at normal detail. A mirrored
// scale of -2 counts as 2.
double growthOf(const ClipDefinition& clip) {
  double growth = 1;
  for (const Keyframe& key : clip.keys)
    growth = std::max({growth, std::abs(key.pose.scaleX), std::abs(key.pose.scaleY)});
  return growth;
}

// One named, moving, labelled or coarse node anywhere below makes the whole group not still, so
// add enters it and cuts it into pieces.
bool isStill(const Node& node) {
  return !node.behaviour.needsClip() && !node.label && !node.behaviour.coarse &&
         std::ranges::all_of(node.children, isStill);
}

bool isTouchable(const std::string& name) {
  return !name.empty() && name[0] != '~';
}

bool holdsTouchable(const ClipDefinition& clip) {
  return isTouchable(clip.name) || std::ranges::any_of(clip.children, holdsTouchable);
}

// Rebuilds the groups around a picture that is cut out of them. A style with url( refers to a
// definition that is measured in the group's own coordinates, so that group needs its transform;
// other styles go without one. Each transform is relative to the space already open, so together
// they always amount to context.toClip.
std::string wrapped(const std::string& markup, const Context& context) {
  std::string opening, closing = "</g>";
  Transform current;
  for (const Wrapper& wrapper : context.wrappers) {
    const bool needsItsSpace = wrapper.style.find("url(") != std::string::npos;
    opening +=
        "<g" + (needsItsSpace ? transformAttribute(current.inverted() * wrapper.toClip) : "") + wrapper.style + ">";
    closing += "</g>";
    if (needsItsSpace) current = wrapper.toClip;
  }
  return opening + "<g" + transformAttribute(current.inverted() * context.toClip) + ">" + markup + closing;
}

// At 2 pixels per unit, 10.3 becomes 20.6 pixels, then 21, and so 10.5 units.
double onPixel(double units) {
  return std::round(units * kPixelsPerUnit) / kPixelsPerUnit;
}

Rect tidy(const Rect& rect) {
  const auto round = [](double units) { return std::round(units * 100) / 100; };
  return {round(rect.x), round(rect.y), round(rect.w), round(rect.h)};
}

// Only sides that are too short grow: an area of 10 by 60 becomes 40 by 60 about the same centre.
Rect fingerSized(const Rect& area) {
  return area.united(Rect{area.centre().x, area.centre().y, 0, 0}.grown(kFingerSize / 2));
}

// Text, and movement along a node's own axes, cannot have a rotation baked in.
double liveRotation(const Node& node, const Transform& t) {
  const auto stretches = [](const Key& key) { return key.change.scaleX != key.change.scaleY || key.change.skewY != 0; };
  if (!node.label && std::ranges::none_of(node.behaviour.keys, stretches)) return 0;
  // A negative determinant means that the transform mirrors. Flipping the sign then keeps a plain
  // left-right mirror, with a = -1 and d = 1, from being read as a turn of 180 degrees.
  const double mirror = t.a * t.d < t.b * t.c ? -1 : 1;
  return std::atan2(t.b * mirror, t.a * mirror) * 180 / std::numbers::pi;
}

std::vector<Keyframe> keyframesOf(const Node& node, const Pose& rest, const Timeline& timeline, const Transform& t) {
  std::vector<Keyframe> frames = timeline.keyframes(node.behaviour.keys);
  const double mirror = t.a * t.d < t.b * t.c ? -1 : 1;
  for (Keyframe& frame : frames) {
    Pose& pose = frame.pose;
    // Subtracting the transformed origin leaves only scale and rotation, since the offset is
    // already in the rest pose. Under a scale of 2, a key's x of 10 moves a clip resting at 100 to
    // 120.
    const Point shift = t.apply(Point{pose.x, pose.y}) - t.apply(Point{});
    pose.x = rest.x + shift.x;
    pose.y = rest.y + shift.y;
    // Within a mirrored parent a turn runs the other way, and so does a skew.
    pose.rotation = rest.rotation + pose.rotation * mirror;
    pose.skewY *= mirror;
    pose.alpha *= rest.alpha;
  }
  return frames;
}

std::vector<Transform> placesOf(const ClipDefinition& clip) {
  if (clip.keys.empty()) return {transformOf(clip.pose)};
  std::vector<Transform> places;
  // Each state up to the last key is visited, not just the keys, because a clip can pass between
  // them through places that no key shows. The keys must be in order of state.
  for (int state = 1; state <= clip.keys.back().state; ++state) places.push_back(transformOf(poseAt(clip.keys, state)));
  return places;
}

std::optional<Rect> visibleInside(const ClipDefinition& clip, const Rect& size, const std::optional<Rect>& visible) {
  // No value means that nothing is cropped.
  if (!visible || (isTouchable(clip.name) && std::max(size.w, size.h) <= kLargestLoosePiece)) return std::nullopt;
  Rect all;
  // A moving clip needs all that comes into view at any state. With 0 to 800 visible, a clip that
  // moves from 0 to 100 sees 0 to 800 and then -100 to 700 of itself, so -100 to 800 is kept.
  for (const Transform& place : placesOf(clip)) all = all.united(place.inverted().apply(*visible));
  return all;
}

void describe(const Node& node, const Transform& toClip, ClipDefinition& clip) {
  const Behaviour& behaviour = node.behaviour;
  clip.tag = behaviour.tag;
  clip.visible = !behaviour.hidden;
  clip.states = behaviour.states;
  clip.playing = behaviour.loop && clip.states > 0;
  clip.solid = behaviour.solid;
  clip.exact = behaviour.exact;
  if (clip.states > 0) {
    // An explicit state wins over a pose, and without either the clip starts at state 1.
    clip.firstState = behaviour.state.value_or(behaviour.pose ? Timeline::of(clip.states).stateOf(*behaviour.pose) : 1);
    clip.labels = behaviour.labels;
  }
  if (behaviour.mask) clip.mask = tidy(toClip.apply(*behaviour.mask));
  // A box alone makes an area only for a touchable clip that is not exact; a finger-sized one
  // without an area of its own starts from its frame.
  if (behaviour.area || (node.box && isTouchable(clip.name) && !clip.exact) || behaviour.fingerSized) {
    const Rect area = toClip.apply(behaviour.area.value_or(node.frame()));
    clip.area = tidy(behaviour.fingerSized ? fingerSized(area) : area);
  }
  if (node.label) {
    clip.text = node.label;
    clip.text->box = tidy(toClip.apply(node.label->box));
    // The scale is baked away, so the text size has to take it over, rounded to tenths.
    clip.text->size = std::round(node.label->size * magnification(toClip) * 10) / 10;
  }
}

class Slicer {
 public:
  Slicer(Bakery& bakery, double pixelsPerUnit) : bakery_(bakery), pixelsPerUnit_(pixelsPerUnit) {}

  // `context` maps the node's own coordinates into the clip. Returns what the clip covers.
  Rect fill(const Node& node, Context context, ClipDefinition& clip) {
    describe(node, context.toClip, clip);
    // A clip with states starts a new timeline for its contents. One without leaves them on the
    // timeline above.
    if (clip.states > 0) context.timeline = Timeline::of(clip.states);
    LayerStack layers;
    enter(node, context, layers);
    locating(node.place, [&] { layers.moveInto(clip, bakery_, pixelsPerUnit_, context.detail); });
    const Rect covered = clip.text ? layers.extent().united(clip.text->box) : layers.extent();
    // Nothing shows outside a mask, so the mask is the extent, however much lies beneath it.
    return clip.mask ? *clip.mask : covered;
  }

 private:
  static void applyOpening(const Node& node, Timeline& timeline) {
    if (node.behaviour.opening && timeline.states > 0) {
      timeline.opening = Timeline::of(timeline.states).rangeOf(*node.behaviour.opening);
    }
  }

  void enter(const Node& node, Context context, LayerStack& layers) {
    applyOpening(node, context.timeline);
    context.coarse = context.coarse || node.behaviour.coarse;
    // The context must already include the node's own transform here, since its style is measured
    // in the space inside it.
    if (!node.style.empty()) context.wrappers.push_back({node.style, context.toClip});
    for (const Node& child : node.children) add(child, context, layers);
  }

  void add(const Node& node, const Context& context, LayerStack& layers) {
    // A node scaled to nothing paints nothing, and its transform has no inverse, which the steps
    // below need.
    if (magnification(node.transform) == 0) return;
    if (node.behaviour.needsClip() || node.label) return addClip(node, context, layers);
    if (isStill(node)) return addStill(node, context, layers);
    Context inner = context;
    inner.toClip = context.toClip * node.transform;
    enter(node, inner, layers);
  }

  static void addStill(const Node& node, const Context& context, LayerStack& layers) {
    Rect extent = node.paintedExtent();
    // A part the size of the stage loses what it paints more than 8 units beyond the edge.
    if (node.box == kStageRect) extent = extent.intersected(kStageRect.grown(kOverscan));
    if (extent.empty()) return;
    for (const Wrapper& wrapper : context.wrappers) extent = Node{.style = wrapper.style}.withEffects(extent);
    extent = (context.toClip * node.transform).apply(extent);
    if (context.visible) extent = extent.intersected(*context.visible);
    const std::string markup = extent.empty() ? "" : markupOf(node, context.toClip, context.visible);
    if (!markup.empty()) layers.addStill(wrapped(markup, context), extent, context.coarse);
  }

  void addClip(const Node& node, Context context, LayerStack& layers) {
    ClipDefinition clip{.name = node.behaviour.name};
    // The range and keyframes below are worked out on the outer timeline, so the opening has to be
    // applied before them. A clip with its own states gets it in enter instead.
    if (node.behaviour.states == 0) applyOpening(node, context.timeline);
    if (node.behaviour.during) {
      const StateRange range = context.timeline.rangeOf(*node.behaviour.during);
      // An empty range means that the clip is never shown, so it is left out altogether.
      if (range.first > range.last) return;
      clip.from = range.first;
      clip.to = range.last;
    }
    Context inner = placeClip(node, context, clip);
    // Growth multiplies through nested clips: 3 within 2 would be 6, and is limited to 4.
    inner.detail = std::min(inner.detail * growthOf(clip), kFinestDetail);
    const Rect covered = fillFading(node, inner, clip);
    Rect reach;
    // The covered area is joined over every place that the clip takes, so that the order of layers
    // holds throughout its movement.
    for (const Transform& place : placesOf(clip)) reach = covered.empty() ? reach : reach.united(place.apply(covered));
    const bool unseen = reach.empty() || (context.visible && !reach.overlaps(*context.visible));
    // A clue's boxes of symbols draw nothing, and are kept for the measure of its size.
    const bool measures = clip.tag == kSymbolsTag || clip.tag == kSymbolTag;
    // A clip out of sight is still kept if it or a descendant can be touched, if it is solid, or
    // if it measures a clue.
    if (unseen && !holdsTouchable(clip) && !clip.solid && !measures) return;
    // The game fills an empty holder with whatever it likes.
    const bool isHolder = reach.empty() && !clip.area && !context.visible;
    layers.addClip(std::move(clip), isHolder ? kEverywhere : reach);
  }

  // A clip's own opacity stays out of its pictures, so that the game can change it.
  Rect fillFading(const Node& node, const Context& context, ClipDefinition& clip) {
    if (!opacityOf(node)) return fill(node, context, clip);
    // The style is removed from a copy, or the opacity would be baked into the pictures and
    // applied again through the clip's alpha.
    Node opaque = node;
    opaque.style.clear();
    return fill(opaque, context, clip);
  }

  static std::optional<double> opacityOf(const Node& node) {
    const auto pieces = split(node.style, "\"");
    // Only a style that consists of opacity alone matches. With any other attribute beside it, the
    // style stays a wrapper and is baked.
    return pieces.size() == 2 && pieces[0] == " opacity=" ? parseNumber(pieces[1]) : std::nullopt;
  }

  static Context placeClip(const Node& node, const Context& outer, ClipDefinition& clip) {
    const Transform toOuter = outer.toClip * node.transform;
    // The parent's rounding is taken off before this clip is rounded, so errors do not add up. At
    // 2 pixels per unit, a parent at 10.3 lands on 10.5, with an error of 0.2. A child at 5.3 is
    // then wanted at 5.1 and lands on 5, which makes 15.5 in all, the nearest pixel to 15.6;
    // without the correction it would be 16.
    const Point origin = toOuter.apply(node.behaviour.pivot), wanted = origin - outer.snapError;
    clip.pose = {.x = onPixel(wanted.x),
                 .y = onPixel(wanted.y),
                 .rotation = liveRotation(node, toOuter),
                 .alpha = opacityOf(node).value_or(1)};
    clip.keys = keyframesOf(node, clip.pose, outer.timeline, outer.toClip);

    // Built from the exact origin and not the rounded pose, so that the pivot falls on 0, 0 inside
    // the clip.
    const Transform inward = (translation(origin) * rotation(clip.pose.rotation)).inverted();
    Context inner = outer;
    inner.toClip = inward * toOuter;
    inner.snapError = Point{clip.pose.x, clip.pose.y} - wanted;
    // The wrappers must follow into the new clip's coordinates, because wrapped combines them with
    // toClip.
    for (Wrapper& wrapper : inner.wrappers) wrapper.toClip = inward * wrapper.toClip;
    inner.visible = visibleInside(clip, inner.toClip.apply(node.frame()), outer.visible);
    return inner;
  }

  Bakery& bakery_;
  double pixelsPerUnit_;
};

// A condition is a tag, and a clip has only one.
void tagConditions(Node& node) {
  for (Node& child : node.children) tagConditions(child);
  if (node.behaviour.when.empty()) return;
  const std::string condition = std::exchange(node.behaviour.when, {});
  // The extra group takes the condition, and the tag that was there stays on the node inside.
  if (!node.behaviour.tag.empty()) node.wrap();
  node.behaviour.tag = "?" + condition;
}

}  // namespace

ClipDefinition slice(ClassDrawing source, Bakery& bakery) {
  Node& root = source.drawing;
  // The root is filled directly and not through addClip, so its tag or condition moves to a clip
  // of its own inside.
  if (!root.behaviour.tag.empty() || !root.behaviour.when.empty()) root.wrap();
  holdUntimed(root);
  tagConditions(root);
  ClipDefinition clip;
  Slicer(bakery, source.pixelsPerUnit).fill(root, {.toClip = root.transform, .visible = source.visible}, clip);
  // The root clip has no name here, so describe gives it no area from its box; that is made up for
  // now.
  if (root.box && !clip.area && !clip.exact) clip.area = tidy(root.transform.apply(*root.box));
  return clip;
}

}  // namespace quorrel::pack
