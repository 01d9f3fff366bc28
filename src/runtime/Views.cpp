#include "runtime/Views.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

// Making a view costs far more than a step does, so one event may pass through only a few.
constexpr std::size_t kMostViewsAnEvent = 12;

}  // namespace

Views::Views(LevelClip& level, Clip& layer, Clip& overLayer) : level_(level), layer_(layer), overLayer_(overLayer) {
  level.interface["downbtn"].onClick(level.event([this] { back(); }));
  level.interface["closeBtn"].onClick(level.event([this] { close(); }));
}

const std::string& Views::label() const {
  static const std::string kSetUp = "game";
  return scene_ ? scene_->view.label : kSetUp;
}

std::vector<Scene*> Views::scenes() const {
  std::vector<Scene*> all;
  if (scene_) all.push_back(scene_.get());
  for (const auto& scene : over_) all.push_back(scene.get());
  return all;
}

Clip* Views::find(std::string_view path) const {
  for (const Scene* scene : scenes()) {
    if (Clip* clip = scene->clip->find(path)) return clip;
  }
  return nullptr;
}

const Clip* Views::wayOut() const {
  if (!scene_) return nullptr;
  if (examined()) return &level_.interface["closeBtn"];
  if (!scene_->view.way.empty()) return find(scene_->view.way);
  return &level_.interface["downbtn"];
}

std::vector<const ViewSpec*> Views::linksAt(Point at) const {
  std::vector<const ViewSpec*> links;
  if (!scene_) return links;
  const std::function<void(const Clip&)> gather = [&](const Clip& clip) {
    const auto found = level_.document.views.find(clip.name());
    if (found != level_.document.views.end() && found->second.records && clip.shown() && clip.bounds().contains(at) &&
        !found->second.hidden(level_)) {
      links.push_back(&found->second);
    }
    for (const ClipPtr& child : clip.children()) gather(*child);
  };
  for (const ClipPtr& child : scene_->clip->children()) gather(*child);
  std::ranges::reverse(links);
  return links;
}

std::vector<std::string> Views::copiesAt(Point at) const {
  std::vector<std::string> copies;
  if (!scene_) return copies;
  const std::function<void(const Clip&)> gather = [&](const Clip& clip) {
    const std::string& tag = clip.definition().tag;
    const ObjectSpec* object = level_.document.objectTagged(tag);
    // A twin acts here, but it is still a copy of what its own view works.
    const bool copy = clip.name().starts_with('~') || (object && object->twins.contains(scene_->view.name));
    if (copy && object && clip.shown() && clip.bounds().contains(at)) copies.push_back(tag);
    for (const ClipPtr& child : clip.children()) gather(*child);
  };
  for (const ClipPtr& child : scene_->clip->children()) gather(*child);
  std::ranges::reverse(copies);
  return copies;
}

bool Views::followCopyAt(Point at) {
  if (!scene_) return false;
  // Only a way in that this view shows for now opens the close-up from here: a close-up that the level enters by its
  // own steps, or from elsewhere, is not entered by a touch on what this view shows of it.
  const std::function<bool(const Clip&, const std::string&)> open = [&](const Clip& clip, const std::string& name) {
    if (!clip.shown()) return false;
    if (clip.name() == name) return true;
    return std::ranges::any_of(clip.children(), [&](const ClipPtr& child) { return open(*child, name); });
  };
  for (const std::string& tag : copiesAt(at)) {
    const auto found = level_.document.views.find(tag.substr(0, tag.find('/')));
    if (found == level_.document.views.end()) continue;
    const ViewSpec& view = found->second;
    if (view.back.empty() || view.item || !view.records || view.hidden(level_) || is(view.name) ||
        !open(*scene_->clip, view.name)) {
      continue;
    }
    follow(view);
    return true;
  }
  return false;
}

void Views::leave() {
  if (!scene_) return;
  const bool inner = examined() != 0;
  scene_->leave();
  left_.push_back(std::move(scene_));
  level_.hints.cancel();
  level_.itemUse.cancel();
  level_.switchInput(true);
  level_.inventory.showAll();
  level_.inventory.hideName();
  level_.controls.hideResetNote();
  level_.controls.hideSay();
  if (inner) level_.inventory.removeSpent();
}

void Views::show(std::string name) {
  const int item = std::exchange(examining_, 0);
  if (is(name) || left_.size() >= kMostViewsAnEvent) return;
  const ViewSpec& view = level_.document.views.at(name);
  if (view.item && !examined()) lastFrame_ = scene_ ? scene_->view.name : level_.state.currentlabel();
  leave();
  examined_ = view.item && item && level_.document.items.at(item).view == name ? item : view.item;
  scene_ = std::make_unique<Scene>(level_, view, layer_);
  Scene& scene = *scene_;

  level_.interface["downbtn"].setVisible(!view.back.empty());
  level_.interface["closeBtn"].setVisible(view.item != 0);
  // An inner view lies over the view that it was opened from, whose room the bar still names.
  if (!view.item) level_.controls.nameRoom(level_.document.roomNames ? view.room : "");
  if (view.item) level_.inventory.hide(examined_);
  if (view.records) level_.state.recordView(view);
  if (view.reckons()) level_.meter.update();
  // The views outside play run their own steps after what the runtime does there, such as reporting the escape.
  if (level_.title.entered(name, *scene.clip)) {
    level_.run(view.steps);
    return scene.objects.enter();
  }
  level_.run(view.steps);
  scene.objects.enter();
  if (scene_.get() == &scene) level_.run(Hook::View);
}

void Views::follow(const ViewSpec& target) {
  if (!level_.playing()) return;
  if (target.index && target.lists) level_.host().listSceneHint(target.index);
  level_.host().playsound("arrowsnd");
  show(target.name);
}

void Views::back() {
  if (!level_.playing() || !scene_ || scene_->view.back.empty() || !level_.document.guards.back(level_)) return;
  level_.host().playsound("arrowsnd");
  show(scene_->view.back);
  level_.run(Hook::Back);
}

// Not from a cut-scene, which would be cut short and never be returned to. From another item's inner view it takes
// that one's place, and closing it still leads back to where the first was opened.
void Views::examine(int item) {
  if (!scene_ || (!scene_->view.records && !examined())) return;
  const std::string& view = level_.document.items.at(item).view;
  if (is(view) && examined_ != item) {
    level_.inventory.showAll();
    level_.inventory.hide(examined_ = item);
  }
  examining_ = item;
  show(view);
}

void Views::closeItem() {
  if (examined()) show(lastFrame_);
}

void Views::close() {
  if (!level_.playing() || !examined() || !level_.document.guards.close(level_)) return;
  level_.host().playsound("arrowsnd");
  closeItem();
  level_.run(Hook::Closed);
}

void Views::resetObject(const Clip* clip) const {
  for (const Scene* scene : scenes()) {
    for (const auto& object : scene->objects.objects()) {
      if (&object->clip() == clip) object->reset();
    }
  }
}

void Views::showOverViews() {
  for (const auto& [name, view] : level_.document.views) {
    if (view.over) over_.push_back(std::make_unique<Scene>(level_, view, overLayer_));
  }
  for (Scene* scene : scenes()) scene->objects.enter();
}

void Views::removeOverViews() {
  for (auto& scene : std::exchange(over_, {})) {
    scene->leave();
    left_.push_back(std::move(scene));
  }
}

void Views::refresh() const {
  for (Scene* scene : scenes()) scene->objects.refresh();
}

bool Views::busy() const {
  return std::ranges::any_of(scenes(), [](const Scene* scene) { return scene->objects.busy(); });
}

}  // namespace quorrel
