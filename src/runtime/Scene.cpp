/*
 * Builds a view's clip with its arrows, links, skip and rolls, and adds it to the layer once all
 * are in place. Clicks on links are guarded by the scene's lifetime, which leave() renews first,
 * so that they end before the objects are retired and the clip goes.
 */
#include "runtime/Scene.h"

#include "runtime/LevelClip.h"
#include "runtime/hints/HintRoll.h"
#include "runtime/hints/SkipPuzzleHook.h"

namespace quorrel {

Scene::Scene(LevelClip& level, const ViewSpec& spec, Clip& layer)
    : view(spec), clip(level.make(spec.name)), objects(level, *clip, spec.name) {
  for (const Arrow& arrow : view.arrows) clip->add(level.make("Arrow_" + arrow.side, arrow.target));
  // The arrows are already in and are searched for links; the skip and the rolls come later and
  // are not.
  for (const ClipPtr& child : clip->children()) link(level, *child);
  if (view.skip) {
    objects.showWhile(clip->add(makeSkipPuzzleHook(level, *view.skip, lifetime)),
                      [&skip = *view.skip](LevelClip& now) { return skip.shown(now) && !now.state.get(skip.solves); });
  }
  for (const RollSpec& roll : view.rolls) objects.showWhile(clip->add(makeHintRoll(level, roll, lifetime)), roll.shown);
  layer.add(clip);
}

// Whatever is named like a view leads there.
void Scene::link(LevelClip& level, Clip& from) {
  for (const ClipPtr& child : from.children()) link(level, *child);
  const auto found = level.document.views.find(from.name());
  // A view that does not record gets no link, even where a clip bears its name.
  if (found == level.document.views.end() || !found->second.records) return;
  const ViewSpec& target = found->second;
  from.onClick(lifetime.guard(level.event([&level, &target] { level.views.follow(target); })));
  objects.showWhile(from, [&target](LevelClip& now) { return !target.hidden(now); });
}

void Scene::leave() {
  lifetime.renew();
  objects.retire();
  clip->remove();
}

}  // namespace quorrel
