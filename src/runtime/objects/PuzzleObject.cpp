#include "runtime/objects/PuzzleObject.h"

#include <algorithm>

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr std::string_view kKey = "puzzle", kStopName = "stop", kGoalsName = "goals";
// A cool light round the piece held, which reads as chosen and not as a mistake.
constexpr Colour kSelection{70, 190, 255};
constexpr int kRelaxTime = 450;

}  // namespace

PuzzleObject::PuzzleObject(const Placing& placing, std::shared_ptr<const PuzzleSpec> spec)
    : SceneObject(placing), spec_(std::move(spec)), puzzle_(spec_->layout.make()) {
  for (const std::string& name : spec_->layout.controls) controls_.push_back(child(name));
  for (const std::string& name : spec_->layout.pieces) pieces_.push_back(child(name));
  marked_.assign(pieces_.size(), false);
  stopped_.assign(pieces_.size(), false);
}

bool PuzzleObject::solved() const {
  if (role_ == Role::Solved) return true;
  if (spec_->answers.empty()) return level_.state.get(spec_->terms.solved);
  return std::ranges::all_of(spec_->answers,
                             [this](const PuzzleAnswer& answer) { return level_.state.get(answer.solved); });
}

bool PuzzleObject::closed() const {
  return role_ == Role::Solved || (solved() && (!spec_->again || metHere_));
}

const std::string& PuzzleObject::flagOf(int answer) const {
  return spec_->answers.empty() ? spec_->terms.solved : spec_->answers[answer].solved;
}

// Of several answers, those already found are no longer looked for: the rules stay aimed at one still to be found.
std::optional<int> PuzzleObject::found() {
  if (spec_->answers.empty()) return puzzle_->solved() ? std::optional(0) : std::nullopt;
  for (int answer = 0; answer < std::ssize(spec_->answers); ++answer) {
    if (level_.state.get(flagOf(answer))) continue;
    puzzle_->aim(answer);
    if (puzzle_->solved()) return answer;
  }
  return std::nullopt;
}

void PuzzleObject::enter() {
  show(false);
  SceneObject::enter();
}

void PuzzleObject::refresh() {
  // One that shows its start once solved keeps the start it was built with, and the answer only where it was met.
  if (closed() && !puzzle_->solved() && !spec_->showsStart) {
    // Where there are several answers, it shows the last.
    const int last = std::max(0, static_cast<int>(std::ssize(spec_->answers)) - 1);
    puzzle_ = spec_->layout.make();
    puzzle_->aim(last);
    if (!puzzle_->resume(level_.state.solvedPieces(flagOf(last)))) puzzle_->solve();
    show(false);
  }
  // A picture of the board may lie in a part of a prop that is drawn afresh as the prop opens, which sets its tiles
  // back to how they were drawn: it is shown again whatever it showed last.
  if (role_ != Role::Live) {
    faces_.clear();
    show(false);
  }
  const bool dormant = !closed() && !spec_->terms.ready(level_);
  const bool working = live() && !closed() && !dormant;
  for (int i = 0; i < std::ssize(controls_); ++i) {
    if (!controls_[i]) continue;
    if (dormant != dormant_) waitWith(*controls_[i], dormant, spec_->terms.waiting);
    if (working == working_) continue;
    // A control that works on the press still keeps the click that follows from what lies beneath.
    if (!working) {
      controls_[i]->off(Touch::Press, kKey);
      controls_[i]->off(Touch::Click, kKey);
    } else if (spec_->layout.onPress) {
      onTouch(*controls_[i], Touch::Press, kKey, [this, i](const TouchEvent&) { press(i); });
      keepTouch(*controls_[i], Touch::Click, kKey, [](const TouchEvent&) {});
    } else {
      keepTouch(*controls_[i], Touch::Click, kKey, [this, i](const TouchEvent&) { press(i); });
    }
  }
  if (dormant != dormant_) markWaiting(dormant, spec_->terms.waiting);
  working_ = working;
  dormant_ = dormant;
}

void PuzzleObject::waited() {
  SceneObject::waited(spec_->terms.waiting);
}

void PuzzleObject::finish(int answer) {
  metHere_ = true;
  // The record keeps the face that the player left only where the answer would not draw it again, as a board of
  // sums that many faces solve: a lock shows its answer by its flag alone.
  const std::unique_ptr<Puzzle> drawn = spec_->layout.make();
  drawn->aim(answer);
  drawn->solve();
  if (drawn->pieces() != puzzle_->pieces()) level_.state.recordSolvedPieces(flagOf(answer), puzzle_->pieces());
  level_.state.set(flagOf(answer), 1);
  marked_.assign(marked_.size(), false);
  show(false);
  Steps then = spec_->answers.empty() ? Steps() : spec_->answers[answer].then;
  if (solved()) then.insert(then.end(), spec_->terms.then.begin(), spec_->terms.then.end());
  level_.run(then);
}

void PuzzleObject::reset() {
  if (closed() || level_.stage.now() < std::max(pausedUntil_, delayedUntil_)) return;
  puzzle_ = spec_->layout.make();
  marked_.assign(marked_.size(), false);
  stopped_.assign(stopped_.size(), false);
  show(false);
}

void PuzzleObject::press(int control) {
  const std::int64_t now = level_.stage.now();
  // A move that waits to be shown takes the presses made meanwhile as a sound alone, or a mark where it keeps them.
  if (now < delayedUntil_) {
    if (spec_->marks) marked_[control] = true;
    showMarks();
    return level_.run(spec_->pressed);
  }
  if (now < pausedUntil_) return;
  const std::optional<int> held = puzzle_->selected();
  if (!spec_->letsGo && held == control) return;
  // The note answers the press that met the end; any other press puts it away.
  if (puzzle_->jammed(control)) {
    level_.controls.showResetNote();
    meetStops(control);
  } else {
    level_.controls.hideResetNote();
  }
  const bool moved = puzzle_->press(control);
  level_.run(spec_->pressed);
  if (puzzle_->refused()) level_.run(spec_->refused);
  if (puzzle_->advanced()) level_.run(spec_->met);
  // Where marks are kept, letting go of the selected piece is a move of it alone, and waits as one.
  const bool letGo = spec_->marks && held == control && !puzzle_->selected();
  if ((!moved && !letGo) || spec_->delay == 0) return settle(moved);
  // The faces stay where they were until the move is shown. The selection goes at once, unless marks are kept: then
  // the pieces of the move stay marked until it is shown.
  std::vector<int> moving(held ? 1 : 0, held.value_or(0));
  for (const auto& [from, to] : puzzle_->carried()) moving.insert(moving.end(), {from, to});
  if (spec_->marks) {
    for (const int piece : moving) marked_[piece] = true;
  }
  showMarks();
  delayedUntil_ = now + spec_->delay;
  level_.stage.after(spec_->delay, delaying_, event([this, moving, moved] {
                       for (const int piece : moving) marked_[piece] = false;
                       settle(moved);
                     }));
}

void PuzzleObject::settle(bool moved) {
  show(true);
  relaxing_.renew();
  level_.stage.after(kRelaxTime, relaxing_, event([this] {
                       if (puzzle_->relax()) show(true);
                     }));
  if (moved) {
    pausedUntil_ = level_.stage.now() + spec_->pause;
    level_.run(spec_->moved);
  }
  const std::optional<int> answer = found();
  if (!answer) return;
  // The right answer before its time is turned down, and says so.
  if (!spec_->terms.needs(level_) || (!spec_->answers.empty() && !spec_->answers[*answer].needs(level_)))
    return waited();
  finish(*answer);
}

// A wheel's stop shows only once a press has met it, until the lock starts again: drawn before, on a wheel that has
// never been turned so far, it reads as a stray mark, and a solved lock has done with it.
void PuzzleObject::meetStops(int control) {
  for (const int piece : puzzle_->turns(control)) {
    if (piece < std::ssize(stopped_)) stopped_[piece] = true;
  }
}

void PuzzleObject::showMarks() {
  for (int i = 0; i < std::ssize(pieces_); ++i) {
    if (pieces_[i]) pieces_[i]->setGlow(marked_[i] ? std::optional(kSelection) : std::nullopt);
  }
}

void PuzzleObject::show(bool animated) {
  const std::vector<int> faces = puzzle_->pieces();
  faces_.resize(faces.size());
  for (int i = 0; i < std::ssize(pieces_); ++i) {
    if (!pieces_[i]) continue;
    if (faces[i] != faces_[i]) showPiece(*pieces_[i], faces[i], animated);
    const bool selected = puzzle_->selected() == i;
    pieces_[i]->setGlow(selected || marked_[i] ? std::optional(kSelection) : std::nullopt);
    // Above its neighbours, which would otherwise cover the edges of the glow.
    if (selected) {
      pieces_[i]->bringToFront();
      // The badges of what each cell wants stay above every piece, the one raised too, so that none is hidden.
      if (Clip* goals = child(kGoalsName)) goals->bringToFront();
    }
    // A solved lock has done with the pegs that show where its wheels stop, which would read as stray marks.
    if (Clip* stop = pieces_[i]->find(named(kStopName))) stop->setVisible(stopped_[i] && !closed());
  }
  faces_ = faces;
  if (Clip* display = spec_->display.empty() ? nullptr : child(spec_->display)) display->setText(puzzle_->entry());
  if (!animated) return;
  for (const auto& [from, to] : puzzle_->carried()) {
    if (pieces_[from] && pieces_[to]) glide(*pieces_[from], *pieces_[to]);
  }
}

void PuzzleObject::showPiece(Clip& piece, int face, bool animated) {
  if (face != Puzzle::kLit) return piece.goTo(face);
  if (!animated || piece.stateCount() <= 2) return piece.goTo(piece.stateCount());
  ++lighting_;
  piece.playOnce(2, 0, event([this] { --lighting_; }));
}

// Only the picture travels. The cell stays where it is, and can be pressed again at once.
void PuzzleObject::glide(const Clip& from, Clip& to) const {
  const Point offset = from.bounds().centre() - to.bounds().centre();
  for (const ClipPtr& face : to.children()) {
    if (!face->present() || face->definition().to == 0) continue;
    const Pose& home = face->definition().pose;
    face->setPosition(Point{home.x, home.y} + offset);
    level_.stage.tween(*face, {.x = home.x, .y = home.y}, spec_->glide);
  }
}

std::vector<Move> PuzzleObject::solution() const {
  if (!working_ || !spec_->terms.needs(level_)) return {};
  // Of several answers, the first still to be found whose time has come.
  const auto due = std::ranges::find_if(spec_->answers, [this](const PuzzleAnswer& answer) {
    return !level_.state.get(answer.solved) && answer.needs(level_);
  });
  if (due == spec_->answers.end() && !spec_->answers.empty()) return {};
  if (due != spec_->answers.end()) puzzle_->aim(static_cast<int>(due - spec_->answers.begin()));
  std::vector<Move> moves;
  for (const int control : puzzle_->solution()) {
    moves.push_back({controls_[control]});
    if (spec_->delay + spec_->pause > 0) moves.push_back({nullptr, spec_->delay + spec_->pause});
  }
  return moves;
}

}  // namespace quorrel
