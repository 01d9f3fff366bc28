/*
 * Builds a mailto link from the addresses in the settings and a form whose labels are looked up in
 * the shell file for the stage's language.
 */
#include "services/SupportMail.h"

namespace quorrel {

std::string SupportMailLink(const Settings& settings, const std::string& subject, const std::string& body) {
  // Only the subject and the body are encoded, since an & in them would otherwise start another
  // field; the addresses go in as the settings have them.
  return "mailto:" + settings.text("support_address") + "?cc=" + settings.text("support_copies") +
         "&subject=" + urlEncoded(subject) + "&body=" + urlEncoded(body);
}

std::string filledSupportMailLink(const ShellContext& shell) {
  const auto text = [&shell](const char* key) { return shell.classes.shellFile()->text(key, shell.stage.language()); };
  const AppDescription app = shell.platform.application->description();
  // "Api : " is not looked up and so reads the same in every language; the empty texts make blank
  // lines.
  const std::string lines[] = {text("Device OS : "),
                               "Api : ",
                               text("Device Manufacturer : "),
                               text("Device Model : "),
                               "",
                               text("Hello Orvane,"),
                               "",
                               text("Game: ") + text("Quorrel Escape"),
                               text("For Version: ") + app.version + "-(" + std::to_string(app.bits) + ")",
                               "",
                               text("Write Your Issue : "),
                               text("For Level: "),
                               text("Comment : ")};
  // Thirteen lines make twelve breaks: the first meets an empty body and gets none in front.
  std::string body;
  // A mail link carries its line breaks as CR LF.
  for (const std::string& line : lines) body += (body.empty() ? "" : "\r\n") + line;
  return SupportMailLink(shell.platform.settings, text("Regarding Issue/Feedback"), body);
}

}  // namespace quorrel
