#include "runtime/objects/ObjectSet.h"

#include "runtime/LevelClip.h"

namespace quorrel {

ObjectSet::ObjectSet(LevelClip& level, Clip& root, std::string_view view) : level_(level) {
  bind(root, view);
}

void ObjectSet::bind(Clip& clip, std::string_view view) {
  const std::string& tag = clip.definition().tag;
  if (const auto when = level_.document.whens.find(tag); when != level_.document.whens.end()) {
    showWhile(clip, when->second);
  } else if (const ObjectSpec* spec = level_.document.objectTagged(tag)) {
    const bool own = std::string_view(tag).substr(0, tag.find('/')) == view;
    const Role role = tag.ends_with("#solved") ? Role::Solved : own ? Role::Live : Role::Copy;
    objects_.push_back(spec->make({level_, *spec, clip, role}));
  }
  for (const ClipPtr& child : clip.children()) bind(*child, view);
}

void ObjectSet::showWhile(Clip& clip, Condition condition) {
  conditionals_.emplace_back(clip.shared_from_this(), std::move(condition));
}

// Any object may change the view, after which the rest have nothing more to do.
void ObjectSet::enter() {
  for (const auto& object : objects_) {
    if (!retired_) object->enter();
  }
  entered_ = true;
  refresh();
}

void ObjectSet::refresh() {
  for (const auto& object : objects_) {
    if (entered_ && !retired_) object->refresh();
  }
  for (const auto& [clip, condition] : conditionals_) clip->setVisible(condition(level_));
}

void ObjectSet::retire() {
  retired_ = true;
  for (const auto& object : objects_) object->retire();
}

bool ObjectSet::busy() const {
  return std::ranges::any_of(objects_, &SceneObject::busy);
}

}  // namespace quorrel
