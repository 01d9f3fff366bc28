/*
 * Finds props in a tree of nodes and works out the transform that shows a box of the world as a
 * close-up. frameCamera() takes the box from a prop or a rectangle, chooses a scale, and brings
 * the box's centre to the middle of the screen as far as the view's edges allow. framedProp() puts
 * the prop's own frame through that same transform. A path starts at the node searched and ends at
 * the one found.
 */
#include "pack/Camera.h"

#include "pack/Composer.h"
#include "pack/SvgGeometry.h"

namespace quorrel::pack {

namespace {

// What the box may fill: it stays clear of the top bar and the back arrow, and leaves its doors room to swing.
constexpr double kFramedWidth = 580, kFramedHeight = 340;

// The first search that finds something wins: a binding made by this view, then a node's id, then
// a name given by the scene.
NodePath findId(Node& world, const std::string& id, const std::string& view) {
  NodePath path = findNode(world, [&](const Node& node) {
    return std::ranges::any_of(node.bindings, [&](const Binding& b) { return b.view == view && b.key == id; });
  });
  if (path.empty()) path = findNode(world, [&](const Node& node) { return node.id == id; });
  if (path.empty())
    path = findNode(world, [&](const Node& node) { return node.namedByScene && node.behaviour.name == id; });
  return path;
}

// Keeps a room of that length over the whole screen, if it is long enough.
double keptWithin(double offset, double room, double screen) {
  // On a screen of 800, a room of 1000 may lie from -200 to 0, which leaves no gap at either edge;
  // a room of 600 is centred at 100.
  return room >= screen ? std::clamp(offset, screen - room, 0.0) : (screen - room) / 2;
}

}  // namespace

NodePath findProp(Node& world, const std::string& reference, const std::string& view) {
  NodePath path = findId(world, reference, view);
  // The whole reference has been tried by now, so an id with a dot of its own comes before a slot.
  // Otherwise "a.b.c" is the slot "c" of whatever "a.b" leads to.
  const std::size_t dot = reference.rfind('.');
  if (!path.empty() || dot == reference.npos) return path;
  path = findProp(world, reference.substr(0, dot), view);
  if (path.empty()) return path;
  const std::string name = reference.substr(dot + 1);
  const auto slots = path.back()->slots(name);
  const NodePath rest = findNode(
      *path.back(), [&](const Node& node) { return slots.empty() ? node.behaviour.name == name : &node == slots[0]; });
  // An unknown prop gives an empty path, but a known prop without that slot is a mistake.
  if (rest.empty()) throw Mistake("'" + reference.substr(0, dot) + "' has no slot '" + name + "'");
  // The second path starts with the prop itself, which the first already ends with.
  path.insert(path.end(), rest.begin() + 1, rest.end());
  return path;
}

Transform frameCamera(const Doc& camera, Node& world, const std::string& view, const Rect& screen) {
  const Values none;
  const Scope scope{&none};
  return locating(camera.place, [&] {
    for (const Doc& member : camera.children) {
      const bool known = member.key == "on" || member.key == "zoom" || member.key == "shift";
      if (camera.isMap() && !known) member.fail("a camera has no key '" + member.key + "'");
    }
    const Doc& target = camera.isMap() ? camera["on"] : camera;
    const NodePath path = target.isScalar() ? findProp(world, target.text, view) : NodePath();
    if (path.empty() && !target.isList()) throw Mistake("unknown prop '" + target.text + "'");
    const Rect box = path.empty() ? rectOf(valueOf(target, scope)) : transformOf(path).apply(path.back()->frame());
    if (box.empty()) throw Mistake("the camera's box is empty");

    const double zoom = camera["zoom"] ? valueOf(camera["zoom"], scope).number() : 1;
    const Point shift = camera["shift"] ? pointOf(valueOf(camera["shift"], scope)) : Point{};
    // A box of 100 by 100 gets min(5.8, 3.4) = 3.4 at zoom 1. The lower bound is the scale at
    // which the view just fills the screen's width, so a small zoom cannot show past its sides.
    const double scale = std::max(screen.w / kViewRect.w, zoom * std::min(kFramedWidth / box.w, kFramedHeight / box.h));
    const Point centre = box.centre() + shift;
    return translation({keptWithin(screen.centre().x - centre.x * scale, kViewRect.w * scale, screen.w),
                        keptWithin(screen.centre().y - centre.y * scale, kViewRect.h * scale, screen.h)}) *
           scaling(scale, scale);
  });
}

// Works on its own copy of the world, as the searches take one that can be changed; only a plain
// rectangle leaves.
std::optional<Rect> framedProp(const Doc& camera, Node world, const std::string& view, const Rect& screen) {
  const Doc& target = camera.isMap() ? camera["on"] : camera;
  if (!target.isScalar()) return std::nullopt;
  const Transform toScreen = frameCamera(camera, world, view, screen);
  // Not empty: frameCamera() has already thrown if the prop is unknown.
  const NodePath path = findProp(world, target.text, view);
  return toScreen.apply(transformOf(path).apply(path.back()->frame()));
}

}  // namespace quorrel::pack
