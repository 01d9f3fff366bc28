// A level's rooms, each drawn once with the objects of all the close-ups whose cameras are on it.
#pragma once

#include "pack/Project.h"

namespace quorrel::pack {

class Worlds {
 public:
  // Throws PackError.
  explicit Worlds(Document& document);

  // The view whose scene the given one looks at.
  std::string roomOf(const Doc& view) const;
  const Node& world(const Doc& view) const { return worlds_.at(roomOf(view)); }
  const Node& overlay(const Doc& view) const { return overlays_.at(view.key); }
  // The keys of an object that its part took as parameters.
  const std::set<std::string>& drawnKeys(const std::string& view, const std::string& key) const {
    return drawnKeys_.at(view + "/" + key);
  }

 private:
  void passKeysToProps(const Doc& view);
  void noteDrawnKeys(const Doc& view, const Doc& object, const Doc& part);
  void checkIds(const Node& world, const std::string& room) const;
  void addObjects(const Doc& view);
  Node* addObject(const Doc& view, const Doc& object);
  Node* addDrawing(const Doc& view, const Doc& node, const Doc& on, const std::string& holder);
  void addOffer(const Doc& view, const Doc& offer, Node& object);
  NodePath findIn(const Doc& view, const std::string& reference);
  std::string unknownProp(const Doc& view, const std::string& name) const;
  Node compose(const Doc& view, const Doc& scene);

  Document& document_;
  Doc views_;
  std::map<std::string, Node> worlds_, overlays_;
  std::map<std::string, std::set<std::string>> drawnKeys_;
};

}  // namespace quorrel::pack
