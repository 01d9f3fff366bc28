/*
 * Compares what the running level can still come to with what a new game could. The constructor
 * works out the new game's reach once and notes which prop owns each stage; `standing` turns the
 * live state into a start for the rules, and `lost` names the difference.
 */
#include "drive/Prospects.h"

#include "runtime/LevelClip.h"
#include "runtime/objects/Prop.h"

namespace quorrel {

namespace {

constexpr std::size_t kNamed = 6;

}  // namespace

// `fresh_` is computed from `rules_`, so `rules_` must stay declared before it.
Prospects::Prospects(LevelClip& level)
    : rules_(*level.file, level.file->level()), fresh_(rules_.reach(rules_.newGame())) {
  // Each prop is made once as a copy, which does nothing but hold its stages, whose addresses the running level's
  // record of stages seen waiting names.
  for (const auto& [name, view] : level.document.views) {
    for (const ObjectSpec& object : view.objects) {
      const ClipPtr clip = level.stage.make();
      const std::unique_ptr<SceneObject> made = object.make({level, object, *clip, Role::Copy});
      if (const auto* prop = dynamic_cast<const Prop*>(made.get())) {
        for (const PropSpec::Stage& stage : prop->stages().stages) owners_[&stage] = name + "/" + object.name;
      }
    }
  }
}

Reachability::Start Prospects::standing(LevelClip& level) const {
  Reachability::Start start;
  for (const auto& [flag, kind] : level.document.flags) {
    if (const int value = level.state.get(flag)) start.flags[flag] = value;
  }
  for (const int item : level.items()) start.held.insert(item);
  // An inner view closes into the view that it was opened over.
  start.shown.insert(level.state.currentlabel());
  for (const Scene* scene : level.views.scenes()) start.shown.insert(scene->view.name);
  // Only stages seen but not yet played count as waiting; things that belong to no prop are passed
  // over.
  for (const auto& [thing, played] : level.state.seen()) {
    if (const auto owner = owners_.find(thing); !played && owner != owners_.end()) start.waiting.insert(owner->second);
  }
  return start;
}

std::string Prospects::lost(LevelClip& level) const {
  const Reachability::Had had = rules_.reach(standing(level));
  if (had.reachesEnd()) return "";
  std::vector<std::string> gone;
  for (const int item : fresh_.items) {
    if (!had.canHold(item)) gone.push_back("item " + std::to_string(item));
  }
  for (const std::string& view : fresh_.views) {
    // The end is already known to be out of reach here, so naming these two views would add
    // nothing.
    if (!had.canEnter(view) && view != "final" && view != "cong") gone.push_back(view);
  }
  for (const auto& [flag, values] : fresh_.flags) {
    if (values.nonzero && !had.canBeSet(flag) && !level.state.get(flag)) gone.push_back(flag);
  }
  std::string text;
  // With eight things gone, six are named and " and 2 more" follows.
  for (std::size_t i = 0; i < gone.size() && i < kNamed; ++i) text += (i ? ", " : "") + gone[i];
  if (gone.size() > kNamed) text += " and " + std::to_string(gone.size() - kNamed) + " more";
  return text.empty() ? "the way out" : text;
}

}  // namespace quorrel
