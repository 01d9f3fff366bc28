// The buttons around the scene that are no part of the game itself: pause, sound, coins and the walkthrough.
#pragma once

#include <optional>
#include <string>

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
  // a touch did nothing. Said again while it still stands, it bears a count: x2, x3, and so on.
  void say(const std::string& text);
  // Where a line said now stands: of its places, the one that covers no control, nor the point touched, and the least
  // of the props that take touches.
  Point sayPlace(std::optional<Point> touched) const;
  // A line tells of the view it was said in, and goes with it.
  void hideSay();
  // Names the room on the top bar, where the level names its rooms; an empty name hides it.
  void nameRoom(const std::string& room) const;
  // After every press on the level: a line said before it goes, since left standing it would make what that press
  // did look unseen.
  void pressed();

 private:
  void pauseGame() const;
  void showSoundButtons() const;

  LevelClip& level_;
  Clip& pauseMc_;
  Lifetime notYet_, saying_;
  int saidAt_ = 0;         // the press that the line standing was said during or after
  std::string line_;       // the line said last
  int times_ = 0;          // how often in a row it was said while it stood, shown from the second time on
  bool standing_ = false;  // whether the line was still shown at the press that hid it
};

}  // namespace quorrel
