// The screen on which the game is shown, and what the player and the system do to it.
#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace quorrel {

struct WindowEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerLeft, Back, Background, Foreground, Redraw, Quit };

  Kind kind;
  Point position;  // on the stage
};

class Window {
 public:
  virtual ~Window() = default;
  // Its end() shows the frame.
  virtual Canvas& canvas() = 0;
  virtual void setIcon(Bitmap icon) = 0;
  // Sleeps until something happens, for at most that many milliseconds.
  virtual std::vector<WindowEvent> wait(int timeoutMs) = 0;
};

}  // namespace quorrel
