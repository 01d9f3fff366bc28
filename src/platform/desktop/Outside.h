// Hands things to the desktop around the game: a link to the system's opener, a text to the clipboard.
#pragma once

#include <string>

namespace quorrel {

// The link is one argument of the opener, and is never put into a command line for a shell.
bool openWithSystem(const std::string& url);
bool copyToClipboard(const std::string& text);

}  // namespace quorrel
