#include "runtime/objects/ObjectSet.h"

#include <algorithm>

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr int kFadeTime = 600;

}  // namespace

ObjectSet::ObjectSet(LevelClip& level, Clip& root, std::string_view view) : level_(level) {
  bind(root, view);
}

void ObjectSet::bind(Clip& clip, std::string_view view) {
  const std::string& tag = clip.definition().tag;
  if (const auto when = level_.document.whens.find(tag); when != level_.document.whens.end()) {
    conditionals_.push_back({clip.shared_from_this(), when->second, true});
  } else if (const ObjectSpec* spec = level_.document.objectTagged(tag)) {
    const bool own = std::string_view(tag).substr(0, tag.find('/')) == view || spec->twins.contains(std::string(view));
    const Role role = tag.ends_with("#solved") ? Role::Solved : own ? Role::Live : Role::Copy;
    objects_.push_back(spec->make({level_, *spec, clip, role}));
  }
  for (const ClipPtr& child : clip.children()) bind(*child, view);
}

// A node that shows on a condition of its own shows only while both hold.
void ObjectSet::showWhile(Clip& clip, Condition condition) {
  const auto same = std::ranges::find(conditionals_, &clip, [](const Conditional& each) { return each.clip.get(); });
  if (same == conditionals_.end())
    return conditionals_.push_back({clip.shared_from_this(), std::move(condition), false});
  same->condition = [own = std::move(same->condition), also = std::move(condition)](LevelClip& level) {
    return own(level) && also(level);
  };
}

// Any object may change the view, after which the rest have nothing more to do.
void ObjectSet::enter() {
  for (const auto& object : objects_) {
    if (!retired_) object->enter();
  }
  entered_ = entering_ = true;
  refresh();
  entering_ = false;
}

// A view that its own entry steps have already left shows nothing more, and starts no fade that would outlive it.
void ObjectSet::refresh() {
  if (retired_) return;
  for (const auto& object : objects_) {
    if (entered_ && !retired_) object->refresh();
  }
  for (std::size_t i = 0; i < conditionals_.size(); ++i) {
    Conditional& each = conditionals_[i];
    const bool shown = each.condition(level_);
    if (each.fading) continue;
    const void* seenAs = &each.clip->definition();
    const std::optional<bool> before = level_.state.seen(seenAs);
    if (entering_ && each.remembered && before && *before != shown) {
      fade(i, shown);
    } else {
      each.clip->setVisible(shown);
    }
    if (entered_ && each.remembered) level_.state.see(seenAs, shown);
  }
}

// What has come or gone while the player was elsewhere fades in or out as they come back, so that they notice.
void ObjectSet::fade(std::size_t conditional, bool in) {
  Clip& clip = *conditionals_[conditional].clip;
  const double alpha = clip.definition().pose.alpha;
  conditionals_[conditional].fading = true;
  clip.setVisible(true);
  clip.setAlpha(in ? 0 : alpha);
  level_.stage.tween(clip, {.alpha = in ? alpha : 0}, kFadeTime);
  level_.stage.after(kFadeTime, fades_, level_.event([this, conditional, alpha] {
    Conditional& each = conditionals_[conditional];
    each.fading = false;
    each.clip->setAlpha(alpha);
    each.clip->setVisible(each.condition(level_));
  }));
}

void ObjectSet::retire() {
  retired_ = true;
  fades_.renew();
  for (const auto& object : objects_) object->retire();
}

bool ObjectSet::busy() const {
  return std::ranges::any_of(objects_, &SceneObject::busy);
}

}  // namespace quorrel
