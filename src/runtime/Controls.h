// The buttons around the scene that are no part of the game itself: pause, sound, coins and the walkthrough.
#pragma once

#include "display/Clip.h"

namespace quorrel {

class LevelClip;

class Controls {
 public:
  explicit Controls(LevelClip& level);

  void startPlay();
  void updateCoins() const;
  // Lets the clock and the music go on, unless the player's own pause is still on the screen.
  void soundreset() const;

  // Tells how to start a puzzle again whose wheel has come to its end.
  void showResetNote() const;
  void hideResetNote() const;
  // A padlock for a moment above a touch on a lock that cannot be worked yet.
  void showNotYet(Point at);
  // A line for a few seconds, in the reset note's place or, after a touch on or near it, high above it, that tells why
  // a touch did nothing.
  void say(const std::string& text);
  // A line tells of the view it was said in, and goes with it.
  void hideSay();
  // After every press on the level: a line said before it goes, since left standing it would make what that press
  // did look unseen.
  void pressed();

 private:
  void pauseGame() const;
  void showSoundButtons() const;

  LevelClip& level_;
  Clip& pauseMc_;
  Lifetime notYet_, saying_;
  Point sayAt_;     // where a line stands unless the touch that called for it lies low
  int saidAt_ = 0;  // the press that the line standing was said during or after
};

}  // namespace quorrel
