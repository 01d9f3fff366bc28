// The behaviour bound to one clip of a view. It keeps nothing between visits: it follows the level's flags.
// In any other view than its own it is a copy, which only takes the pose that the flags call for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/Clip.h"
#include "runtime/document/Steps.h"

namespace quorrel {

class LevelClip;
class SceneObject;
struct ObjectSpec;

enum class Role {
  Live,
  Copy,
  Solved,  // a copy in a clue or a hint, which shows how the object ends
};

struct Placing {
  LevelClip& level;
  const ObjectSpec& spec;
  Clip& clip;
  Role role;
};

struct ObjectSpec {
  struct Handler {
    Touch kind;
    std::string path;  // empty for the object itself
    Steps steps;
  };

  std::string name;
  std::string source;                         // "file:line" of its place in the level's document
  std::map<std::string, std::string> waived;  // layout findings that the document accepts here, with the reasons
  std::map<std::string, int> labels;
  std::map<int, Steps> states;
  std::set<int> sounding;       // the states whose steps only play sounds
  std::set<std::string> twins;  // the other views in which its copy acts as it does in its own
  std::vector<Handler> handlers;
  std::function<std::unique_ptr<SceneObject>(const Placing&)> make;
};

// One move of a puzzle: a tap on the control, or, with a duration, holding it (or nothing) that long.
struct Move {
  Clip* control;
  int duration = 0;
};

class SceneObject {
 public:
  explicit SceneObject(const Placing& placing);
  virtual ~SceneObject() = default;

  Clip& clip() const { return *clip_; }

  // Its view has been entered.
  virtual void enter();
  // Something has happened, and flags may have changed.
  virtual void refresh() {}
  virtual void reset() {}
  // While an object is busy, the level takes no input.
  virtual bool busy() const { return false; }
  // The moves that solve it from here, if it is a puzzle that can be solved now.
  virtual std::vector<Move> solution() const { return {}; }
  // The pictures of items that a touch would take now.
  virtual std::vector<Clip*> offered() const { return {}; }
  // The same, with the item that each shows.
  virtual std::vector<std::pair<int, Clip*>> offeredItems() const { return {}; }
  // Sends one item that it shows on offer to the strip, as a touch on it would. False if it sent none.
  virtual bool handOver() { return false; }
  const ObjectSpec& spec() const { return spec_; }

  // Its view has been left: nothing of it runs any more.
  void retire() { lifetime_.renew(); }

 protected:
  bool live() const { return role_ == Role::Live; }
  // Present or not. Null if the drawing has no such child.
  Clip* child(std::string_view path) const;
  // A part's name as this object's drawing has it: a copy's names are marked.
  std::string named(std::string_view name) const;
  // Makes `action` an event of the level, which is dropped once the view has been left.
  std::function<void()> event(std::function<void()> action) const;
  void onTouch(Clip& target, Touch kind, std::string_view key, std::function<void(const TouchEvent&)> action) const;
  // The same for a control of its own, such as a lock's wheel: the touch that it takes goes no further, so that the
  // thing beneath it, which the lock sits on, does not answer it too.
  void keepTouch(Clip& target, Touch kind, std::string_view key, std::function<void(const TouchEvent&)> action) const;
  void runState(int state) const;
  // A control of a lock that waits is dim and dead, and a touch on it shows a padlock and runs the lock's `waiting`
  // steps, which tell that it waits for something. So does a touch on the padlock that the lock bears meanwhile.
  void waitWith(Clip& control, bool waiting, const Steps& steps) const;
  void markWaiting(bool waiting, const Steps& steps) const;
  // Runs the lock's own `waiting` steps; without them, the level's `clue waiting` hook while a flag that the sight of
  // its clue sets is still unset, and otherwise its `waiting` hook.
  void waited(const Steps& steps) const;

  LevelClip& level_;
  const Role role_;
  Lifetime lifetime_;

 private:
  std::function<void(const TouchEvent&)> levelEvent(std::function<void(const TouchEvent&)> action) const;
  // Whether a flag that the sight of its clue sets, where it is a lock with a clue, is still unset.
  bool awaitsItsClue() const;

  const ObjectSpec& spec_;
  const ClipPtr clip_;
};

}  // namespace quorrel
