// What the promotion server says about the new title that is being promoted.
#pragma once

#include <string>

#include "platform/Xml.h"

namespace quorrel {

struct Campaign {
  static Campaign read(const XmlElement& document);

  bool switchedOn = false;
  std::string id;  // a campaign is new when this sorts, as a text, after the last one shown
  std::string name, appId;
  std::string link, newsLink;
  int maxSession = 0;  // launches to wait after a postponement, minus one
  // The version of the panel file, for the player's first two days and for the time after.
  int earlyPanelVersion = 0, laterPanelVersion = 0;
};

}  // namespace quorrel
