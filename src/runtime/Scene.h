// One showing of a view: its clips, objects, hotspots and arrows, its roll and its skip. Leaving the view discards it.
#pragma once

#include "runtime/document/LevelDocument.h"
#include "runtime/objects/ObjectSet.h"

namespace quorrel {

class Scene {
 public:
  Scene(LevelClip& level, const ViewSpec& view, Clip& layer);

  // Takes it off the stage. Steps that are running may go on; nothing else of it runs again.
  void leave();

  const ViewSpec& view;
  const ClipPtr clip;
  ObjectSet objects;
  Lifetime lifetime;

 private:
  void link(LevelClip& level, Clip& from);
};

}  // namespace quorrel
