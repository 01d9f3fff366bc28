/*
 * Finds the places in one view that open a close-up, puts a touch node into the world for each,
 * and then settles which of them lies on top. addHotspots goes through the close-ups, hotspotsOf
 * lists the spots of each, and addHotspot inserts those that belong to this view. letSmallerWin
 * comes last, because it compares the finished areas with each other and moves whole nodes.
 */
#include "pack/Hotspots.h"

#include <utility>

#include "pack/Camera.h"
#include "pack/Composer.h"
#include "pack/SvgGeometry.h"

namespace quorrel::pack {

namespace {

// A map names its target under "on"; any other form is itself the target, a prop's name or a
// rectangle.
const Doc& targetOf(const Doc& camera) {
  return camera.isMap() ? camera["on"] : camera;
}

// Without a "hotspot" the camera's target serves, and false gives none. A list that begins with a
// number is one rectangle, so [10, 20, 30, 40] is a single spot but [door, window] is two. The
// pointers lead into the document, which must outlive them.
std::vector<const Doc*> hotspotsOf(const Doc& closeUp) {
  const Doc& given = closeUp["hotspot"];
  if (given.isFalse()) return {};
  const Doc& spots = given ? given : targetOf(closeUp["camera"]);
  const bool isRectangle = spots.isList() && !spots.children.empty() && parseNumber(spots.children[0].text);
  return isRectangle ? std::vector{&spots} : spots.oneOrMany();
}

// It goes under the prop's own contents, so that what lies on the prop is touched first.
void addHotspot(const Doc& closeUp, const Doc& spot, const std::string& view, Node& world) {
  const Values none;
  // A map without "on" only adds keys, so its target is still the camera's.
  const Doc& target = spot.isMap() && !spot["on"] ? targetOf(closeUp["camera"]) : targetOf(spot);
  // A rectangle is measured in the world's coordinates and so hangs from the world itself; a name
  // hangs from its prop and moves with it.
  const NodePath path = target.isList() ? NodePath{&world} : findProp(world, target.text, view);
  if (path.empty()) throw Mistake("the view '" + view + "' has no prop '" + target.text + "'");
  // With this view as its owner, the hotspot counts as the view's own object when LevelArt casts
  // the world.
  Node hotspot{.place = spot.place, .owner = view, .namedByScene = true};
  hotspot.behaviour.name = closeUp.key;
  hotspot.behaviour.area = target.isList() ? rectOf(valueOf(target, {&none})) : path.back()->frame();
  hotspot.behaviour.fingerSized = true;
  for (const Doc& member : spot.children) {
    // A rectangle's children are its numbers, not keys, and "on" and "view" only say where the
    // spot goes.
    if (!spot.isMap() || member.key == "on" || member.key == "view") continue;
    if (!Behaviour::isKey(member.key)) member.fail("a hotspot has no key '" + member.key + "'");
    hotspot.behaviour.set(member.key, valueOf(member, {&none}));
  }
  path.back()->children.insert(path.back()->children.begin(), std::move(hotspot));
}

// Points into the tree, so it holds only until a list of children there grows or shrinks. area()
// needs a node that has an area, which collect sees to.
struct Placed {
  Node* node;
  Transform toWorld;
  bool fixed;  // nothing around it moves or hides it

  Rect area() const { return toWorld.apply(*node->behaviour.area); }
};

// Lists the spots in painting order, so a later one lies above an earlier one. Once something on
// the way down moves or hides, all below it counts as not fixed.
void collect(Node& node, Transform toWorld, bool fixed, std::vector<Placed>& found) {
  const Behaviour& behaviour = node.behaviour;
  fixed = fixed && !behaviour.during && behaviour.keys.empty() && behaviour.when.empty() && !behaviour.hidden;
  if (behaviour.fingerSized && behaviour.area) found.push_back({&node, toWorld, fixed});
  for (Node& child : node.children) collect(child, toWorld * child.transform, fixed, found);
}

double sizeOf(const Rect& rect) {
  return rect.empty() ? 0 : rect.w * rect.h;
}

// The upper one must be larger and cover more than a third of the lower: over a 30 by 30 spot, an
// overlap of 310 does and 290 does not. Spots of equal size never smother each other.
bool smothers(const Rect& upper, const Rect& lower) {
  return sizeOf(upper) > sizeOf(lower) && sizeOf(upper.intersected(lower)) > sizeOf(lower) / 3;
}

// A large hotspot that would cover a smaller one sinks to the bottom of the world, or else the smaller one rises.
void letSmallerWin(Node& world) {
  std::vector<Placed> spots;
  collect(world, {}, true, spots);
  std::vector<const Placed*> sinking, rising;
  for (auto spot = spots.begin(); spot != spots.end(); ++spot) {
    const auto isCovered = [&](const Placed& lower) { return smothers(spot->area(), lower.area()); };
    const auto covers = [&](const Placed& upper) { return !upper.fixed && smothers(upper.area(), spot->area()); };
    // Only fixed spots change places, since others would lose the motion or condition of what is
    // around them. One that lies under a smothering spot that cannot move has to rise; this is
    // tested first, so that no spot lands in both lists.
    if (!spot->fixed) continue;
    if (std::any_of(spot + 1, spots.end(), covers)) {
      rising.push_back(&*spot);
    } else if (std::any_of(spots.begin(), spot, isCovered)) {
      sinking.push_back(&*spot);
    }
  }
  const auto takeOut = [](std::vector<const Placed*>& moving) {
    // Largest first, so that the smaller ones lie on top within the group too. The sizes must be
    // read before the loop empties the nodes.
    std::ranges::stable_sort(moving, std::greater(), [](const Placed* spot) { return sizeOf(spot->area()); });
    Node group;
    for (const Placed* spot : moving) {
      // An empty node stays behind, so that no sibling shifts and the other pointers still hold.
      // Directly under the world, the spot needs its whole transform to stay where it was.
      group.children.push_back(std::exchange(*spot->node, {}));
      group.children.back().transform = spot->toWorld;
    }
    return group;
  };
  // Both groups are taken out before the world's list changes, which could move the nodes that the
  // pointers lead to.
  Node bottom = takeOut(sinking), top = takeOut(rising);
  world.children.insert(world.children.begin(), std::move(bottom));
  world.children.push_back(std::move(top));
}

}  // namespace

void addHotspots(const Doc& views, const std::string& view, Node& world) {
  for (const Doc& closeUp : views.members()) {
    for (const Doc* spot : hotspotsOf(closeUp)) {
      // A spot belongs to the view it names, or else to the one that the close-up goes back to. An
      // unknown name fails here whichever view is being drawn.
      const Doc& home = (*spot)["view"] ? (*spot)["view"] : closeUp["back"];
      if (home && !views[home.text]) home.fail("unknown view '" + home.text + "'");
      if (home.text == view) locating(spot->place, [&] { addHotspot(closeUp, *spot, view, world); });
    }
  }
  letSmallerWin(world);
}

}  // namespace quorrel::pack
