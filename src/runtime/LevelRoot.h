// A loaded level, as the shell sees it: a checked document and the runtime that plays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "display/Stage.h"
#include "runtime/LevelHost.h"

namespace quorrel {

class LevelClip;

// Throws LoadError unless the file is a level in which everything that is named exists.
void checkLevel(const LvxFile& file);

class LevelRoot {
 public:
  // Throws LoadError. `number` is the one under which the shell opened the file, whatever the file says.
  LevelRoot(Stage& stage, LvxFilePtr file, int number);
  // Takes the level off the stage and stops its clock. Not to be run from within a call that the level makes.
  ~LevelRoot();

  // What the shell puts into its host area, and hides behind the language chooser.
  ClipPtr clip() const;

  // The hand-over, which comes again after a change of language. Texts follow the stage's language.
  void getAccess(LevelHost& host);

  // The label of the view shown: "start", "inst", "game", a view of play, or "cong".
  const std::string& view() const;
  LevelSaveRecord record() const;
  // The score, once "cong" has been entered.
  std::string score() const;

  // Going to the background and coming back. Both do nothing outside play.
  void pause();
  void resume();
  // Empties the record, and hands the new one to the host.
  void clearRecord();
  // Returns to the title view, with no saved game.
  void playAgain();
  void updateCoins();
  void enableInput();
  // Closes a text hint that stands open in play, as its close button does, and says whether one stood open.
  bool backKey();
  // Puts one of the shell's elements (kShellElements), hidden, into the level's clip. An earlier one of the same name
  // stays, and the newest is the one that the level reaches.
  void place(ClipPtr element);

  // The runtime itself, for tools that watch a game.
  LevelClip& gameMc() const;

 private:
  ClipPtr clip_;
  std::unique_ptr<LevelClip> gameMc_;
};

}  // namespace quorrel
