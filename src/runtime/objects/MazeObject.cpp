#include "runtime/objects/MazeObject.h"

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr int kStepTime = 33;
// How long a tap pushes a floating figure: without it, a tap let go of before the next step would do nothing at all.
constexpr int kNudgeTime = 130;
constexpr std::string_view kKey = "maze";

}  // namespace

MazeObject::MazeObject(const Placing& placing, std::shared_ptr<const MazeSpec> spec)
    : SceneObject(placing), spec_(std::move(spec)), maze_(spec_->maze) {}

std::vector<Maze::Direction> MazeObject::arrows() const {
  if (maze_.still()) return {Maze::Up, Maze::Right, Maze::Left, Maze::Down};
  return {Maze::Left, Maze::Right};
}

Clip* MazeObject::button(Maze::Direction direction) const {
  const std::vector<Maze::Direction> all = arrows();
  const auto found = std::ranges::find(all, direction);
  return found == all.end() ? nullptr : child("S" + std::to_string(found - all.begin() + 1));
}

void MazeObject::enter() {
  placeFigure();
  SceneObject::enter();
}

// It comes into play as soon as it is live, also when that happens in its view, as when the box that holds it opens.
void MazeObject::refresh() {
  const bool solved = level_.state.get(spec_->terms.solved);
  if (!running_ && !started_ && live() && !solved && spec_->terms.ready(level_)) start();
  // Until then its arrows wait, as a lock's controls do.
  if (const bool waiting = !solved && !spec_->terms.ready(level_); waiting != waiting_) {
    waiting_ = waiting;
    for (const Maze::Direction direction : arrows()) {
      if (Clip* arrow = button(direction)) waitWith(*arrow, waiting, spec_->terms.waiting);
    }
    markWaiting(waiting, spec_->terms.waiting);
  }
  running_ = running_ && !solved;
  if (!running_ && held_ != 0) hold(0);
  if (Clip* player = child("player")) player->setVisible(!solved);
  if (Clip* goal = child("end")) goal->goTo(solved ? 2 : 1);
}

void MazeObject::start() {
  running_ = started_ = true;
  for (const Maze::Direction direction : arrows()) {
    Clip* arrow = button(direction);
    if (!arrow) continue;
    if (!maze_.still()) {
      onTouch(*arrow, Touch::Press, kKey, [this, direction](const TouchEvent&) { press(direction); });
      onTouch(*arrow, Touch::End, kKey, [this](const TouchEvent&) { letGo(); });
      continue;
    }
    // A press moves the figure at once, so that a mere tap nudges it, and the steps that follow count from it.
    onTouch(*arrow, Touch::Press, kKey, [this, direction](const TouchEvent&) {
      hold(held_ | Maze::bit(direction));
      stepping_.renew();
      step();
      level_.stage.every(kStepTime, stepping_, [this] { step(); });
    });
  }
  // A still maze's arrows stay held until a finger is lifted over the maze: one let go of elsewhere goes on pushing,
  // and a second arrow then pushes on the other axis as well.
  if (maze_.still()) {
    onTouch(clip(), Touch::Release, kKey, [this](const TouchEvent&) { hold(0); });
  } else {
    level_.stage.every(kStepTime, lifetime_, [this] { step(); });
  }
}

void MazeObject::press(Maze::Direction direction) {
  nudging_.renew();
  pushed_ = 0;
  pressedAt_ = maze_.position();
  hold(Maze::bit(direction));
}

void MazeObject::letGo() {
  if (held_ == 0) return;
  if (pushed_ > 0) return ended();
  level_.stage.after(kNudgeTime, nudging_, event([this] { ended(); }));
}

// A press against a wall would otherwise look like one that went unnoticed, so it says so.
void MazeObject::ended() {
  hold(0);
  if (running_ && maze_.position() == pressedAt_) level_.run(spec_->refused);
}

// A button drawn with a second state shows it while it is held, so that it reads as one to keep pressed.
void MazeObject::hold(Maze::Held held) {
  held_ = held;
  for (const Maze::Direction direction : arrows()) {
    Clip* arrow = button(direction);
    if (arrow && arrow->stateCount() >= 2) arrow->goTo((held_ & Maze::bit(direction)) != 0 ? 2 : 1);
  }
}

void MazeObject::step() {
  if (!running_ || level_.clock.paused()) return;
  if (maze_.still() && held_ == 0) return;
  if (held_ != 0) ++pushed_;
  maze_.step(held_);
  placeFigure();
  if (!maze_.solved() || !spec_->terms.needs(level_)) return;
  level_.handle([this] {
    level_.state.set(spec_->terms.solved, 1);
    level_.run(spec_->terms.then);
  });
}

void MazeObject::placeFigure() const {
  Clip* player = child("player");
  const Clip* field = child("maze");
  if (!player || !field) return;
  const Rect area = field->bounds();
  const Point place{area.x + maze_.position().x * area.w / spec_->size.x,
                    area.y + maze_.position().y * area.h / spec_->size.y};
  player->setPosition(player->parent()->toStage().inverted().apply(place));
}

std::vector<Move> MazeObject::solution() const {
  std::vector<Move> moves;
  if (!running_) return moves;
  for (const int direction : maze_.solution()) {
    Clip* arrow = button(static_cast<Maze::Direction>(direction));
    // A still maze takes its first step as the arrow is pressed, and the last half a step before it is let go.
    if (moves.empty() || moves.back().control != arrow) moves.push_back({arrow, maze_.still() ? -kStepTime / 2 : 0});
    moves.back().duration += kStepTime;
  }
  return moves;
}

}  // namespace quorrel
