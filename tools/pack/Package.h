// One .lvx file in the making: a document's classes, texts, sounds and rules.
#pragma once

#include "pack/LevelRules.h"

namespace quorrel::pack {

class Package {
 public:
  // Cuts the document into clips, but bakes nothing yet. Throws PackError.
  Package(const Project& project, const Path& file);

  // Without the extension.
  const std::string& name() const { return name_; }
  // A level's own translations lie in po/ beside its document, a level.yaml in a folder of its own; panels have none.
  const Path& ownCatalogues() const { return ownCatalogues_; }
  const std::map<std::string, Place>& texts() const { return texts_; }
  const Sources& sources() const { return document_.sources; }

  // Returns how many pictures the cache lacked.
  int bake() { return bakery_.bake(); }
  // After `bake`: the file, checked as the game will check it. Throws PackError.
  std::string bytes();
  // After `bake`: the level's picture for the catalogue, as WebP; empty for a panel file.
  std::string thumbnail();

 private:
  void addLevel();
  void addClass(ClassDrawing drawing);
  void noteTexts(const ClipDefinition& clip, Place place);
  void addSounds(Entries& entries);
  void check(const std::string& bytes) const;
  Place placeOfClass(const std::string& name) const;

  const Project& project_;
  Document document_;
  Bakery bakery_;
  std::string name_;
  Path ownCatalogues_;
  std::mutex mutex_;
  std::map<std::string, ClipDefinition> classes_;
  ClipDefinition thumbnail_;
  std::map<std::string, Place> texts_;
  std::optional<LevelRules> rules_;
};

// The file with a class Level<N> for each thumbnail, given by level number.
std::string thumbnailsFile(const std::map<int, std::string>& thumbnails);

}  // namespace quorrel::pack
