// Everything in one tree of clips that follows the level's flags: its objects, their copies, and what `when` shows.
#pragma once

#include "runtime/document/Condition.h"
#include "runtime/objects/SceneObject.h"

namespace quorrel {

class ObjectSet {
 public:
  // The objects of `view` are live; all others are copies.
  ObjectSet(LevelClip& level, Clip& root, std::string_view view);

  // Shows the clip only while the condition holds, and any that it shows on already.
  void showWhile(Clip& clip, Condition condition);

  void enter();
  void refresh();
  void retire();
  bool busy() const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

 private:
  struct Conditional {
    ClipPtr clip;
    Condition condition;
    bool remembered;  // the player is shown how it has changed since they last saw it
    bool fading = false;
  };

  void bind(Clip& clip, std::string_view view);
  void fade(std::size_t conditional, bool in);

  LevelClip& level_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Conditional> conditionals_;
  bool entered_ = false, retired_ = false, entering_ = false;
  Lifetime fades_;
};

}  // namespace quorrel
