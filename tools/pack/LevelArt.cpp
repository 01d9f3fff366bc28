#include "pack/LevelArt.h"

#include "pack/Camera.h"
#include "pack/ContactSheet.h"
#include "pack/Flatten.h"
#include "pack/Hotspots.h"
#include "pack/LevelWords.h"
#include "pack/Scenery.h"
#include "pack/SvgGeometry.h"
#include "runtime/document/LevelDocument.h"

namespace quorrel::pack {

namespace {

constexpr double kItemSize = 56;
constexpr double kWaitingMarkSize = 34;  // on the screen, whatever the camera

Document& withLevelWords(Document& document) {
  teachLevelWords(document);
  return document;
}

// What one view makes of its copy of a world: its own objects are live, and all others are copies.
class Casting {
 public:
  Casting(const Doc& views, std::string view) : views_(views), view_(std::move(view)) {}

  // `acting` is the view whose object a twin here stands for: what that view owns inside it takes touches here too.
  void cast(Node& node, bool live = true, std::string path = {}, std::string acting = {}) const {
    if (!node.owner.empty()) live = (node.owner == view_ || node.owner == acting) && !inSolved(path);
    std::vector<std::string> groups;
    if (!node.bindings.empty()) {
      auto own = std::ranges::find(node.bindings, view_, &Binding::view);
      if (own == node.bindings.end() && !inSolved(path)) {
        own = std::ranges::find_if(node.bindings, [&](const Binding& binding) { return twinsHere(binding); });
        if (own != node.bindings.end()) acting = own->view;
      }
      live = own != node.bindings.end();
      groups = bind(node, live ? *own : copied(node), path);
    }
    Behaviour& behaviour = node.behaviour;
    if (behaviour.tag.ends_with("#solved")) {
      live = false;
      path += "#";
    }
    if (!behaviour.name.empty()) path += "." + behaviour.name;
    if (live && behaviour.name == "pt1") behaviour.fingerSized = true;
    if (!live) behaviour.solid = false;
    if (!live && !behaviour.name.empty()) behaviour.name.insert(0, "~");
    for (Node& child : node.children) cast(child, live, path, acting);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
      node.wrap();
      node.behaviour.name = (live ? "" : "~") + *group;
      node.namedByScene = true;
    }
  }

 private:
  // A prop that several close-ups bind is shown elsewhere by one of them: by one that offers an item, if any does, so
  // that the copy hides the item once it is taken.
  const Binding& copied(const Node& node) const {
    const auto offers = [&](const Binding& binding) {
      const Doc& object = views_[binding.view]["objects"][binding.key];
      return static_cast<bool>(object["offers"]) ||
             std::ranges::any_of(object["stages"].oneOrMany(),
                                 [](const Doc* stage) { return static_cast<bool>((*stage)["offers"]); });
    };
    const auto offering = std::ranges::find_if(node.bindings, offers);
    return offering != node.bindings.end() ? *offering : node.bindings.front();
  }

  static bool inSolved(const std::string& path) { return path.find('#') != path.npos; }

  // An object that names this view as its `twin` acts here as it does in its own.
  bool twinsHere(const Binding& binding) const {
    const Doc& twin = views_[binding.view]["objects"][binding.key]["twin"];
    return std::ranges::any_of(twin.oneOrMany(), [&](const Doc* each) { return each->text == view_; });
  }

  // Returns the names of the groups that a dotted key needs around the node.
  std::vector<std::string> bind(Node& node, const Binding& binding, const std::string& path) const {
    keepClue(node);
    for (const auto& [key, value] : binding.behaviour) node.behaviour.set(key, value);
    std::vector<std::string> names = split(binding.key, ".");
    node.behaviour.name = names.back();
    node.behaviour.tag = binding.view + "/" + binding.key;
    names.pop_back();
    const bool held = views_[binding.view]["objects"][binding.key.substr(0, binding.key.rfind('.'))].isMap();
    std::erase_if(names,
                  [&](const std::string& name) { return held || (path + ".").find("." + name + ".") != path.npos; });
    return names;
  }

  // An object drawn as a clue, as a note that a close-up binds, is tagged by its object: its drawing keeps the clue's
  // tag in a group of its own, so that the tools still find the clue there.
  static void keepClue(Node& node) {
    if (!node.behaviour.tag.starts_with(kClueTag)) return;
    Node drawing{.markup = std::move(node.markup),
                 .extent = node.extent,
                 .children = std::move(node.children),
                 .label = std::move(node.label),
                 .place = node.place};
    drawing.behaviour.tag = std::exchange(node.behaviour.tag, {});
    node.markup.clear();
    node.label.reset();
    node.children.clear();
    node.children.push_back(std::move(drawing));
  }

  const Doc& views_;
  std::string view_;
};

// A puzzle that waits for something bears a padlock on its upper right corner for as long as it does, so that a
// player does not take it for a lock that is merely hard. It stands mostly outside the puzzle's frame, so that the
// last wheel or button, which lies a little inside that corner, stays in sight.
void markWaiting(const Doc& view, Node& world, Node& overlay, double scale, const Node& mark) {
  for (const Doc& object : view["objects"].members()) {
    std::vector<std::string> waits;
    for (const char* key : {"live", "needs"}) {
      if (object[key]) waits.push_back("not (" + object[key].text + ")");
    }
    if (waits.empty()) continue;
    // A picture of the puzzle solved, as a hint over the view shows, is no puzzle that waits.
    const auto live = [](const NodePath& found) {
      return std::ranges::none_of(found, [](const Node* node) { return node->behaviour.tag.ends_with("#solved"); });
    };
    NodePath path = findProp(overlay, object.key, view.key);
    if (!live(path)) path.clear();
    if (path.empty()) path = findProp(world, object.key, view.key);
    if (path.empty() || !live(path)) continue;
    Node& puzzle = *path.back();
    const Rect box = puzzle.frame();
    const double size = kWaitingMarkSize / (scale * magnification(transformOf(path)));
    Node& added = puzzle.children.emplace_back(mark);
    added.transform = translation({box.right() + size * 0.15, box.y - size * 0.15}) * fitting(mark.frame(), size, size);
    added.behaviour.name = "waiting";
    std::string when = waits.size() == 1 ? waits[0] : waits[0] + " or " + waits[1];
    // Some a puzzle's own solve turns dead, and that is no waiting.
    if (object["solved"]) when = "not " + object["solved"].text + " and (" + when + ")";
    // One of several answers is solved once they all are.
    std::string all;
    for (const Doc& answer : object["answers"].children) all += (all.empty() ? "" : " and ") + answer["solved"].text;
    if (!all.empty()) when = "not (" + all + ") and (" + when + ")";
    added.behaviour.when = when;
  }
}

// A view that lies over the others lies over the strip too, so nothing of it is cut at the scene's edge.
Rect screenOf(const Doc& view) {
  const bool wide =
      view["wide"].isTrue() || view["over"].isTrue() || view.key == "start" || view.key == "inst" || view.key == "cong";
  return wide ? kStageRect : kViewRect;
}

}  // namespace

LevelArt::LevelArt(Document& document) : document_(withLevelWords(document)), worlds_(document) {
  vignette_ = locating(document.doc.place, [&] { return document.kit.place("light/vignette", {}, document.palette); });
  vignette_.behaviour.coarse = true;
  const auto waits = [](const Doc& view) {
    return std::ranges::any_of(view["objects"].members(), [](const Doc& o) { return o["live"] || o["needs"]; });
  };
  if (std::ranges::any_of(document.doc["views"].members(), waits)) {
    waiting_ = locating(document.doc.place, [&] { return document.kit.place("locks/waiting", {}, document.palette); });
    freeze(waiting_);
  }
}

bool LevelArt::draws(const Doc& view) {
  return view["scene"] || view["camera"] || view["overlay"] || view["of"] || view["objects"];
}

ClassDrawing LevelArt::view(const Doc& view) const {
  const Doc& views = document_.doc["views"];
  const Rect screen = screenOf(view);
  const double stretch = screen.w / kViewRect.w;
  Node world = worlds_.world(view), overlay = worlds_.overlay(view);
  Transform camera;
  if (view["camera"]) {
    camera = frameCamera(view["camera"], world, view.key, screen);
  } else if (view["of"]) {
    camera = translation(screen.centre()) * scaling(stretch, stretch) * translation(Point{} - kViewRect.centre());
  }
  markWaiting(view, world, overlay, view["camera"] || view["of"] ? magnification(camera) : 1, waiting_);
  addHotspots(views, view.key, world);
  const Casting casting(views, view.key);
  casting.cast(world);
  casting.cast(overlay);
  if (view["scenery"].isTrue()) freeze(world);
  flattenScenery(world);
  world.transform = camera;

  Node root{.place = view.place};
  root.children.push_back(std::move(world));
  if (!view["vignette"].isFalse() && !view["over"].isTrue() && (view["scene"] || view["camera"] || view["of"])) {
    root.children.push_back(vignette_);
    root.children.back().transform = scaling(stretch, 1);
  }
  root.children.push_back(std::move(overlay));
  return {view.key, std::move(root), screen};
}

// State N shows item N. The pictures that `becomes` gives follow the last item's, each labelled "becomes N", and the
// later ones of a list "becomes N.2" and so on.
ClassDrawing LevelArt::itemFlyer() {
  Node flyer{.place = document_.doc.place};
  flyer.behaviour.states = 1;
  flyer.behaviour.area = Rect{}.grown(kItemSize / 2);
  const auto add = [&](const std::string& part, int state) {
    Node picture = document_.kit.place(part, {}, document_.palette);
    freeze(picture);
    picture.transform = fitting(picture.frame(), kItemSize, kItemSize);
    picture.behaviour.during = Span::parse(std::to_string(state));
    flyer.behaviour.states = std::max(flyer.behaviour.states, state);
    flyer.children.push_back(std::move(picture));
  };
  const Doc& items = document_.doc["items"];
  for (const Doc& item : items.members()) {
    locating(item.place, [&] { add("item/" + item.key, Value(item.key).integer()); });
  }
  for (const Doc& item : items.members()) {
    int picture = 0;
    for (const Doc* becomes : item["becomes"].oneOrMany()) {
      locating(becomes->place, [&] {
        const int state = flyer.behaviour.states + 1;
        add(becomesName(item.key, ++picture), state);
        flyer.behaviour.labels[becomesLabel(Value(item.key).integer(), picture)] = state;
      });
    }
  }
  return {"ItemFlyer", std::move(flyer), std::nullopt, 2 * kPixelsPerUnit};
}

ClassDrawing LevelArt::picture(const std::string& name, const Doc& scene) {
  Node drawing{.children = {document_.composer.compose(scene, document_.setting())}, .place = scene.place};
  Casting(document_.doc["views"], "").cast(drawing);
  flattenScenery(drawing);
  return {name, std::move(drawing)};
}

ClassDrawing LevelArt::thumbnail() const {
  const Doc& doc = document_.doc;
  const Doc& first = doc["views"][doc["first"] ? doc["first"].text : "main1"];
  Node room = first ? view(first).drawing : Node();
  freeze(room);
  forEachNode(room, [](Node& node) { node.label.reset(); });
  room.transform = fitting(kViewRect, kThumbnail.w, kThumbnail.h);
  // Its picture must fill the rectangle, whatever the room leaves bare.
  Node backed{.children = {{.markup = filledRect(kThumbnail, "#000"), .extent = kThumbnail}, std::move(room)}};
  return {"", std::move(backed), kThumbnail};
}

}  // namespace quorrel::pack
