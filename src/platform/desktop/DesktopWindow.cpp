/*
 * Opens an SDL window with a renderer, draws through an SdlCanvas and turns SDL's events into
 * WindowEvents. wait() collects the events, translate() keeps those the game knows, and onStage()
 * converts pointer positions into stage units. SdlWindow's members depend on their order: video,
 * window, renderer and canvas are made in turn and destroyed in reverse.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/desktop/SdlCanvas.h"

namespace quorrel {
namespace {

using Kind = WindowEvent::Kind;

// Turns SDL's null result into an exception inside SdlWindow's initialisers, so that the members
// already made are released on the way out.
template <typename Handle>
Handle* orFail(Handle* handle) {
  if (!handle) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return handle;
}

// Holds SDL's video subsystem for as long as the window lives. The hints come before
// SDL_InitSubSystem because the choice of driver is made there.
struct Video {
  Video() {
    // The click that brings the window to the front also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Touches arrive as mouse events too, which is why translate() has no cases for fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL holds the screen saver off unless told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself SDL would fall back to a window that nobody can see. The player's own setting still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
    SDL_StopTextInput();
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// At the size of the pictures, or as near to it as the display allows.
SDL_Window* createWindow(const std::string& title) {
  constexpr double kShareOfDisplay = 0.92;
  double scale = kPixelsPerUnit;
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
    // The tightest of the three limits wins, which keeps the stage's proportions. For a stage 1000
    // units wide and 1500 usable pixels, the width allows 0.92 * 1500 / 1000 = 1.38 pixels per
    // unit. If the bounds can't be read, the scale stays at kPixelsPerUnit.
    scale = std::min({scale, kShareOfDisplay * room.w / kStageWidth, kShareOfDisplay * room.h / kStageHeight});
  }
  // Asking for OpenGL now saves the renderer from closing the window and opening another.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(kStageWidth * scale), static_cast<int>(kStageHeight * scale),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | graphics);
    // If no window can be had with OpenGL, the second turn asks for one without it.
    if (window) return window;
  }
  return nullptr;
}

// Window events not listed here give nothing and are dropped by translate().
std::optional<Kind> kindOf(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Kind::Background;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Kind::Foreground;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Kind::Redraw;
    case SDL_WINDOWEVENT_LEAVE: return Kind::PointerLeft;
    default: return std::nullopt;
  }
}

class SdlWindow : public Window {
 public:
  explicit SdlWindow(const std::string& title)
      : window_(orFail(createWindow(title)), SDL_DestroyWindow),
        renderer_(orFail(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)), SDL_DestroyRenderer),
        canvas_(*renderer_) {
    SDL_SetWindowMinimumSize(window_.get(), kStageWidth / 2, kStageHeight / 2);
    // Looking for a renderer may hide and remake the window, which would read as going to the background.
    SDL_PumpEvents();
    // Only window events are discarded; a quit that arrived in the meantime stays in the queue.
    SDL_FlushEvent(SDL_WINDOWEVENT);
  }

  Canvas& canvas() override { return canvas_; }

  void setIcon(Bitmap icon) override {
    // SDL expects colours that are not multiplied by alpha. The icon was taken by value, so this
    // changes only the local bitmap.
    unpremultiply(icon);
    // The surface borrows the icon's pixels without copying them, so it has to be freed before the
    // icon goes out of scope.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.pitch(), SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
  }

  std::vector<WindowEvent> wait(int timeoutMs) override {
    std::vector<WindowEvent> events;
    SDL_Event event;
    // Only the first call sleeps; after that the queue is drained without waiting. The result can
    // be empty before the timeout is up, when what woke it was an event that translate() drops.
    for (int found = SDL_WaitEventTimeout(&event, timeoutMs); found; found = SDL_PollEvent(&event)) {
      if (const auto translated = translate(event)) events.push_back(*translated);
    }
    return events;
  }

 private:
  std::optional<WindowEvent> translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEMOTION: return WindowEvent{Kind::PointerMove, onStage(event.motion.x, event.motion.y)};
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return WindowEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                           onStage(event.button.x, event.button.y)};
      case SDL_KEYDOWN:
        // Ignoring repeats makes a held key count as a single Back.
        if (event.key.repeat || (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK)) break;
        return WindowEvent{Kind::Back};
      case SDL_WINDOWEVENT:
        if (const auto kind = kindOf(event.window)) return WindowEvent{*kind};
        break;
      // After a device reset the old textures are useless, so the canvas must forget them before
      // the game draws again.
      case SDL_RENDER_DEVICE_RESET: canvas_.forgetTextures(); return WindowEvent{Kind::Redraw};
      case SDL_QUIT: return WindowEvent{Kind::Quit};
      default: break;
    }
    return std::nullopt;
  }

  Point onStage(int x, int y) const {
    int width = 1, height = 1;
    // Mouse positions are in window units, not in the renderer's pixels, and the two differ on a
    // high-density display. In a window 800 units wide, x = 400 lands in the middle of the stage
    // whatever the pixel count.
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {x * kStageWidth / width, y * kStageHeight / height};
  }

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  SdlCanvas canvas_;
};

}  // namespace

std::unique_ptr<Window> openDesktopWindow(const std::string& title) {
  return std::make_unique<SdlWindow>(title);
}

}  // namespace quorrel
