#include "pack/Worlds.h"

#include <functional>

#include "pack/Camera.h"
#include "pack/LevelWords.h"
#include "pack/SvgGeometry.h"

namespace quorrel::pack {

namespace {

Doc* findById(Doc& within, const std::string& id) {
  const Doc& found = findPropDoc(within, id);
  return found ? const_cast<Doc*>(&found) : nullptr;
}

bool drawsSomething(const Doc& node) {
  return node["part"] || node["svg"] || node["class"] || node["children"] || node["area"];
}

bool holdsItem(Node& node) {
  return !findNode(node, [](const Node& each) { return each.behaviour.name == "pt1"; }).empty();
}

Doc itemNode(const Doc& offer) {
  Doc node{.place = offer.place};
  node.set(Doc::scalar("item", offer.isMap() ? offer["item"].text : offer.text, offer.place));
  return node;
}

// The name of a part's child, or of a scene's node, with those of some of the nodes around it.
NodePath findByNames(Node& root, const std::string& key, const std::string& view) {
  NodePath path{&root};
  std::string prefix;
  for (const std::string& name : split(key, ".")) {
    prefix += (prefix.empty() ? "" : ".") + name;
    const NodePath rest = findNode(*path.back(), [&](const Node& node) {
      const auto binds = [&](const Binding& binding) { return binding.view == view && binding.key == prefix; };
      return node.behaviour.name == name || node.id == name || std::ranges::any_of(node.bindings, binds);
    });
    if (rest.empty()) return {};
    path.insert(path.end(), rest.begin() + 1, rest.end());
  }
  return path;
}

}  // namespace

Worlds::Worlds(Document& document) : document_(document), views_(document.doc["views"]) {
  for (const Doc& view : views_.children) {
    // Without `back` (or `of`) a view is a room, which holds none of the props that its camera would look at.
    if (view["camera"] && !view["back"] && !view["of"]) {
      view["camera"].fail("the view '" + view.key +
                          "' has a camera but no `back`: a close-up names with `back` "
                          "the view that it looks into and returns to");
    }
  }
  for (const Doc& view : document.doc["views"].members()) passKeysToProps(view);
  for (const Doc& view : views_.children) {
    overlays_[view.key] = Node{.children = {compose(view, view["overlay"])}, .owner = view.key};
    if (roomOf(view) == view.key)
      worlds_[view.key] = Node{.children = {compose(view, view["scene"])}, .owner = view.key};
  }
  for (const Doc& view : views_.children) {
    if (roomOf(view) == view.key) continue;
    for (const Doc* entry : view["scene"].oneOrMany()) {
      Doc node = *entry;
      node.erase("on");
      Node* added = addDrawing(view, node, (*entry)["on"], "");
      if (added->owner.empty()) added->owner = view.key;
    }
  }
  for (const Doc& view : views_.children) {
    if (const auto world = worlds_.find(view.key); world != worlds_.end()) checkIds(world->second, view.key);
  }
  for (const Doc& view : views_.children) addObjects(view);
}

// A path names a node by its id, and finds the first of two that share one. It names a node by its name too, after
// those of the named nodes around it, and no path tells apart two that share all of them in the view that takes their
// touches. Nodes named like a view are ways into it, and may be several.
void Worlds::checkIds(const Node& world, const std::string& room) const {
  std::map<std::string, const Node*> ids, paths;
  const auto second = [](const std::string& what, const Node& node, const Node& first, const std::string& where) {
    throw PackError(node.place, "a second node with the " + what + " in " + where + " (the first is at line " +
                                    std::to_string(first.place.line) + "): a path to it would find only the first");
  };
  const std::function<void(const Node&, std::string, std::string)> visit = [&](const Node& node, std::string owner,
                                                                               std::string path) {
    if (!node.owner.empty() && node.owner != owner) owner = node.owner, path.clear();
    // The level's own nodes, and not the inner ones of the kit's parts.
    const bool own = node.place.file == views_.place.file;
    if (!node.id.empty() && own) {
      const auto [first, added] = ids.emplace(node.id, &node);
      if (!added) second("id '" + node.id + "'", node, *first->second, "the scene of " + room);
    }
    if (!node.behaviour.name.empty()) {
      path += (path.empty() ? "" : ".") + node.behaviour.name;
      if (own && node.namedByScene && !views_[node.behaviour.name]) {
        const auto [first, added] = paths.emplace(owner + "/" + path, &node);
        if (!added) second("name '" + path + "'", node, *first->second, owner);
      }
    }
    for (const Node& child : node.children) visit(child, owner, path);
  };
  visit(world, room, "");
}

std::string Worlds::roomOf(const Doc& start) const {
  const Doc* view = &start;
  for (std::size_t steps = 0; steps <= views_.children.size(); ++steps) {
    const Doc& next = (*view)["of"] || !(*view)["camera"] ? (*view)["of"] : (*view)["back"];
    if (!next) return view->key;
    view = &views_[next.text];
    if (!*view) next.fail("unknown view '" + next.text + "'");
  }
  start.fail("the view '" + start.key + "' leads back to no room");
}

Node Worlds::compose(const Doc& view, const Doc& scene) {
  Values palette = withColours(document_.palette, views_[roomOf(view)]["palette"]);
  if (roomOf(view) != view.key) palette = withColours(palette, view["palette"]);
  return document_.composer.compose(scene, {{&palette}, view.key});
}

// A prop is drawn before the objects bind it, so it must get their parameters beforehand.
void Worlds::passKeysToProps(const Doc& view) {
  for (const Doc& object : view["objects"].members()) {
    Doc* prop = nullptr;
    for (Doc& other : views_.children) {
      if (!prop && object["prop"] && roomOf(other) == roomOf(view)) prop = findById(other, object["prop"].text);
    }
    noteDrawnKeys(view, object, prop ? (*prop)["part"] : object["part"]);
    if (!prop) continue;
    for (const std::string& key : drawnKeys(view.key, object.key)) prop->set(object[key]);
    if (const Doc node = drawingOf(object); node["clue"]) prop->set(node["clue"]);
  }
}

void Worlds::noteDrawnKeys(const Doc& view, const Doc& object, const Doc& part) {
  auto& keys = drawnKeys_[view.key + "/" + object.key];
  for (const Doc& member : object.members()) {
    if (!part || Composer::isSceneKey(member.key) || member.key == "on") continue;
    const bool declared = locating(part.place, [&] { return document_.kit.declares(part.text, member.key); });
    if (declared || document_.palette.contains(member.key)) keys.insert(member.key);
  }
}

std::string Worlds::unknownProp(const Doc& view, const std::string& name) const {
  std::string reason = "unknown prop '" + name + "'";
  if (!view["back"] && !view["of"] && !view["arrows"]) {
    reason += " in the view '" + view.key +
              "', which has no `back` and so is a room of its own: a close-up names "
              "with `back` the view that it returns to, and with `camera` the prop that it looks at";
  }
  return reason;
}

NodePath Worlds::findIn(const Doc& view, const std::string& reference) {
  const NodePath path = findProp(overlays_.at(view.key), reference, view.key);
  return path.empty() ? findProp(worlds_.at(roomOf(view)), reference, view.key) : path;
}

void Worlds::addObjects(const Doc& view) {
  const Doc& objects = view["objects"];
  for (const Doc& object : objects.members()) {
    locating(object.place, [&] {
      Node& node = *addObject(view, object);
      Binding binding{view.key, object.key};
      for (const Doc& member : object.members()) {
        if (!Behaviour::isKey(member.key)) continue;
        binding.behaviour[member.key] = valueOf(member, {&document_.palette});
        locating(member.place, [&] { Behaviour().set(member.key, binding.behaviour[member.key]); });
      }
      node.bindings.push_back(std::move(binding));
    });
  }
  // Last, since an item may lie in an inner object or have been placed by one.
  for (const Doc& object : objects.members()) {
    if (object["offers"]) addOffer(view, object["offers"], *findIn(view, object.key).back());
    for (const Doc* stage : object["stages"].oneOrMany()) {
      if ((*stage)["offers"]) addOffer(view, (*stage)["offers"], *findIn(view, object.key).back());
    }
  }
}

Node* Worlds::addObject(const Doc& view, const Doc& object) {
  Doc node = drawingOf(object);
  if (object["prop"]) {
    const NodePath path = findIn(view, object["prop"].text);
    if (path.empty()) object["prop"].fail(unknownProp(view, object["prop"].text));
    const Values palette = withColours(document_.palette, views_[roomOf(view)]["palette"]);
    document_.composer.fillSlots(object["with"], {{&palette}, view.key}, *path.back());
    if (object["children"]) path.back()->children.push_back(compose(view, object["children"]));
    return path.back();
  }
  // `on` is also the table of an object's hooks.
  const Doc& on = object["on"].isScalar() ? object["on"] : object[""];
  if (!drawsSomething(node) && !on && !node["at"]) {
    for (Node* root : {&overlays_.at(view.key), &worlds_.at(roomOf(view))}) {
      if (const NodePath path = findByNames(*root, object.key, view.key); !path.empty()) return path.back();
    }
    object.fail("the object '" + object.key + "' draws nothing, and its view has nothing of that name");
  }
  if (!drawsSomething(node) && object["offers"]) {
    Doc item = itemNode(object["offers"]);
    item.key = "children";
    node.set(std::move(item));
  }
  const std::size_t dot = object.key.rfind('.');
  Node* drawn = addDrawing(view, node, on, dot == std::string::npos ? "" : object.key.substr(0, dot));
  // An object that draws itself apart from a node of its name leaves its paths to the first of the two; one drawn on
  // the node, or over it, is that prop as the object shows it. One drawn `on:` another prop's slot lies apart from the
  // node wherever it is drawn.
  for (Node* root : {&overlays_.at(view.key), &worlds_.at(roomOf(view))}) {
    const NodePath named = findNode(*root, [&](const Node& each) {
      return each.id == object.key && &each != drawn && each.place.file == views_.place.file;
    });
    const NodePath self = findNode(*root, [&](const Node& each) { return &each == drawn; });
    if (named.empty() || self.empty()) continue;
    const Rect nodeBox = transformOf(named).apply(named.back()->frame());
    const Rect objectBox = transformOf(self).apply(drawn->frame());
    const bool inside = std::ranges::find(self, named.back()) != self.end();
    if (on ? !inside : !nodeBox.overlaps(objectBox)) {
      const std::string where = on ? "on " + on.text + ", apart from it" : "apart from it";
      throw PackError(named.back()->place, "the node '" + object.key + "' is named like an object of " + view.key +
                                               ", which is drawn " + where + ": a path to '" + object.key +
                                               "' would find only one of them; name the node otherwise");
    }
  }
  return drawn;
}

Node* Worlds::addDrawing(const Doc& view, const Doc& node, const Doc& on, const std::string& holder) {
  Node drawn = compose(view, node);
  NodePath path{&worlds_.at(roomOf(view))};
  if (on) {
    path = locating(on.place, [&] { return findIn(view, on.text); });
    if (path.empty()) on.fail(unknownProp(view, on.text));
  } else if (const NodePath outer = view["objects"][holder] ? findIn(view, holder) : NodePath(); !outer.empty()) {
    path = outer;
    drawn.transform = transformOf(path).inverted() * drawn.transform;
  }
  Node& parent = *path.back();
  if (on && parent.slot) {
    parent.fill(std::move(drawn), Composer::fitsItself(node));
  } else {
    parent.children.push_back(std::move(drawn));
  }
  return &parent.children.back();
}

void Worlds::addOffer(const Doc& view, const Doc& offer, Node& object) {
  // An offer by child names the pieces that the object draws itself.
  if (holdsItem(object) || offer.isList() || offer.isMap()) return;
  const auto slots = object.slots("inside");
  if (slots.empty()) offer.fail("there is no slot 'inside' for the item; place it with {item: N}");
  slots.front()->fill(compose(view, itemNode(offer)), true);
}

}  // namespace quorrel::pack
