/*
 * On entry to the update check it fetches the offer document, takes from it the version for this
 * app's bits, and shows the panel if that is newer. Either way onVersionListed is called
 * afterwards.
 */
#include "services/UpdateNotice.h"

#include "services/Version.h"

namespace quorrel {

std::string offeredVersion(const XmlElement& document, int bits) {
  return document.child(bits == 32 ? "GTamselv7" : "GTamselv8").attribute("id");
}

UpdateNotice::UpdateNotice(ShellContext& shell, PromotionServer& server)
    : shell_(shell), panel_(shell, Layer::Popups, "updatePop_mc", "updatePop") {
  panel_.closeOn("closeBtn");
  panel_.onClick("goStoreBtn", [this] { shell_.platform.links->open(shell_.platform.settings.text("store_link")); });
  shell.screens.onEnter(Screen::UpdateCheck, [this, &server] {
    // Launch sets this flag at the title, after the update check, so the first launch asks
    // nothing.
    if (!shell_.record.flag("IEntered")) return;
    server.fetchDocument("SeasonalOfferXML.xml", [this](const XmlElement& document) { processOfferXML(document); });
  });
}

bool UpdateNotice::newerVersionKnown() const {
  // Until an answer has come, version1_ is empty and reads as 0, which no positive version is
  // below.
  return versionBefore(app().version, version1_);
}

bool UpdateNotice::rewardDue() const {
  return shell_.record.flag("IsUpdateClicked") && version1_ == app().version;
}

void UpdateNotice::processOfferXML(const XmlElement& document) {
  version1_ = offeredVersion(document, app().bits);
  if (newerVersionKnown()) {
    panel_.show();
    // Despite its name, it says that the notice was shown.
    shell_.record.setFlag("IsUpdateClicked", true);
    // Stored at once, since rewardDue() looks for the flag when the app later runs as the listed
    // version.
    shell_.record.MainStorage();
  }
  onVersionListed();
}

}  // namespace quorrel
