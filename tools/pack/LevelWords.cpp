#include "pack/LevelWords.h"

#include <algorithm>
#include <vector>

#include "runtime/document/LevelDocument.h"

namespace quorrel::pack {

namespace {

struct ObjectReference {
  std::string view, key;
  const Doc& object;
};

ObjectReference objectNamed(const Doc& views, const Doc& reference) {
  const std::size_t dot = reference.text.find('.');
  const std::string view = reference.text.substr(0, dot), key = reference.text.substr(dot + 1);
  const Doc& object = views[view]["objects"][key];
  if (!object) reference.fail("unknown object '" + reference.text + "'");
  return {view, key, object};
}

void offer(Doc& node, const std::string& key, Doc value) {
  if (!value) return;
  if (!node["x-offers"]) node.set({.kind = Doc::Kind::Map, .key = "x-offers"});
  value.key = key;
  node.find("x-offers")->set(std::move(value));
}

// Damerau's distance, of one letter added, left out or changed, or two swapped, each as one step.
std::size_t distance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// An object that lacks what another node draws from it: a misspelt key is most often why, and is named at its line.
void failLacking(const Doc& object, std::initializer_list<std::string_view> wanted, const Doc& at,
                 const std::string& reason) {
  for (const Doc& member : object.members()) {
    for (const std::string_view key : wanted) {
      if (!object[key] && distance(member.key, key) <= (key.size() < 5 ? 1 : 2)) {
        member.fail("unknown key '" + member.key + "' (`" + std::string(key) + "`?)");
      }
    }
  }
  at.fail(reason);
}

// An answer counts faces from 1, or names them.
Doc symbolsOf(const Doc& object) {
  const Doc& faces = object["faces"];
  Doc symbols = object["answer"];
  for (Doc& symbol : symbols.children) {
    const double index = parseNumber(symbol.text).value_or(0);
    if (faces.isList() && index >= 1 && index <= static_cast<double>(faces.children.size())) {
      symbol = faces.children[static_cast<std::size_t>(index) - 1];
    }
  }
  return symbols;
}

void rewriteClue(const Doc& views, Doc& node) {
  const Doc& object = objectNamed(views, node["clue"]).object;
  if (!object["answer"])
    failLacking(object, {"answer"}, node["clue"], "'" + node["clue"].text + "' has no answer to give");
  // Its answer counts the faces that its part would otherwise choose, which the clue cannot know.
  if (object["kind"].text == "CodeLock" && !object["faces"]) {
    failLacking(object, {"faces"}, node["clue"], "a clue needs its lock's faces");
  }
  for (const char* key : {"faces", "answer", "start"}) offer(node, key, object[key]);
  offer(node, "symbols", symbolsOf(object));
  // A clip of its own, which the tools look for: a clue must not be hidden.
  if (!node["x-tag"]) node.set(Doc::scalar("x-tag", std::string(kClueTag) + node["clue"].text, node.place));
  node.erase("clue");
}

// The nearest view on the way back that draws the prop.
const Doc& propSeenFrom(const Doc& views, std::string view, const std::string& id) {
  for (std::size_t steps = views.children.size(); steps > 0 && views[view]; --steps) {
    if (const Doc& prop = findPropDoc(views[view], id)) return prop;
    view = views[view][views[view]["of"] ? "of" : "back"].text;
  }
  return findPropDoc(views, id);
}

void rewriteSolved(const Doc& views, Doc& node) {
  const auto [view, key, object] = objectNamed(views, node["solved"]);
  Doc board = object["prop"] ? propSeenFrom(views, view, object["prop"].text) : Doc();
  for (const Doc& member : drawingOf(object).children) board.set(member);
  if (!board["part"] && !board["children"] && !board["svg"] && !board["class"]) {
    failLacking(object, {"part", "prop", "children", "svg", "class"}, node["solved"],
                "'" + node["solved"].text + "' has no drawing of its own");
  }
  // Drawn where the copy stands, and at the lock's own size unless the copy gives a size: a copy of a board scaled
  // down in its close-up would otherwise fill a room. Fitting, into a slot too, measures the scaled board alike.
  const bool sized = node["scale"] || node["fit"];
  for (const char* placing : {"at", "scale", "rotate", "fit", "id", "in", "when", "during", "keys", "hidden"}) {
    if (std::string_view(placing) != "scale" || sized) board.erase(placing);
  }
  board.set(Doc::scalar("name", key.substr(key.rfind('.') + 1), node.place));
  board.set(Doc::scalar("x-tag", view + "/" + key + "#solved", node.place));
  board.key = "children";
  board.place = object.place;
  node.erase("solved");
  node.set(std::move(board));
}

void rewriteItem(const Doc& items, Doc& node) {
  if (!items[node["item"].text]) node["item"].fail("there is no item " + node["item"].text);
  node.set(Doc::scalar("part", "item/" + node["item"].text, node.place));
  if (!node["name"]) node.set(Doc::scalar("name", "pt1", node.place));
  node.erase("item");
}

}  // namespace

// item/N/becomes is the picture that `becomes` gives: its own part, or the item's with the item's parameters changed by
// those it gives. A list of them gives item/N/becomes, item/N/becomes/2 and so on.
void teachLevelWords(Document& document) {
  for (const Doc& item : document.doc["items"].members()) {
    if (!item["part"]) item.fail("the item " + item.key + " has no part");
    Values arguments;
    for (const Doc& member : item.children) {
      if (isItemRule(member.key) || member.key == "part") continue;
      // Any other key is a parameter of its picture, and a misspelt rule would otherwise surface where it is placed.
      const bool declared = document.palette.contains(member.key) || locating(item["part"].place, [&] {
                              return document.kit.declares(item["part"].text, member.key);
                            });
      if (!declared) {
        member.fail("unknown key '" + member.key + "', which is no rule of an item nor a parameter of " +
                    item["part"].text);
      }
      arguments[member.key] = valueOf(member, {&document.palette});
    }
    int picture = 0;
    for (const Doc* each : item["becomes"].oneOrMany()) {
      const Doc& becomes = *each;
      if (!becomes.isMap() || !becomes["if"]) becomes.fail("\"becomes\" needs \"if\", the condition for its picture");
      Values changed = becomes["part"] ? Values() : arguments;
      for (const Doc& member : becomes.children) {
        if (member.key != "if" && member.key != "part") changed[member.key] = valueOf(member, {&document.palette});
      }
      const std::string& part = becomes["part"] ? becomes["part"].text : item["part"].text;
      document.kit.addAlias(becomesName(item.key, ++picture), part, std::move(changed));
    }
    document.kit.addAlias("item/" + item.key, item["part"].text, std::move(arguments));
  }
  document.composer.setRewriter([&views = document.doc["views"], &items = document.doc["items"]](Doc& node) {
    if (node["clue"]) rewriteClue(views, node);
    if (node["solved"] && !node["part"]) rewriteSolved(views, node);
    if (node["item"] && !node["part"]) rewriteItem(items, node);
  });
}

std::string becomesName(const std::string& item, int picture) {
  return "item/" + item + "/becomes" + (picture == 1 ? "" : "/" + std::to_string(picture));
}

bool isItemRule(std::string_view key) {
  return key == "name" || key == "flag" || key == "view" || key == "if" || key == "steps" || key == "spent" ||
         key == "spent at start" || key == "becomes" || key == "refused";
}

Doc drawingOf(const Doc& object) {
  Doc node{.kind = Doc::Kind::Map, .place = object.place};
  for (const Doc& member : object.members()) {
    const bool isColour = member.text.starts_with('#');
    const bool isClue = member.key == "clue" && member.text.find('.') != std::string::npos;
    if (Composer::isSceneKey(member.key) || isClue) {
      node.set(member);
    } else {
      offer(node, member.key, member);
      if (isColour && object["part"]) node.set(member);
    }
  }
  return node;
}

const Doc& findPropDoc(const Doc& within, const std::string& id) {
  if (within["id"].text == id && (within["part"] || within["children"] || within["svg"])) return within;
  for (const Doc& child : within.children) {
    if (const Doc& found = findPropDoc(child, id)) return found;
  }
  return within[""];
}

}  // namespace quorrel::pack
