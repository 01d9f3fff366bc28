#include "platform/desktop/Outside.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace quorrel {

bool openWithSystem(const std::string& url) {
  // An opener may live as long as the browser, so it is not waited for: the next call collects those that have ended.
  static std::vector<pid_t> openers;
  std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

  std::string program = "xdg-open", argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t opener = 0;
  if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  openers.push_back(opener);
  return true;
}

bool copyToClipboard(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace quorrel
