// A panel that sells one thing at one price. It asks, or leads to the earn panel when the coins are too few.
#pragma once

#include <functional>
#include <string>

#include "economy/Till.h"

namespace quorrel {

class SpendPanel {
 public:
  struct Goods {
    std::string holder;  // the instance's name; its class is called the same, with "_mc"
    std::string face;    // the timeline in it
    int price;
    Waiting waiting;
    std::string dontAskKey;     // the record's key for its box, if its layout has one
    bool onRelease = false;     // its buttons act when released, not when pressed
    bool quietConfirm = false;  // its confirm button makes no sound
  };

  struct Answers {
    std::function<void()> buy;  // the price is covered, and not yet taken
    std::function<void()> decline = [] {};
    std::function<void()> watchAgain;
  };

  SpendPanel(const Till& till, Goods goods);

  void offer(Answers answers);
  void offerAgain(Answers answers);
  // Takes it away unanswered, which the level behind it must not wait for.
  void withdraw();
  bool visible() const { return panel_.visible(); }
  bool affordable() const { return till_.coins.covers(goods_.price); }
  bool dontAsk() const { return !goods_.dontAskKey.empty() && till_.shell.record.flag(goods_.dontAskKey); }

 private:
  enum Face { kAsk = 1, kTooFew, kOwned };

  void wire(Panel& panel);
  void show(Face face);
  void confirm();
  void answer(std::function<void()> action);
  void toggleBox();

  Till till_;
  Goods goods_;
  Answers answers_;
  FilePanel panel_;
};

}  // namespace quorrel
