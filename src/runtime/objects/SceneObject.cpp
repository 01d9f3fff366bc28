/*
 * Runs an object's steps as its clip changes state or is touched, and lets derived objects find
 * their parts and listen on them. The constructor hooks up labels, states and handlers for a live
 * object only; entering the view then runs the steps of the state that the clip is already in. The
 * callbacks registered here pass through a guard on the object's lifetime and then through the
 * level's event handling, so renewing that lifetime as the view is left cuts them off together.
 */
#include "runtime/objects/SceneObject.h"

#include <algorithm>

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

// In a copy, pack has put this before every name.
constexpr char kCopyMark = '~';
constexpr std::string_view kWaitingKey = "not yet", kWaitingMark = "waiting";
constexpr double kWaitingAlpha = 0.4;

// Another object inside this one keeps its own parts: in a copy, where every name is marked alike, the candle on a
// desk would otherwise answer for the desk's own "pt1".
Clip* nearest(Clip& root, std::string_view name, const std::string& own, const LevelDocument& document) {
  // Breadth first, so a part higher up wins over a deeper one of the same name.
  std::vector<Clip*> queue{&root};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const ClipPtr& child : queue[i]->children()) {
      // The name is tested before the tag: another object can itself be found, but the search does
      // not go inside it.
      if (child->name() == name) return child.get();
      const std::string& tag = child->definition().tag;
      if (tag == own || !document.objectTagged(tag)) queue.push_back(child.get());
    }
  }
  return nullptr;
}

}  // namespace

SceneObject::SceneObject(const Placing& placing)
    : level_(placing.level), role_(placing.role), spec_(placing.spec), clip_(placing.clip.shared_from_this()) {
  if (!live()) return;
  for (const auto& [label, state] : spec_.labels) clip_->setLabel(label, state);
  clip_->onState(lifetime_.guard([this](int state) { level_.handle([&] { runState(state); }); }));
  // The closures refer to their handlers inside the spec, which must stay in place for as long as
  // they can fire. A path that finds no clip is passed over.
  for (const ObjectSpec::Handler& handler : spec_.handlers) {
    Clip* target = handler.path.empty() ? clip_.get() : child(handler.path);
    if (target)
      onTouch(*target, handler.kind, "steps", [this, &handler](const TouchEvent&) { level_.run(handler.steps); });
  }
}

void SceneObject::enter() {
  if (live()) runState(clip_->state());
}

void SceneObject::runState(int state) const {
  if (const auto steps = spec_.states.find(state); steps != spec_.states.end()) level_.run(steps->second);
}

// Each name is sought beneath the clip found for the one before. In "door.knob", dropping five
// characters leaves "knob"; the last name has no dot after it, so the cut is capped at what is
// left. An empty path gives the object's own clip.
Clip* SceneObject::child(std::string_view path) const {
  Clip* clip = clip_.get();
  while (clip && !path.empty()) {
    const std::string name(path.substr(0, path.find('.')));
    clip = nearest(*clip, named(name), clip_->definition().tag, level_.document);
    path.remove_prefix(std::min(path.size(), name.size() + 1));
  }
  return clip;
}

std::string SceneObject::named(std::string_view name) const {
  return live() ? std::string(name) : kCopyMark + std::string(name);
}

void SceneObject::waitWith(Clip& control, bool waiting, const Steps& steps) const {
  control.setAlpha(waiting ? kWaitingAlpha : 1);
  if (!live()) return;
  if (!waiting) return control.off(Touch::Click, kWaitingKey);
  // The steps are held by reference until a touch comes, so they must outlive this handler: a
  // temporary will not do.
  keepTouch(control, Touch::Click, kWaitingKey, [this, &steps](const TouchEvent& touch) {
    level_.controls.showNotYet(touch.position);
    waited(steps);
  });
}

void SceneObject::markWaiting(bool waiting, const Steps& steps) const {
  Clip* mark = child(kWaitingMark);
  if (!mark) return;
  if (!waiting || !live()) return mark->off(Touch::Click, kWaitingKey);
  keepTouch(*mark, Touch::Click, kWaitingKey, [this, &steps](const TouchEvent& touch) {
    level_.controls.showNotYet(touch.position);
    waited(steps);
  });
}

void SceneObject::waited(const Steps& steps) const {
  if (!steps.empty()) return level_.run(steps);
  // A level that leaves this hook empty falls back to the general one, so the touch is still
  // answered.
  const bool hasClueLine = !level_.document.hooks[static_cast<std::size_t>(Hook::ClueWaiting)].empty();
  level_.run(hasClueLine && awaitsItsClue() ? Hook::ClueWaiting : Hook::Waiting);
}

bool SceneObject::awaitsItsClue() const {
  std::string lock = clip_->definition().tag;
  // Clues are keyed with dots where tags have slashes: the tag "hall/safe" looks up "hall.safe".
  std::ranges::replace(lock, '/', '.');
  const auto clue = level_.document.clues.find(lock);
  if (clue == level_.document.clues.end()) return false;
  return std::ranges::any_of(clue->second.seen, [this](const auto& owner) {
    return std::ranges::any_of(owner.second, [this](const std::string& flag) { return level_.state.get(flag) == 0; });
  });
}

std::function<void()> SceneObject::event(std::function<void()> action) const {
  return lifetime_.guard([&level = level_, action = std::move(action)] { level.handle(action); });
}

// A touch handler that runs `action` as an event of the level, dropped once the view has been left.
std::function<void(const TouchEvent&)> SceneObject::levelEvent(std::function<void(const TouchEvent&)> action) const {
  return lifetime_.guard(
      [&level = level_, action = std::move(action)](const TouchEvent& touch) { level.handle([&] { action(touch); }); });
}

void SceneObject::onTouch(Clip& target, Touch kind, std::string_view key,
                          std::function<void(const TouchEvent&)> action) const {
  target.on(kind, levelEvent(std::move(action)), key);
}

void SceneObject::keepTouch(Clip& target, Touch kind, std::string_view key,
                            std::function<void(const TouchEvent&)> action) const {
  target.keep(kind, levelEvent(std::move(action)), key);
}

}  // namespace quorrel
