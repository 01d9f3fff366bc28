// A drawing with all its expressions evaluated: a tree of SVG shapes and groups, which remembers where parts were
// placed, their slots, and whatever is named or moves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pack/Motion.h"
#include "pack/Sources.h"
#include "pack/Value.h"

namespace quorrel::pack {

// What `data-` attributes and the scene keys of the same names say.
struct Behaviour {
  std::string name, tag, when;
  int states = 0;
  std::optional<int> state;
  std::map<std::string, int> labels;
  std::optional<Span> during, opening;
  std::vector<Key> keys;
  std::optional<Mark> pose;
  Point pivot;
  std::optional<Rect> area, mask;
  bool loop = false, hidden = false, solid = false, exact = false, coarse = false;
  bool fingerSized = false;  // its area grows to what a finger needs

  static bool isKey(std::string_view key);
  // Throws Mistake.
  void set(std::string_view key, const Value& value);
  bool needsClip() const;
};

struct Slot {
  std::string name;
  bool alignBottom = false;
  bool filled = false;
};

// An object of a level's view that a node stands for.
struct Binding {
  std::string view, key;
  Values behaviour;
};

struct Node {
  std::string markup;  // a shape; such a node has nothing else but its extent
  Rect extent;

  Transform transform;
  std::string style;  // SVG attributes of the group, each with a leading space
  std::vector<Node> children;
  std::optional<TextDefinition> label;
  Behaviour behaviour;
  Place place;

  std::optional<Rect> box;
  std::optional<Slot> slot;
  bool isPart = false;
  std::string part;  // of a placed part: its name in the kit
  int placing = 0;   // shared by a placed part and its own slots

  std::string id;
  std::string owner;  // the view in which it and its contents take touches; empty if as its parent
  bool namedByScene = false;
  bool showsClue = false;  // `data-clue`: in sight, it shows the clue that the part is placed as
  std::vector<Binding> bindings;

  // All three are in the node's own coordinates. The frame is its box, or else that of its contents.
  Rect frame() const;
  Rect paintedExtent() const;
  Rect withEffects(const Rect& contents) const;

  // Those of its own part if it has any of that name, or else the first one inside it.
  std::vector<Node*> slots(std::string_view name);
  // Of a slot.
  void fill(Node content, bool fit);
  // Puts a plain group in the node's place, with the node as its only child.
  void wrap();
};

// The nodes from `root` down to the first that matches; empty if none does.
using NodePath = std::vector<Node*>;
NodePath findNode(Node& root, const std::function<bool(const Node&)>& matches);
// From the coordinates of the last node to those around the first.
Transform transformOf(const NodePath& path);
void forEachNode(Node& root, const std::function<void(Node&)>& visit);

// Reads `text` or `literal`, `size`, `colour`, `align` and `bold`. Throws Mistake.
TextDefinition makeLabel(const Values& settings, const Rect& box);
// Reads `scale`, `rotate`, `flip` and `fit`. Throws Mistake.
Transform placement(Point at, const Values& settings, const Node& node);

}  // namespace quorrel::pack
