/*
 * Reads one campaign out of the promotion document, taking each value from the id attribute of a
 * child element with a fixed name.
 */
#include "services/Campaign.h"

#include <charconv>

namespace quorrel {
namespace {

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too large
// for an int gives 0.
int wholeNumber(const std::string& text) {
  int number = 0;
  const char* last = text.data() + text.size();
  return std::from_chars(text.data(), last, number).ptr == last ? number : 0;
}

}  // namespace

Campaign Campaign::read(const XmlElement& document) {
  const auto value = [&document](const char* name) { return document.child(name).attribute("id"); };
  return {.switchedOn = value("NewGameLaunch") == "YES",
          .id = value("ChangeId"),
          .name = value("NewGameName"),
          .appId = value("PromoID"),
          .link = value("NewGamelink"),
          .newsLink = value("NewGamelink1"),
          .maxSession = wholeNumber(value("MaxsessionId")),
          .earlyPanelVersion = wholeNumber(value("Wistmere")),
          .laterPanelVersion = wholeNumber(value("Part1_Corvath"))};
}

}  // namespace quorrel
