#include "pack/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "pack/Camera.h"
#include "pack/LevelWords.h"

namespace quorrel::pack {

namespace {

bool drawsOnly(const Doc& member) {
  if (member.key == "on") return member.isScalar();
  if (member.key == "clue") return member.text.find('.') != std::string::npos;
  return member.key == "prop" || (Composer::isSceneKey(member.key) && member.key != "states" && member.key != "labels");
}

// The tools name the line of whatever they find fault with.
void noteSource(Doc& value) {
  Doc source = Doc::scalar("source", value.place.text(), value.place);
  source.quoted = true;
  value.set(std::move(source));
}

// A scene's node that the reference names by its `id` or `name` (before any dot, which names a slot of it), in the
// view or on its way back, or else anywhere; null if none does.
const Doc& nodeIn(const Doc& within, const std::string& name) {
  const bool named = within["id"].text == name || within["name"].text == name;
  if (named && (within["part"] || within["children"] || within["svg"])) return within;
  for (const Doc& child : within.children) {
    if (const Doc& found = nodeIn(child, name)) return found;
  }
  return within[""];
}

const Doc& sceneNode(const Doc& views, std::string view, const std::string& reference) {
  const std::string name = reference.substr(0, reference.find('.'));
  for (std::size_t steps = views.children.size(); steps > 0 && views[view]; --steps) {
    if (const Doc& found = nodeIn(views[view]["scene"], name)) return found;
    view = views[view][views[view]["of"] ? "of" : "back"].text;
  }
  for (const Doc& each : views.children) {
    if (const Doc& found = nodeIn(each["scene"], name)) return found;
  }
  return views[""];
}

// What a player calls a drawn thing: its own `noun`, or else the kit's for its part; empty where neither names it.
std::string nounOf(const Doc& node, const Doc& nouns) {
  if (node["noun"]) return node["noun"].text;
  return node["part"] && nouns[node["part"].text] ? nouns[node["part"].text].text : "";
}

// Of an object: its own, or that of the prop that it binds, of its own part, or of the scene's node of its name.
std::string objectNoun(const Doc& views, const std::string& view, const Doc& object, const Doc& nouns) {
  if (object["noun"]) return object["noun"].text;
  if (object["prop"]) return nounOf(sceneNode(views, view, object["prop"].text), nouns);
  if (object["part"] || object["svg"] || object["children"]) return nounOf(object, nouns);
  return nounOf(sceneNode(views, view, object.key), nouns);
}

Doc quotedScalar(const std::string& key, const std::string& text, Place place) {
  Doc value = Doc::scalar(key, text, place);
  value.quoted = true;
  return value;
}

// A close-up whose camera is a box looks at the smallest of the named parts that holds the box's centre and fills a
// fifth of it or more: the table under the coin, the safe around its dial.
constexpr double kLeastShare = 0.2;

void nounAround(const Node& node, const Transform& outer, const Rect& box, const Doc& nouns, std::string& noun,
                double& least) {
  const Transform at = outer * node.transform;
  if (node.isPart && nouns[node.part]) {
    const Rect frame = at.apply(node.frame());
    const double area = frame.w * frame.h;
    if (frame.contains(box.centre()) && area >= kLeastShare * box.w * box.h && area < least) {
      noun = nouns[node.part].text;
      least = area;
    }
  }
  for (const Node& child : node.children) nounAround(child, at, box, nouns, noun, least);
}

std::string nounOfBox(const Doc& camera, const Node& world, const Doc& nouns) {
  const Doc& box = camera.isMap() ? camera["on"] : camera;
  if (!box.isList() || box.children.size() != 4) return {};
  std::vector<double> numbers;
  for (const Doc& number : box.children) numbers.push_back(Value::plain(number.text).number());
  std::string noun;
  double least = std::numeric_limits<double>::infinity();
  nounAround(world, {}, {numbers[0], numbers[1], numbers[2], numbers[3]}, nouns, noun, least);
  return noun;
}

// What the walkthrough's pages call the props that a view's objects bind, and what a close-up looks at: its own
// `noun`, or that of the prop or the part that its camera is on.
// They are in English: the pages translate them from po/, and the game has no use for them.
void noteNouns(Doc& view, const Doc& views, const Worlds& worlds, const Doc& nouns) {
  Doc named{.kind = Doc::Kind::Map, .key = "nouns", .place = view.place};
  for (const Doc& object : view["objects"].members()) {
    const std::string noun = objectNoun(views, view.key, object, nouns);
    if (noun.empty()) continue;
    named.set(quotedScalar(object.key, noun, object.place));
  }
  if (!named.children.empty()) view.set(std::move(named));
  const Doc& camera = view["camera"];
  std::string noun = view["noun"].text;
  if (noun.empty() && camera && !view["of"] && (camera.isScalar() || camera["on"].isScalar())) {
    noun = nounOf(sceneNode(views, view.key, (camera.isMap() ? camera["on"] : camera).text), nouns);
  } else if (noun.empty() && camera && !view["of"]) {
    noun = nounOfBox(camera, worlds.world(view), nouns);
  }
  const Place place = view["noun"] ? view["noun"].place : camera.place;
  view.erase("noun");
  if (noun.empty()) return;
  view.set(quotedScalar("noun", noun, place));
}

// Where a close-up's camera puts the prop that it is named after, for the tools to see whether it is cut off.
void noteFraming(Doc& view, const Worlds& worlds) {
  const Doc& camera = view["camera"];
  if (!camera || view["of"]) return;
  const Rect screen = view["wide"].isTrue() ? kStageRect : kViewRect;
  const std::optional<Rect> box = framedProp(camera, worlds.world(view), view.key, screen);
  if (!box) return;
  Doc framed{.kind = Doc::Kind::Map, .key = "framed", .place = camera.place};
  Doc prop = Doc::scalar("prop", (camera.isMap() ? camera["on"] : camera).text, camera.place);
  prop.quoted = true;
  framed.set(std::move(prop));
  Doc rect{.kind = Doc::Kind::List, .key = "box", .place = camera.place};
  for (const double value : {box->x, box->y, box->w, box->h}) {
    rect.children.push_back(Doc::scalar("", std::to_string(std::lround(value)), camera.place));
  }
  framed.set(std::move(rect));
  view.set(std::move(framed));
}

void stripView(Doc& view, const Worlds& worlds, const Doc& views, const Doc& nouns) {
  noteFraming(view, worlds);
  noteNouns(view, views, worlds, nouns);
  for (const std::string_view key : kDrawingKeys) view.erase(key);
  noteSource(view);
  Doc* objects = view.find("objects");
  if (!objects) return;
  objects->kind = Doc::Kind::List;
  for (Doc& object : objects->children) {
    Doc drawn{.kind = Doc::Kind::List, .key = "drawn", .place = object.place};
    for (const std::string& key : worlds.drawnKeys(view.key, object.key)) {
      drawn.children.push_back(Doc::scalar("", key, object.place));
    }
    std::erase_if(object.children, drawsOnly);
    Doc name = Doc::scalar("name", std::exchange(object.key, {}), object.place);
    name.quoted = true;
    object.set(std::move(name));
    object.set(std::move(drawn));
    noteSource(object);
  }
}

void gather(Doc& value, LevelArt& art, LevelRules& rules) {
  if (value.key == "picture" && !value.children.empty()) {
    rules.pictures.push_back(art.picture("Picture" + std::to_string(rules.pictures.size() + 1), value));
    value = Doc::scalar(value.key, rules.pictures.back().name, value.place);
  }
  if ((value.key == "text" || value.key == "title") && value.isScalar()) {
    value.quoted = true;
    rules.texts.emplace(value.text, value.place);
  }
  for (Doc& child : value.children) gather(child, art, rules);
}

Json scalarJson(const Doc& doc) {
  if (doc.quoted) return doc.text;
  if (doc.isTrue() || doc.isFalse()) return doc.isTrue();
  const Value value = Value::plain(doc.text);
  if (!value.isNumber()) return doc.text;
  return value.number() == std::floor(value.number()) ? Json(std::llround(value.number())) : Json(value.number());
}

Json jsonOf(const Doc& doc) {
  if (doc.isScalar()) return scalarJson(doc);
  Json json = doc.isMap() ? Json::object() : doc.isList() ? Json::array() : Json();
  for (const Doc& child : doc.children) {
    if (doc.isList()) json.push_back(jsonOf(child));
    if (doc.isMap() && child) json[child.key] = jsonOf(child);
  }
  return json;
}

}  // namespace

LevelRules::LevelRules(const Doc& level, LevelArt& art) : doc(level) {
  for (const char* key : {"palette", "classes", "texts", "sounds", "file"}) doc.erase(key);
  if (Doc* views = doc.find("views")) {
    for (Doc& view : views->children) {
      stripView(view, art.worlds(), level["views"], art.nouns());
      if (Doc* room = view.find("room")) {
        room->quoted = true;
        texts.emplace(room->text, room->place);
      }
    }
  }
  if (Doc* items = doc.find("items")) {
    for (Doc& item : items->children) {
      std::erase_if(item.children, [](const Doc& member) { return !isItemRule(member.key); });
      // The runtime learns only when each other picture shows; the strip's class draws them.
      if (Doc* becomes = item.find("becomes")) {
        const auto keepCondition = [](Doc& look) {
          std::erase_if(look.children, [](const Doc& member) { return member.key != "if"; });
        };
        if (becomes->isList()) {
          std::ranges::for_each(becomes->children, keepCondition);
        } else {
          keepCondition(*becomes);
        }
      }
      if (item["name"]) texts.emplace(item["name"].text, item.place);
    }
  }
  if (Doc* notes = doc.find("notes")) {
    for (Doc& note : notes->children) {
      if (note.isMap()) noteSource(note);
    }
  }
  if (Doc* says = doc.find("says")) {
    for (Doc& line : says->children) {
      line.quoted = true;
      texts.emplace(line.text, line.place);
    }
  }
  gather(doc, art, *this);
}

Json LevelRules::json() const {
  return jsonOf(doc);
}

Place LevelRules::placeOf(const std::string& pointer) const {
  const Doc* value = &doc;
  for (const std::string& step : split(pointer, "/")) {
    const auto index = static_cast<std::size_t>(std::abs(parseNumber(step).value_or(0)));
    const Doc& next = value->isList() && index < value->children.size() ? value->children[index] : (*value)[step];
    if (!next) break;
    value = &next;
  }
  return value->place;
}

}  // namespace quorrel::pack
