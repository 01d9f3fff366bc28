// The root of the display tree, with the time that moves it: playing clips, timers and tweens.
// The main loop feeds it time and pointer events, and draws it when it has changed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Animator.h"
#include "display/Clip.h"
#include "display/Lifetime.h"
#include "display/LvxFile.h"
#include "display/Painter.h"
#include "display/PointerRouter.h"
#include "display/Timers.h"

namespace quorrel {

class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  Clip& root();

  // An empty clip.
  ClipPtr make(std::string name = {});
  // An instance of a class of the file, or null if it has none of that name.
  ClipPtr make(const LvxFilePtr& file, std::string_view className, std::string name = {});
  // An instance of a definition that lives as long as `file`: one of its classes, or a clip inside one.
  ClipPtr instantiate(const LvxFilePtr& file, const ClipDefinition& definition);

  // One of the twenty language labels.
  const std::string& language() const;
  void setLanguage(std::string label);

  // Time, in milliseconds. A timer is dropped when `owner` ends or is renewed, which is also how to cancel one.
  std::int64_t now() const;
  void after(int delay, const Lifetime& owner, std::function<void()> action);
  void every(int interval, const Lifetime& owner, std::function<void()> action);
  // Replaces the clip's running tween, whose `done` is then never called. Dropped when the clip is destroyed.
  void tween(Clip& clip, TweenTarget target, int duration, std::function<void()> done = {},
             Easing easing = Easing::Out);
  void stopTween(Clip& clip);

  // For the main loop. Everything that falls due up to `time` happens, in order and at its own time.
  void advanceTo(std::int64_t time);
  std::optional<std::int64_t> nextDue() const;
  // A tween, a playing clip other than an idle loop, or a one-shot timer of under 3 s is pending.
  bool busy() const;

  void pointerDown(Point position);
  void pointerMove(Point position);
  void pointerUp(Point position);
  void pointerLeft();
  Point pointer() const;
  // How many presses the pointer has begun, this one counted while its handlers run.
  int presses() const { return presses_; }
  // The clip that a press there would go to.
  Clip* touchTarget(Point position);

  bool changed() const;
  void draw(Canvas& canvas);

 private:
  friend class Clip;

  void releaseRemoved();

  std::string language_;
  std::int64_t now_ = 0;
  bool changed_ = true;
  bool advancing_ = false;
  int presses_ = 0;
  Timers timers_;
  Animator animator_;
  PointerRouter pointer_;
  Painter painter_;
  std::vector<ClipPtr> removed_;  // kept until the event that removed them is over
  ClipPtr root_;
};

}  // namespace quorrel
