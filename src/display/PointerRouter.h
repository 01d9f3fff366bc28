// Finds the clip under the pointer, and turns the pointer's ups, downs and moves into that clip's events.
// It also moves the clip that is being dragged. Stage is its public face.
#pragma once

#include <memory>

#include "display/Clip.h"

namespace quorrel {

class PointerRouter {
 public:
  void down(Clip& root, Point position);
  void move(Clip& root, Point position);
  void up(Clip& root, Point position);
  void leave(Clip& root);

  Point position() const { return position_; }
  Clip* targetAt(Clip& root, Point position) const;

  void startDrag(Clip& clip);
  void stopDrag(const Clip& clip);
  Clip* dragged() const { return dragged_.lock().get(); }

 private:
  Clip* targetIn(Clip& clip, Point inParent) const;
  // Returns what is under the pointer once Over and Out have been handled.
  ClipPtr moveTo(Clip& root, Point position);
  void hover(const ClipPtr& target);
  void send(Touch kind, Clip& target) const;

  Point position_;
  Point dragOffset_;  // in the units of the dragged clip's parent
  std::weak_ptr<Clip> pressed_, hovered_, dragged_;
};

}  // namespace quorrel
