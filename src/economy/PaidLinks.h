// Sells solution videos and walkthroughs: links that are paid for once, and open free from then on.
// A link that cannot be opened costs nothing.
#pragma once

#include <functional>
#include <string>

#include "economy/SpendPanel.h"

namespace quorrel {

class PaidLinks {
 public:
  // Whether the last request could now be paid, and that request once more.
  bool affordable() const { return panel_.affordable(); }
  void repeatRequest() { request(item_); }

 protected:
  struct Item {
    std::string link;
    std::function<bool()> bought;
    std::function<void()> markBought;
  };

  PaidLinks(const Till& till, const SpendPanel::Goods& goods) : till_(till), panel_(till, goods), price_(goods.price) {}

  void request(Item item);
  ShellContext& shell() const { return till_.shell; }

 private:
  void open();

  Till till_;
  SpendPanel panel_;
  int price_;
  Item item_;
};

class SolutionVideos : public PaidLinks {
 public:
  explicit SolutionVideos(const Till& till);
  void deductvideoPuzzleCoins(int video, const std::string& link);
};

class Walkthroughs : public PaidLinks {
 public:
  explicit Walkthroughs(const Till& till);
  void deductWalkthroughCoins(const std::string& link);
  bool bought(int level) const;
};

}  // namespace quorrel
