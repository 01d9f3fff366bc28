// Whatever lies about, opens or reveals: a timeline that rests between stages.
// A stage plays by itself once its condition holds, and is shown at its end on every later visit; but one that the
// player saw waiting and that was done elsewhere plays on their next visit, so that they see what they did, and one
// that ends the play, as the exit's opening, plays whenever its view is entered, also in a game continued.
#pragma once

#include <functional>
#include <map>

#include "runtime/document/Condition.h"
#include "runtime/objects/SceneObject.h"

namespace quorrel {

struct PropSpec {
  struct Offer {
    int item;
    std::string path;  // empty if the object is the item
  };

  struct Stage {
    Condition done;
    int from, to;
    int delay = 0;
    bool inputStaysOn = false;
    bool replays = false;  // it plays on every visit
    bool ends = false;     // its end ends the play, as an exit's opening does: it is always seen
    Condition atOnce;      // while it holds, the stage stands at its end on a visit rather than playing
    std::string played;    // set at its end; until then, the stage plays when its view is entered
    std::string flag;      // set by a touch, if that is what starts the stage
    std::string touch;     // the child to touch; empty for the whole object
    Steps touched, then;
    std::vector<Offer> offers;
    std::map<int, int> pauses;  // states at which it stands on its way, and for how many milliseconds
  };

  std::vector<Stage> stages;
  bool closes = false;  // a touch on the open prop clears its flag again
  bool again = false;   // a touch on the prop at its end plays its last stage again
};

class Prop : public SceneObject {
 public:
  Prop(const Placing& placing, std::shared_ptr<const PropSpec> spec);

  void enter() override;
  void refresh() override;
  // Back to its first state and stage, as when a stage's flags are cleared to play it all again.
  void reset() override;
  bool busy() const override;
  std::vector<Clip*> offered() const override;
  std::vector<std::pair<int, Clip*>> offeredItems() const override { return offers(); }
  bool handOver() override;
  // For tools that watch a game.
  const PropSpec& stages() const { return *spec_; }
  // A stage waits for its delay or plays.
  bool underWay() const { return phase_ != Phase::Resting; }

 private:
  enum class Phase { Resting, Waiting, Playing };

  const PropSpec::Stage* next() const;
  bool over(const PropSpec::Stage& stage) const;
  void jumpPastStages();
  void noteWaiting() const;
  void play();
  // Plays the stage on from that state to its end, standing a while at each of its pauses on the way.
  void playOn(const PropSpec::Stage& stage, int from, std::function<void()> done);
  void arrive();
  void listen();
  void touched(const TouchEvent& touch, const Clip& target);
  void playAgain();
  void showOffers();
  // The items on offer now, with their pictures.
  std::vector<std::pair<int, Clip*>> offers() const;
  void take(int item, const TouchEvent& touch);

  const std::shared_ptr<const PropSpec> spec_;
  std::size_t reached_ = 0;  // stages behind it
  Phase phase_ = Phase::Resting;
  // A prop that shuts, touched again while it opened: its flag says shut, but it stands open until the next touch.
  bool heldOpen_ = false;
  Clip* listening_ = nullptr;
};

}  // namespace quorrel
