// Turns the nodes of a YAML scene into a drawing.
#pragma once

#include <functional>

#include "pack/Doc.h"
#include "pack/Kit.h"

namespace quorrel::pack {

// What a node inherits from the document around it.
struct Setting {
  Scope scope;
  std::string owner;  // the view that its named nodes belong to
};

class Composer {
 public:
  // Lets a level put its own words (`item`, `clue`, `solved`) into plain ones before a node is read.
  using Rewriter = std::function<void(Doc& node)>;

  Composer(Kit& kit, const Doc& classes) : kit_(kit), classes_(classes) {}
  void setRewriter(Rewriter rewriter) { rewriter_ = std::move(rewriter); }

  // One node, or a group of those in a list. Throws PackError.
  Node compose(const Doc& scene, const Setting& setting);
  void fillSlots(const Doc& with, const Setting& setting, Node& placed);
  // Whether a node that goes into a slot is to be fitted there.
  static bool fitsItself(const Doc& node) { return !node["at"] && !node["scale"] && !node["fit"]; }
  static bool isSceneKey(std::string_view key);

 private:
  std::vector<Node> repeated(const Doc& node, const Setting& setting);
  Node single(const Doc& node, const Setting& setting);
  Node content(const Doc& node, const Setting& setting);
  Node placePart(const Doc& node, const Scope& scope);
  Node placeClass(const Doc& node, const Setting& setting);

  Kit& kit_;
  const Doc& classes_;
  Rewriter rewriter_;
  int classDepth_ = 0;
};

// A map gives the text "key=value key=value".
Value valueOf(const Doc& doc, const Scope& scope);
Values withColours(Values palette, const Doc& colours);

}  // namespace quorrel::pack
