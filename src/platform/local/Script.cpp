/*
 * Looks up an operation's scripted line and posts its answer to the event queue, delayed if the
 * line says so.
 */
#include "platform/local/Script.h"

#include <charconv>

namespace quorrel {

Script::Script(Platform& platform, const std::string& operation)
    : events_(platform.events), line_(platform.settings.text("script." + operation)) {
  if (line_.empty()) line_ = platform.settings.text("script." + operation.substr(0, operation.find('.')));
}

void Script::answer(std::function<void(bool ok)> event) const {
  if (!event || says("never")) return;
  constexpr std::string_view kLate = "late ";
  int delay = 0;
  // "late 250 fail" answers false after 250 ms; without digits the delay stays 0.
  if (line_.starts_with(kLate)) std::from_chars(line_.data() + kLate.size(), line_.data() + line_.size(), delay);
  events_.post([event = std::move(event), ok = works()] { event(ok); }, delay);
}

}  // namespace quorrel
