#include "pack/LevelRules.h"

#include <algorithm>
#include <cmath>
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

void stripView(Doc& view, const Worlds& worlds) {
  noteFraming(view, worlds);
  for (const char* key : {"scene", "camera", "hotspot", "overlay", "palette", "of", "vignette", "wide", "scenery"}) {
    view.erase(key);
  }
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
      stripView(view, art.worlds());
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
