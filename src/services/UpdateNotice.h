// Asks the promotion server for the app's latest version, from the second launch on, and announces a newer one.
#pragma once

#include <functional>
#include <string>

#include "services/PromotionServer.h"
#include "ui/ShellContext.h"

namespace quorrel {

// The latest version that the offer document names for an app of that many bits; empty if it names none.
std::string offeredVersion(const XmlElement& document, int bits);

class UpdateNotice {
 public:
  UpdateNotice(ShellContext& shell, PromotionServer& server);

  bool newerVersionKnown() const;
  // An update was announced, and this is the version that is listed.
  bool rewardDue() const;

  std::function<void()> onVersionListed = [] {};

 private:
  void processOfferXML(const XmlElement& document);
  AppDescription app() const { return shell_.platform.application->description(); }

  ShellContext& shell_;
  Panel panel_;
  std::string version1_;  // the latest version, once the server has named it
};

}  // namespace quorrel
