// A clip's place in the tree, its look and its text.
#include "display/Clip.h"

#include <ranges>
#include <stdexcept>
#include <utility>

#include "display/Stage.h"
#include "display/TextField.h"

namespace quorrel {
namespace {

bool leftOutOfPaths(const Clip& clip) {
  return clip.name().empty() || clip.name().front() == '~';
}

// Topmost first. Layers are looked through, so that how a drawing was cut up does not decide what is nearest.
void collectNamed(const Clip& clip, bool presentOnly, std::vector<Clip*>& named) {
  for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
    if (presentOnly && !(*child)->present()) continue;
    // A clip whose name begins with '~' is both listed and looked through, so it can be found by
    // its own name though paths omit it.
    if (!(*child)->name().empty()) named.push_back(child->get());
    if (leftOutOfPaths(**child)) collectNamed(**child, presentOnly, named);
  }
}

}  // namespace

Clip::Clip(Stage& stage, LvxFilePtr file, const ClipDefinition& definition)
    : stage_(stage),
      file_(std::move(file)),
      definition_(definition),
      name_(definition.name),
      pose_(definition.pose),
      visible_(definition.visible),
      mask_(definition.mask),
      area_(definition.area),
      state_(definition.firstState),
      solid_(definition.solid) {
  if (definition.picture && file_) picture_ = file_->picture(definition.picture->file);
  if (definition.text) text_ = std::make_unique<TextField>(*definition.text, file_);
}

Clip::~Clip() {
  // A child that is held elsewhere outlives this clip, and would be left with a dangling parent.
  for (const ClipPtr& child : children_) child->parent_ = nullptr;
}

void Clip::build() {
  for (const ClipDefinition& child : definition_.children) {
    children_.push_back(stage_.instantiate(file_, child));
    children_.back()->parent_ = this;
  }
  // The children are in place by now, so the first state is shown with them.
  if (definition_.states > 0) showState(state_);
  if (definition_.playing) play();
}

Stage& Clip::stage() const {
  return stage_;
}
const ClipDefinition& Clip::definition() const {
  return definition_;
}
const std::string& Clip::name() const {
  return name_;
}
void Clip::setName(std::string name) {
  name_ = std::move(name);
}
Clip* Clip::parent() const {
  return parent_;
}
const std::vector<ClipPtr>& Clip::children() const {
  return children_;
}
const Lifetime& Clip::lifetime() const {
  return lifetime_;
}

std::string Clip::path() const {
  std::string above = parent_ ? parent_->path() : "";
  // With "door" inside "~cut" inside "room", the door's path is "room.door": the middle clip just
  // passes on the path above it.
  if (leftOutOfPaths(*this)) return above;
  return above.empty() ? name_ : above + '.' + name_;
}

Clip& Clip::add(ClipPtr child) {
  // Adding a clip to itself or to something inside it would make a cycle, in which path() and
  // contains() would never end.
  if (!child || child->contains(*this)) throw std::invalid_argument("cannot add that clip to '" + path() + "'");
  Clip& added = *child;
  // A clip that is already here is only raised; its state and presence are left alone.
  if (added.parent_ == this) {
    added.bringToFront();
    return added;
  }
  // The `child` parameter keeps the clip alive while its former parent lets go of it.
  added.detach();
  added.parent_ = this;
  children_.push_back(std::move(child));
  if (const auto state = stateForChildren()) {
    added.follow(*state);
  } else {
    added.present_ = true;
  }
  added.noteChange();
  return added;
}

void Clip::detach() {
  if (!parent_) return;
  // Must come before the parent is cleared, as a clip without its parent no longer counts as shown
  // and its disappearance would go unnoticed.
  noteChange();
  // The parent may have held the last pointer, so the clip may be gone after this statement unless
  // someone else holds it.
  std::erase(std::exchange(parent_, nullptr)->children_, shared_from_this());
}

void Clip::remove() {
  if (!parent_) return;
  // Stored before detaching, so that the clip outlives the loss of its parent's pointer.
  stage_.removed_.push_back(shared_from_this());
  detach();
}

void Clip::removeChildren() {
  while (!children_.empty()) children_.back()->remove();
}

void Clip::bringToFront() {
  if (!parent_ || parent_->children_.back().get() == this) return;
  auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &ClipPtr::get);
  // Moves this clip to the end and keeps the order of the rest: raising b in a, b, c gives a, c,
  // b.
  std::rotate(self, self + 1, siblings.end());
  noteChange();
}

bool Clip::contains(const Clip& other) const {
  return &other == this || (other.parent_ && contains(*other.parent_));
}

Clip* Clip::find(std::string_view path) {
  return search(path, true);
}

Clip& Clip::operator[](std::string_view path) {
  Clip* found = search(path, true);
  // The second search runs only if the first fails, so a present clip wins over a nearer one that
  // is not present.
  if (!found) found = search(path, false);
  if (!found) throw std::out_of_range("no clip '" + std::string(path) + "' in '" + this->path() + "'");
  return *found;
}

Clip* Clip::search(std::string_view path, bool presentOnly) {
  const std::size_t dot = path.find('.');
  Clip* first = nearestNamed(path.substr(0, dot), presentOnly);
  // There is no going back: for "a.b" the nearest a is chosen, and if it has no b the result is
  // null, even if another a has one.
  return first && dot != std::string_view::npos ? first->search(path.substr(dot + 1), presentOnly) : first;
}

Clip* Clip::nearestNamed(std::string_view name, bool presentOnly) {
  std::vector<Clip*> queue;
  collectNamed(*this, presentOnly, queue);
  // Goes level by level, so that the nearest match comes first. The queue grows during the loop,
  // which is why it is walked by index.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    Clip* clip = queue[next];
    if (clip->name_ == name) return clip;
    // Clips left out of paths were already looked through when they were collected, so going into
    // them again would list their contents twice.
    if (!leftOutOfPaths(*clip)) collectNamed(*clip, presentOnly, queue);
  }
  return nullptr;
}

bool Clip::drawsSomething() const {
  if (!visible_ || !present_ || pose_.alpha <= 0) return false;
  return picture_ || text_ || glow_ || std::ranges::any_of(children_, &Clip::drawsSomething);
}

// Asks for a new frame only if the clip can be seen. The walk upwards is needed because shown()
// ignores alpha, and drawsSomething() looks only at this clip and those below it.
void Clip::noteChange() const {
  if (stage_.changed_) return;
  for (const Clip* clip = parent_; clip; clip = clip->parent_) {
    if (clip->pose_.alpha <= 0) return;
  }
  stage_.changed_ = shown() && drawsSomething();
}

// Noted on both sides, as the clip may be in sight only before or only after.
template <typename Value>
void Clip::change(Value& field, const Value& value) {
  if (field == value) return;
  noteChange();
  field = value;
  noteChange();
}

const Pose& Clip::pose() const {
  return pose_;
}
void Clip::setPose(const Pose& pose) {
  change(pose_, pose);
}
Point Clip::position() const {
  return {pose_.x, pose_.y};
}

void Clip::setPosition(Point position) {
  change(pose_.x, position.x);
  change(pose_.y, position.y);
}

void Clip::setScale(double scale) {
  change(pose_.scaleX, scale);
  change(pose_.scaleY, scale);
}

void Clip::setRotation(double degrees) {
  change(pose_.rotation, degrees);
}
void Clip::setAlpha(double alpha) {
  change(pose_.alpha, alpha);
}
bool Clip::visible() const {
  return visible_;
}
void Clip::setVisible(bool visible) {
  change(visible_, visible);
}
bool Clip::present() const {
  return present_;
}
// The top of a detached tree is not the stage's root, so nothing in such a tree is shown.
bool Clip::shown() const {
  return visible_ && present_ && (parent_ ? parent_->shown() : this == stage_.root_.get());
}
void Clip::setGlow(std::optional<Colour> colour) {
  change(glow_, colour);
}
void Clip::setMask(std::optional<Rect> mask) {
  change(mask_, mask);
}
void Clip::setArea(std::optional<Rect> area) {
  // Set without change(), as an area by itself draws nothing and needs no new frame.
  area_ = area;
}

std::string Clip::text() const {
  return text_ ? text_->text(stage_.language()) : "";
}

void Clip::setText(std::string literal) {
  // Without a text box this does nothing. A frame is asked for only if set() returns true.
  if (text_ && text_->set({std::move(literal)})) noteChange();
}

void Clip::setLocalisedText(std::string key, std::vector<std::string> arguments, LvxFilePtr file) {
  if (text_ && text_->set({std::move(key), std::move(arguments), file ? std::move(file) : file_})) noteChange();
}

}  // namespace quorrel
