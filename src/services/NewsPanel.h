// The news panel: two bars that step through the maker's other titles, the promoted title or else the contact buttons,
// and the update button.
#pragma once

#include "services/FilePanel.h"
#include "services/NewGamePromotion.h"
#include "services/StoreLinks.h"
#include "services/UpdateNotice.h"

namespace quorrel {

class NewsPanel {
 public:
  NewsPanel(ShellContext& shell, AnalyticsLog& analytics, NewGamePromotion& promotion, const UpdateNotice& update,
            StoreLinks& links);

  void open();

 private:
  struct Bar {
    const char* name;
    const char* counter;  // the record's key for the entry that it shows
    int firstTitle, entries;
  };
  static constexpr Bar kFirstBar{"gamebar1", "fpromonews1", 1, 19};
  static constexpr Bar kSecondBar{"gamebar2", "fpromonews2", 20, 13};

  void wire(Panel& panel, StoreLinks& links);
  void refresh();
  void refreshUpdateArea();
  void follow(const Bar& bar);
  int entry(const Bar& bar) const;
  bool usedUp(const Bar& bar) const { return entry(bar) == bar.entries; }
  OtherTitle title(const Bar& bar) const;

  ShellContext& shell_;
  AnalyticsLog& analytics_;
  NewGamePromotion& promotion_;
  const UpdateNotice& update_;
  FilePanel panel_;
};

}  // namespace quorrel
