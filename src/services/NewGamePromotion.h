// Promotes one new title on a full-screen panel, which comes from the promotion server along with its campaign.
// The panel's file supplies pictures only, as the classes "root" and "newgame1". All its behaviour is attached here.
#pragma once

#include <functional>
#include <string>

#include "services/AnalyticsLog.h"
#include "services/PromotionRules.h"
#include "services/PromotionServer.h"
#include "ui/ShellContext.h"

namespace quorrel {

class NewGamePromotion {
 public:
  NewGamePromotion(ShellContext& shell, AnalyticsLog& analytics, PromotionServer& server);

  void newgamepromotionHandler();  // at launch, and on the third completed level
  void newGamePromotion();         // on leaving a level through the exit panel

  // Whether the catalogue's news button should bear its badge.
  bool badgeWanted() const { return campaign_.switchedOn && !shell_.record.flag("get_now"); }
  // The promoted title's icon; null until it has been fetched.
  ClipPtr makeIcon() const;
  void takeFromNews();

  // Called only while the catalogue shows.
  std::function<void(bool shown)> setBadge = [](bool) {};
  std::function<void()> glitterFun = [] {};

 private:
  void request(PromotionOccasion occasion);
  void handle(PromotionOccasion occasion);
  void download(int version);
  void fetchIcon();
  void loadPanel();
  bool mayShow() const;
  void show(ClipPtr panel);
  void onGet();
  void decline(const std::string& answer);
  void removePanel();
  void updateBadge(bool shown);
  void log(const std::string& what);

  ShellContext& shell_;
  AnalyticsLog& analytics_;
  PromotionServer& server_;
  PromotionRules rules_;
  Campaign campaign_;
  std::string day_;
  ClipPtr panel_;
  LvxFilePtr iconFile_;
  Lifetime iconFetch_;
};

}  // namespace quorrel
