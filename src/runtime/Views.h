// Which view the level shows, and the ways from one to another: hotspots, arrows, back, and an item's inner view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Scene.h"

namespace quorrel {

class Views {
 public:
  Views(LevelClip& level, Clip& layer, Clip& overLayer);

  // Null between the title views and play.
  const ViewSpec* current() const { return scene_ ? &scene_->view : nullptr; }
  bool is(std::string_view name) const { return scene_ && scene_->view.name == name; }
  const std::string& label() const;
  // The item whose inner view is shown, or 0.
  int examined() const { return scene_ && scene_->view.item ? examined_ : 0; }
  // Ends when the view shown is left.
  const Lifetime& lifetime() const { return scene_ ? scene_->lifetime : between_; }
  Clip* find(std::string_view path) const;
  const Clip* wayOut() const;
  // The views that the links under a point of the view shown lead to, the uppermost first.
  std::vector<const ViewSpec*> linksAt(Point at) const;
  // The tags ("zoom6/scale") of the copies of other views' objects under a point of the view shown, the uppermost
  // first.
  std::vector<std::string> copiesAt(Point at) const;
  // A tap that nothing took, on what the view shows of another close-up's object, leads into that close-up, where the
  // view shows a way into it: the prop is a wider door than the hotspot on it. Never into a room or a cut-scene, an
  // inner view, a hidden close-up, nor one that this view shows no way into for now. Returns whether it led anywhere.
  bool followCopyAt(Point at);
  // The view shown, then those that lie over it.
  std::vector<Scene*> scenes() const;

  // The view already shown is not entered again.
  void show(std::string name);
  void leave();
  void follow(const ViewSpec& target);
  void examine(int item);
  void closeItem();
  // The close button's touch: back to where the inner view was opened, with its sound and the level's hook.
  void close();
  void resetObject(const Clip* clip) const;

  void showOverViews();
  void removeOverViews();

  void refresh() const;
  bool busy() const;
  // Frees the views that have been left. Not while any of their steps may still be running.
  void forgetLeft() { left_.clear(); }

 private:
  void back();

  LevelClip& level_;
  Clip& layer_;
  Clip& overLayer_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<Scene>> over_, left_;
  std::string lastFrame_;  // the view from which the inner view was opened
  // Several items may share one inner view (fruit on one tray), so the view's own number names only one of them.
  int examined_ = 0, examining_ = 0;
  Lifetime between_;
};

}  // namespace quorrel
