/*
 * Moves an object through its stages: reached_ counts those behind it, and the next one plays once
 * its condition holds. On a visit, enter() first jumps over the stages that need not be seen.
 * Later changes come in through refresh(), which starts stages, shuts a prop that closes, and
 * renews the touch handler and the items on offer. Playing a stage ends in arrive(), which moves
 * the count on and, for a live object only, writes to the level's state and runs the stage's
 * steps. Copies never play: they jump.
 */
#include "runtime/objects/Prop.h"

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

constexpr std::string_view kStageKey = "stage", kOfferKey = "offer";

}  // namespace

Prop::Prop(const Placing& placing, std::shared_ptr<const PropSpec> spec)
    : SceneObject(placing), spec_(std::move(spec)) {}

const PropSpec::Stage* Prop::next() const {
  return reached_ < spec_->stages.size() ? &spec_->stages[reached_] : nullptr;
}

// The order of these tests decides. For a live object, a stage that replays or ends the play is
// not over even while atOnce holds, and atOnce in turn outweighs having been seen waiting. seen()
// gives an optional, so a stage never noted is not equal to false and goes on to the last test.
bool Prop::over(const PropSpec::Stage& stage) const {
  if (role_ == Role::Solved) return true;
  if (live() && (stage.replays || stage.ends)) return false;
  if (stage.atOnce && stage.atOnce(level_)) return stage.done(level_);
  if (live() && level_.state.seen(&stage) == false) return false;
  return stage.done(level_) && (stage.played.empty() || level_.state.get(stage.played));
}

// A stage that the player has seen waiting plays for them when it is done, even if that happened in another view.
void Prop::noteWaiting() const {
  if (live() && phase_ == Phase::Resting && next() && !next()->done(level_)) level_.state.see(next(), false);
}

bool Prop::busy() const {
  // While the last stage plays again there is no next one, so its setting is read from the end of
  // the list.
  return phase_ == Phase::Playing && !(next() ? next() : &spec_->stages.back())->inputStaysOn;
}

void Prop::enter() {
  // Steps run by arrive() may leave this view and end the lifetime. The watch tells, and nothing
  // more is then played or noted.
  const Lifetime::Watch shown = lifetime_.watch();
  SceneObject::enter();
  jumpPastStages();
  if (shown.expired()) return;
  // On entry the stage's delay is not waited for, unlike in refresh().
  if (live() && next() && next()->done(level_)) play();
  noteWaiting();
}

void Prop::jumpPastStages() {
  const Lifetime::Watch shown = lifetime_.watch();
  while (!shown.expired() && next() && over(*next())) {
    clip().goTo(next()->to);
    arrive();
  }
}

void Prop::refresh() {
  // Comes before the checks below, so that a prop shut here can be touched again at once and is
  // noted as waiting.
  if (spec_->closes && phase_ == Phase::Resting && !next() && !over(spec_->stages.back()) && !heldOpen_) {
    reached_ = 0;
    clip().goTo(1);
  }
  if (!live()) {
    jumpPastStages();
  } else if (phase_ == Phase::Resting && next() && next()->done(level_)) {
    // Set before the delay starts, so that refreshes in the meantime do not start the stage a
    // second time.
    phase_ = Phase::Waiting;
    next()->delay > 0 ? level_.stage.after(next()->delay, lifetime_, event([this] { play(); })) : play();
  }
  if (live()) listen();
  noteWaiting();
  showOffers();
}

void Prop::reset() {
  reached_ = 0;
  phase_ = Phase::Resting;
  clip().goTo(1);
  jumpPastStages();
}

void Prop::play() {
  phase_ = Phase::Playing;
  playOn(*next(), next()->from, [this] { arrive(); });
}

void Prop::playOn(const PropSpec::Stage& stage, int from, std::function<void()> done) {
  const auto pause = stage.pauses.lower_bound(from);
  // With from 2, to 10 and a pause of 300 ms at 5, this plays 2 to 5, stands for 300 ms, then
  // calls itself with from 6 and plays to 10. Only the last leg calls done directly.
  const int until = pause == stage.pauses.end() || pause->first >= stage.to ? stage.to : pause->first;
  std::function<void()> then = std::move(done);
  if (until < stage.to) {
    then = [this, &stage, at = *pause, done = std::move(then)] {
      level_.stage.after(at.second, lifetime_, event([this, &stage, at, done] { playOn(stage, at.first + 1, done); }));
    };
  }
  // Where there is nothing to play, as with a pause on the very first state, it goes there
  // directly and carries on.
  if (from < until) return clip().playOnce(from, until, event(then));
  clip().goTo(until);
  then();
}

void Prop::arrive() {
  // The count moves on before the steps run, so that whatever they set off finds the object at
  // rest past this stage.
  const PropSpec::Stage& stage = spec_->stages[reached_++];
  phase_ = Phase::Resting;
  if (!live()) return;
  level_.state.see(&stage, true);
  if (!stage.played.empty()) level_.state.set(stage.played, 1);
  level_.run(stage.then);
}

void Prop::listen() {
  const PropSpec::Stage* stage = spec_->closes || (spec_->again && !next()) ? &spec_->stages.back() : next();
  // A prop that closes listens while it opens too, others only at rest. A stage without a flag
  // waits for no touch.
  const bool waits = stage && !stage->flag.empty() && (spec_->closes || phase_ == Phase::Resting);
  Clip* target = waits ? child(stage->touch) : nullptr;
  if (target == listening_) return;
  if (listening_) listening_->off(Touch::Click, kStageKey);
  listening_ = target;
  if (!target) return;
  onTouch(*target, Touch::Click, kStageKey, [this, target](const TouchEvent& touch) { touched(touch, *target); });
}

void Prop::touched(const TouchEvent& touch, const Clip& target) {
  if (touch.target != &target) return;
  const PropSpec::Stage& stage = next() ? *next() : spec_->stages.back();
  if (!next() && spec_->again) return playAgain();
  // Only the piece that moved shuts it again, so that a near miss of what lies inside does not.
  const Clip* piece = child("mc");
  if (!next() && piece && !piece->bounds().contains(touch.position)) return;
  level_.hints.clear();
  if (heldOpen_ && phase_ == Phase::Resting) {
    // Its flag already says shut: this touch shuts it.
    heldOpen_ = false;
  } else {
    // A touch while it opens turns its flag over, and the opening still plays on to its end, where it stands.
    const bool set = !level_.state.get(stage.flag);
    level_.state.set(stage.flag, set);
    heldOpen_ = spec_->closes && phase_ == Phase::Playing && !set;
  }
  level_.run(stage.touched);
}

void Prop::playAgain() {
  level_.hints.clear();
  const PropSpec::Stage& stage = spec_->stages.back();
  phase_ = Phase::Playing;
  playOn(stage, stage.from, [this] { phase_ = Phase::Resting; });
}

void Prop::showOffers() {
  for (std::size_t i = 0; i < spec_->stages.size(); ++i) {
    for (const PropSpec::Offer& offer : spec_->stages[i].offers) {
      Clip* picture = child(offer.path);
      if (!picture) continue;
      // An item still flying to the inventory counts as taken, so its picture cannot be touched
      // again on the way.
      const bool taken =
          level_.state.get(level_.document.items.at(offer.item).flag) || level_.inventory.flying() == offer.item;
      picture->setVisible(!taken);
      if (!live() || taken || i >= reached_) {
        picture->off(Touch::Click, kOfferKey);
      } else {
        // The touch that takes it is all that it does: what it lay in or on does not answer it too.
        keepTouch(*picture, Touch::Click, kOfferKey,
                  [this, item = offer.item](const TouchEvent& touch) { take(item, touch); });
      }
    }
  }
}

std::vector<std::pair<int, Clip*>> Prop::offers() const {
  std::vector<std::pair<int, Clip*>> shown;
  if (!live()) return shown;
  for (std::size_t i = 0; i < std::min(reached_, spec_->stages.size()); ++i) {
    for (const PropSpec::Offer& offer : spec_->stages[i].offers) {
      Clip* picture = child(offer.path);
      if (picture && picture->visible() && !level_.state.get(level_.document.items.at(offer.item).flag)) {
        shown.emplace_back(offer.item, picture);
      }
    }
  }
  return shown;
}

std::vector<Clip*> Prop::offered() const {
  std::vector<Clip*> pictures;
  for (const auto& [item, picture] : offers()) pictures.push_back(picture);
  return pictures;
}

// Hands over one item a call, the first whose picture is shown, and returns true only if the
// inventory then has that item in flight.
bool Prop::handOver() {
  for (const auto& [item, picture] : offers()) {
    if (!picture->shown()) continue;
    level_.host().playsound("itemcollect");
    level_.inventory.pickUp(item, picture->bounds().centre());
    return level_.inventory.flying() == item;
  }
  return false;
}

void Prop::take(int item, const TouchEvent& touch) {
  level_.host().playsound("itemcollect");
  level_.inventory.pickUp(item, touch.position);
}

}  // namespace quorrel
