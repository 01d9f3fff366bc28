// The game's window on a desktop. The mouse is the finger, Escape is the back key, minimising is going to the
// background, and closing it, SIGINT and SIGTERM all ask to quit.
#pragma once

#include <memory>
#include <string>

#include "platform/Window.h"

namespace quorrel {

// Throws std::runtime_error, with one line for the player, if there is no display.
std::unique_ptr<Window> openDesktopWindow(const std::string& title);

}  // namespace quorrel
