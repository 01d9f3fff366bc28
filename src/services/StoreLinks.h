// The ways to the store: this app's own page, the maker's list, and the panels and tiles that show other titles.
#pragma once

#include "services/AnalyticsLog.h"
#include "services/FilePanel.h"
#include "services/OtherTitles.h"

namespace quorrel {

class StoreLinks {
 public:
  StoreLinks(ShellContext& shell, AnalyticsLog& analytics);

  void RateMe();
  void moreGames();        // asks first
  void titlesStorePage();  // opens at once
  void showLinkPanel() { congh_.show(); }
  void showSeriesEnd() { endcong_.show(); }
  // The catalogue's tiles `promo1` to `promo3`.
  void wireTiles(Clip& catalogue);

 private:
  void wireLinkPanel(Panel& panel);
  void wireSeriesEnd(Panel& panel);
  void askFor(const OtherTitle& title);
  OtherTitle title(int number) const { return otherTitle(number, shell_.platform.settings); }

  ShellContext& shell_;
  AnalyticsLog& analytics_;
  FilePanel congh_;    // the link panel of milestone levels
  FilePanel endcong_;  // the panel at the end of a series
};

}  // namespace quorrel
