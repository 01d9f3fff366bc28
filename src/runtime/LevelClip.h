// The escape-room runtime for one level: it owns the parts, and carries a game from its set-up to its end.
//
// Everything that happens is an event, run through `handle`. After each, the scene is brought in line with the flags
// and input is switched on unless something is busy. So nothing has to remember to start an opening, hide a roll or
// switch input on again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "display/Stage.h"
#include "runtime/ClueSight.h"
#include "runtime/Controls.h"
#include "runtime/Inventory.h"
#include "runtime/ItemUse.h"
#include "runtime/LevelHost.h"
#include "runtime/LevelState.h"
#include "runtime/PlayClock.h"
#include "runtime/ProgressMeter.h"
#include "runtime/TitleViews.h"
#include "runtime/Views.h"
#include "runtime/document/LevelDocument.h"
#include "runtime/hints/HintEngine.h"

namespace quorrel {

class LevelClip {
  // Before the parts, which use them while they are made.
  Lifetime lifetime_;
  LevelHost* host_ = nullptr;

 public:
  // Throws LoadError.
  LevelClip(Stage& stage, Clip& parent, LvxFilePtr file, int number);
  ~LevelClip();
  LevelClip(const LevelClip&) = delete;
  LevelClip& operator=(const LevelClip&) = delete;

  // The hand-over: takes the shell's record, and shows the title.
  void call(LevelHost& host);
  LevelHost& host() const { return *host_; }

  void setUp();
  // Stops the sounds, the clock and the player's moves, for the ending.
  void stopPlay();
  // A view outside play is shown.
  void endPlay();
  void pause();
  void resume();
  void clearRecord();
  bool started() const { return phase_ != Phase::Outside; }
  bool playing() const { return phase_ == Phase::Playing && !inBackground_; }
  const Lifetime& playLifetime() const { return play_; }

  void handle(const std::function<void()>& action);
  // A callback that runs `action` as an event, for as long as the level lives.
  std::function<void()> event(std::function<void()> action);
  void on(Clip& target, Touch kind, std::function<void()> action);
  // The same, for an action that asks where the touch was.
  void onTouch(Clip& target, Touch kind, std::function<void(const TouchEvent&)> action);
  // A callback for the shell's coin panels. What has been paid for is stored at once.
  LevelHost::Paid whenPaid(std::function<void()> action);
  void run(const Steps& steps);
  void run(Hook hook) { run(document.hooks[static_cast<std::size_t>(hook)]); }
  void runAfter(int delay, const Lifetime& owner, std::shared_ptr<const Steps> steps);
  // Runs one step or row, unless the event has had its share: a file from a server may loop.
  void spend(const std::function<void()>& step);
  // The document's own switch. Leaving the view turns it on again.
  void switchInput(bool on) { inputSwitch_ = on; }

  // In the view shown, in those over it, in the interface, or among the shell's elements.
  Clip* find(std::string_view path) const;
  ClipPtr make(std::string_view className, std::string name = {}) const;

  // For tools that watch a game.
  bool holds(std::string_view condition);
  std::vector<int> items() const { return inventory.items(); }
  Clip* slotOf(int item) const { return inventory.slotOf(item); }
  bool inputOn() const { return clip.inputEnabled(); }
  Json hintShowing() const;

  Stage& stage;
  const LvxFilePtr file;

 private:
  const std::shared_ptr<const LevelDocument> sharedDocument_;

 public:
  const LevelDocument& document;
  const int number;
  Clip& clip;

 private:
  Clip& viewLayer_;

 public:
  Clip& interface;
  LevelState state;
  Views views;
  Inventory inventory;
  ItemUse itemUse;
  HintEngine hints;
  PlayClock clock;
  ProgressMeter meter;
  Controls controls;
  TitleViews title;
  ClueSight clues;

 private:
  enum class Phase { Outside, Playing, Ending };

  void startgame();
  void settle();
  // Playing, and nothing plays or keeps input off.
  bool atRest() const;
  void listenForMissedTaps(Clip& holder);
  void handOverMade();
  Clip* shellElement(std::string_view path) const;

  Lifetime play_;
  Phase phase_ = Phase::Outside;
  bool inBackground_ = false, inputSwitch_ = true;
  std::optional<Point> missedPress_;  // where a touch went down that nothing took
  bool closeAtRest_ = false;          // the close button was touched while something played in the inner view
  int depth_ = 0, stepsLeft_ = 0;
  std::shared_ptr<char> delays_ = std::make_shared<char>();  // one reference for each pending delay
};

}  // namespace quorrel
