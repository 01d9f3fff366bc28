/*
 * Walks a drawing from the root down and fixes in place what no timeline drives. The Surroundings
 * are passed by value, so what a node changes reaches its descendants but not its siblings. Both
 * entry points share this walk and differ only in whether parts may become scenery.
 */
#include "pack/Scenery.h"

#include <utility>

#include "pack/Flatten.h"

namespace quorrel::pack {

namespace {

struct Surroundings {
  std::optional<Moment> heldAt = Moment::of({});  // none within a timeline
  bool mayBeScenery = false;
  bool isScenery = false;
};

// Keys refer to the timeline above, so a node that is to move over its own needs a group inside it.
void moveKeysInside(Node& node) {
  Node mover{.children = std::move(node.children), .place = node.place};
  mover.behaviour.keys = std::exchange(node.behaviour.keys, {});
  mover.behaviour.pivot = node.behaviour.pivot;
  node.children = {std::move(mover)};
}

void makeScenery(Node& node, Surroundings& around) {
  Behaviour& behaviour = node.behaviour;
  behaviour.name.clear();
  if (behaviour.states > 0 && !behaviour.loop) {
    // Zeroing the states means that settle does not treat this node as a timeline afterwards; its
    // descendants are held at the chosen state instead, the first one by default.
    const Timeline timeline = Timeline::of(std::exchange(behaviour.states, 0));
    around.heldAt = {timeline, behaviour.state.value_or(behaviour.pose ? timeline.stateOf(*behaviour.pose) : 1)};
  }
  if (std::exchange(behaviour.hidden, false)) node.children.clear();
  bool loops = false;
  if (behaviour.mask) forEachNode(node, [&](Node& each) { loops = loops || each.behaviour.loop; });
  // A mask over a loop must stay live, because what it covers keeps changing.
  if (!loops) bakeMask(node);
}

void settle(Node& node, Surroundings around) {
  Behaviour& behaviour = node.behaviour;
  // This comes before hold, so that the keys end up below the node's own timeline rather than
  // being held with the node.
  if (behaviour.states > 0 && !behaviour.keys.empty() && (behaviour.loop || around.heldAt)) moveKeysInside(node);
  if (around.heldAt) hold(node, behaviour.pose ? Moment::of(behaviour.pose) : *around.heldAt);
  if (behaviour.pose) around.heldAt = Moment::of(behaviour.pose);
  // A name or tag keeps the whole subtree from becoming scenery, so this must come before the next
  // test.
  if (node.namedByScene || !behaviour.tag.empty()) around.mayBeScenery = around.isScenery = false;
  if (node.isPart && around.mayBeScenery && around.heldAt) around.isScenery = true;
  if (around.isScenery && !node.label) makeScenery(node, around);
  if (behaviour.states > 0) around.heldAt.reset();
  for (Node& child : node.children) settle(child, around);
}

}  // namespace

void holdUntimed(Node& root) {
  settle(root, {});
}

void flattenScenery(Node& root) {
  settle(root, {.mayBeScenery = true});
}

}  // namespace quorrel::pack
