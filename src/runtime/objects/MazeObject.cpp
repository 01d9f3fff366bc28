#include "runtime/objects/MazeObject.h"

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr int kStepTime = 33;
// How long a tap pushes the figure: without it, a tap let go of before the next step would do nothing at all.
constexpr int kNudgeTime = 130;
constexpr std::string_view kKey = "maze";

const char* buttonFor(int direction) {
  return direction == Maze::Left ? "S1" : "S2";
}

}  // namespace

MazeObject::MazeObject(const Placing& placing, std::shared_ptr<const MazeSpec> spec)
    : SceneObject(placing), spec_(std::move(spec)), maze_(spec_->maze) {}

void MazeObject::enter() {
  placeFigure();
  SceneObject::enter();
  if (live() && !level_.state.get(spec_->terms.solved) && spec_->terms.live(level_)) start();
}

void MazeObject::refresh() {
  const bool solved = level_.state.get(spec_->terms.solved);
  running_ = running_ && !solved;
  if (!running_ && held_ != Maze::Up) hold(Maze::Up);
  if (Clip* player = child("player")) player->setVisible(!solved);
  if (Clip* goal = child("end")) goal->goTo(solved ? 2 : 1);
}

void MazeObject::start() {
  running_ = true;
  for (const Maze::Direction direction : {Maze::Left, Maze::Right}) {
    Clip* button = child(buttonFor(direction));
    if (!button) continue;
    onTouch(*button, Touch::Press, kKey, [this, direction](const TouchEvent&) { press(direction); });
    onTouch(*button, Touch::End, kKey, [this](const TouchEvent&) { letGo(); });
  }
  level_.stage.every(kStepTime, lifetime_, [this] { step(); });
}

void MazeObject::press(Maze::Direction direction) {
  nudging_.renew();
  pushed_ = 0;
  hold(direction);
}

void MazeObject::letGo() {
  if (pushed_ > 0 || held_ == Maze::Up) return hold(Maze::Up);
  level_.stage.after(kNudgeTime, nudging_, event([this] { hold(Maze::Up); }));
}

// A button drawn with a second state shows it while it is held, so that it reads as one to keep pressed.
void MazeObject::hold(Maze::Direction direction) {
  held_ = direction;
  for (const Maze::Direction each : {Maze::Left, Maze::Right}) {
    Clip* button = child(buttonFor(each));
    if (button && button->stateCount() >= 2) button->goTo(each == held_ ? 2 : 1);
  }
}

void MazeObject::step() {
  if (!running_ || level_.clock.paused()) return;
  if (held_ != Maze::Up) ++pushed_;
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
    Clip* button = direction == Maze::Up ? nullptr : child(buttonFor(direction));
    if (moves.empty() || moves.back().control != button) moves.push_back({button});
    moves.back().duration += kStepTime;
  }
  return moves;
}

}  // namespace quorrel
