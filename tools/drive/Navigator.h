// Finds the way from wherever the game stands to a level, one touch at a time: it looks at the screen, touches the
// control that leads on, and if that is covered, whatever closes the cover.
#pragma once

#include <functional>
#include <string>

#include "drive/Driver.h"

namespace quorrel {

class Navigator {
 public:
  Navigator(Driver& driver, int level) : driver_(driver), level_(level) {}

  void open(Driver::Opening opening);

 private:
  void takeAsDownloaded();
  std::string whyNotLoaded();
  void repeat(const std::function<void()>& step, const std::function<bool()>& arrived);
  bool atTitle();
  void stepToTitle();
  void stepInCatalogue();
  void stepOnLevelPage();
  void stepIntoPlay(Driver::Opening opening);
  void touch(const std::string& path);
  void clearTheWay();

  Driver& driver_;
  int level_;
  bool chosen_ = false;
  std::string obstacle_;
};

}  // namespace quorrel
