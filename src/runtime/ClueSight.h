// A lock's clue counts as seen as soon as a view at rest shows it whole, with nothing over it, and large enough to
// read: the flags that the lock waits on for it are set then, wherever that is, as they are where the level sets them.
// So does the picture of an item whose inner view draws it, on offer in the view or held in the strip, where the
// picture draws the clue's symbols in a box of their own.
#pragma once

#include <string>
#include <vector>

#include "display/Clip.h"
#include "display/DrawnPictures.h"

namespace quorrel {

class LevelClip;

class ClueSight {
 public:
  explicit ClueSight(LevelClip& level) : level_(level) {}

  // Once all is at rest: sets the flags of each clue that the view shown shows so, and says whether it set any.
  bool look();
  // The locks whose clues the view shown shows so, whether or not their flags are set.
  std::vector<std::string> readable();

 private:
  using Drawn = DrawnPicture;

  // The clues in sight, with the flags that each counts as, of those not yet set (or all of them).
  std::vector<std::pair<std::string, std::vector<std::string>>> inSight(bool pendingOnly);
  bool readableAt(const Clip& clue, std::size_t symbols, const Rect& sight, bool marking);
  bool covered(const Clip& clue);
  void collectDrawn(const Clip& scene);

  LevelClip& level_;
  std::vector<Drawn> drawn_;  // the view's pictures, bottom to top, gathered once for each look
};

}  // namespace quorrel
