// A node of the display tree: a pose, perhaps a picture or a text, numbered states, children and pointer handlers.
//
// The children of a definition are made with their parent and stay with it. One that lives for a range of states is
// "present" only within it, and comes back as laid out each time the range is entered, with its handlers kept.
// (Its pose, visibility, glow and state are reset; its text and its input settings stay.)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/ClipDefinition.h"
#include "display/Lifetime.h"
#include "display/LvxFile.h"

namespace quorrel {

class Clip;
class Picture;
class Stage;
class TextField;
using ClipPtr = std::shared_ptr<Clip>;

// Move goes to the clip that took the press. Leave is the pointer leaving the window, and goes to every listener.
// End follows Release, and goes to the clip that took the press wherever the pointer is and whatever the gates say.
// An event that no clip takes is heard by the listeners of the root.
enum class Touch { Press, Release, Click, Move, Over, Out, Leave, End };

struct TouchEvent {
  Touch kind;
  Point position;  // on the stage
  Clip* target;    // the innermost clip that takes touches there; null for Leave
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  using Handler = std::function<void(const TouchEvent&)>;

  // `definition` must live as long as `file`. Clips are made by Stage::make.
  Clip(Stage& stage, LvxFilePtr file, const ClipDefinition& definition);
  ~Clip();

  // The tree.
  Stage& stage() const;
  const ClipDefinition& definition() const;
  // Null for a clip that was made empty.
  const LvxFilePtr& file() const { return file_; }
  const std::string& name() const;
  void setName(std::string name);
  // The dotted names from the root down, without unnamed clips and those whose name begins with '~'.
  std::string path() const;
  Clip* parent() const;
  const std::vector<ClipPtr>& children() const;
  // Puts it on top, taking it from its former parent.
  Clip& add(ClipPtr child);
  // Safe from within the clip's own handlers and scripts: it stays alive until the current event has been handled.
  void remove();
  void removeChildren();
  void bringToFront();
  // Whether `other` is this clip or lies inside it.
  bool contains(const Clip& other) const;
  // Each name of the dotted path is the nearest descendant of that name, at any depth. Only present clips are found.
  Clip* find(std::string_view path);
  // The same, present or not, for layouts that the code can rely on. Throws std::out_of_range.
  Clip& operator[](std::string_view path);
  // Ends when the clip is destroyed.
  const Lifetime& lifetime() const;

  // The look.
  const Pose& pose() const;
  void setPose(const Pose& pose);
  Point position() const;
  void setPosition(Point position);
  void setScale(double scale);
  void setRotation(double degrees);
  void setAlpha(double alpha);
  bool visible() const;
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool present() const;
  // On the stage, and it and all above it present and visible.
  bool shown() const;
  void setGlow(std::optional<Colour> colour);
  void setMask(std::optional<Rect> mask);
  void setArea(std::optional<Rect> area);
  const std::optional<Colour>& glow() const { return glow_; }
  const std::optional<Rect>& mask() const { return mask_; }
  const std::shared_ptr<const Picture>& picture() const { return picture_; }

  // Text, for a clip that has a text box. A localised one follows the stage's language by itself.
  std::string text() const;
  void setText(std::string literal);
  // `key` is looked up in `file`, or else in the clip's own; "{0}", "{1}" in it stand for the arguments.
  void setLocalisedText(std::string key, std::vector<std::string> arguments = {}, LvxFilePtr file = {});
  TextField* textField() const { return text_.get(); }

  // States, from 1. Numbers out of range are clamped; an unknown label changes nothing.
  int state() const;
  int stateCount() const;
  // The nearest label at or before the current state.
  std::string label() const;
  // Adds a label to those of its definition.
  void setLabel(const std::string& label, int state) { labels_[label] = state; }
  std::optional<int> stateOf(std::string_view label) const;
  bool playing() const;
  // Both run the script at once, if the state is another than the current one.
  void goTo(int state);
  void goTo(std::string_view label);
  void playFrom(int state);
  void playFrom(std::string_view label);
  // Past its last state a playing clip goes on at state 1.
  void play();
  void stop();
  // Plays from `first` and stops at `last` (0: the last state), then calls `done` unless it was interrupted.
  // It plays backwards if `last` comes before `first`.
  void playOnce(int first = 1, int last = 0, std::function<void()> done = {});
  // Marks its playing and its tweens as decoration, which never makes the stage busy.
  void setIdle(bool idle) { idle_ = idle; }
  // The script that runs on entering any state.
  void onState(std::function<void(int state)> script);

  // Input. A clip takes touches if it has a handler or is solid; all others let them through. An event goes to the
  // topmost, innermost such clip and bubbles up. A second handler of the same kind and key replaces the first.
  void on(Touch kind, Handler handler, std::string_view key = {});
  // The same, and the event goes no further up: what a clip does with it is all that it does, so that the clips
  // beneath, such as a thing that a lock's wheel sits on, do not answer it too.
  void keep(Touch kind, Handler handler, std::string_view key = {});
  void onClick(std::function<void()> handler);
  void onPress(std::function<void()> handler);
  void off(Touch kind, std::string_view key = {});
  // Hears the events that bubble up from its descendants, without itself taking touches.
  void listen(Touch kind, Handler handler, std::string_view key = {});
  void setSolid(bool solid);
  bool takesTouches() const;
  // The gate: while it is off, neither this clip nor any inside it is touched.
  bool inputEnabled() const;
  void setInputEnabled(bool enabled);
  // Follows the pointer, keeping its offset. A dragged clip is drawn over everything and escapes its parents' masks.
  void startDrag();
  void stopDrag();

  // Geometry.
  Transform toParent() const;
  Transform toStage() const;
  // On the stage: its area, or else the box around its picture, text and visible children. Masks are ignored.
  Rect bounds() const;
  bool hitTest(const Clip& other) const { return bounds().overlaps(other.bounds()); }
  // Whether a picture of it is opaque at that point of the stage.
  bool hitTestShape(Point point) const;

 private:
  friend class Animator;
  friend class PointerRouter;
  friend class Stage;

  struct Binding {
    Touch kind;
    std::string key;
    bool takesTouches;
    std::shared_ptr<Handler> handler;
    bool keeps = false;
  };

  // The stretch of playing that is under way.
  struct Run {
    std::int64_t startedAt = 0;
    int last = 0;  // 0 while it loops
    std::function<void()> done;
  };

  void build();
  void detach();
  Clip* search(std::string_view path, bool presentOnly);
  Clip* nearestNamed(std::string_view name, bool presentOnly);
  bool drawsSomething() const;
  void noteChange() const;
  template <typename Value>
  void change(Value& field, const Value& value);

  void reset();
  void stopAll();
  bool laidOutChild(const Clip& child) const;
  std::optional<int> stateForChildren() const;
  void follow(int timelineState);
  void showState(int state);
  void enter(int state);
  void startRun(int last, std::function<void()> done);
  void step();

  void bind(Binding binding);
  // Whether it keeps the event from the clips above.
  bool handle(const TouchEvent& event);

  Rect boundsUnder(const Transform& toStage) const;
  bool shapeContains(Point local) const;
  bool touchedAt(Point local) const;

  Stage& stage_;
  LvxFilePtr file_;
  const ClipDefinition& definition_;
  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<ClipPtr> children_;

  Pose pose_;
  bool visible_, present_ = true;
  std::optional<Colour> glow_;
  std::optional<Rect> mask_, area_;
  std::shared_ptr<const Picture> picture_;
  std::unique_ptr<TextField> text_;

  int state_;
  std::map<std::string, int> labels_ = definition_.labels;
  std::optional<Run> run_;
  bool idle_ = false;
  std::shared_ptr<std::function<void(int)>> script_;

  std::vector<Binding> bindings_;
  bool solid_, inputEnabled_ = true;

  Lifetime lifetime_;
};

}  // namespace quorrel
