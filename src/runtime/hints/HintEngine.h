// The hint button: asks the view's rows for a hint, has the shell charge it once, and shows it.
#pragma once

#include <optional>

#include "runtime/hints/Hint.h"
#include "runtime/hints/HintMarks.h"
#include "runtime/hints/HintRows.h"

namespace quorrel {

class LevelClip;

class HintEngine {
 public:
  explicit HintEngine(LevelClip& level);

  void startPlay();
  // By the view's rows, or by those given.
  void ask();
  void ask(std::span<const HintRow> rows);
  // Takes the hands and glows away. The text panel stays until it is closed.
  void clear();
  // Closes the text panel, if it is open, and says whether it was.
  bool closeNote();
  // Also forgets an item hint that waits for the strip to be scrolled.
  void cancel();
  void stripScrolled();
  void markWayOut();

  // With the full path of what it marks.
  Hint showing() const { return marked_.kind == HintKind::None ? noted_ : marked_; }
  // The last hint that was free or paid for since the button was pressed, whether or not it could be shown.
  const Hint& given() const { return given_; }
  // What the view's rows answered at the last press, also if it could not be given, as for an item not held.
  const Hint& asked() const { return asked_; }
  bool busy() const { return coinFlying_; }
  // How many times, in this process, a view's rows have been asked for a hint. Tools that leave out of a game's state
  // the flags that only those rows read watch it.
  static unsigned rowsAsked() { return rowsAsked_; }
  // How many times the shell's lists of hints shown have been asked whether they hold the hint about to be charged
  // for. Tools that leave those lists out of a game's state watch it.
  static unsigned listsAsked() { return listsAsked_; }

 private:
  void pressed();
  void charge(const Hint& hint);
  void flyCoin(const Hint& hint);
  void show(const Hint& hint);
  void showItem(const Hint& hint);
  void mark(const Hint& hint, const Clip* target, void (HintMarks::*how)(const Clip&));

  LevelClip& level_;
  std::optional<HintMarks> marks_;
  Hint asked_, given_, marked_, noted_;
  std::optional<Hint> awaitingScroll_;
  bool coinFlying_ = false, handMoving_ = false;
  inline static unsigned rowsAsked_ = 0, listsAsked_ = 0;
};

}  // namespace quorrel
