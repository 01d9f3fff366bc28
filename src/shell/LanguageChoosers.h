// The two language choosers: the screen of the first run, and the panel that the settings and a running level open.
#pragma once

#include <functional>
#include <optional>

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class LanguageChoosers {
 public:
  // `confirmed` runs when the second chooser is continued, before the catalogue or the level returns.
  LanguageChoosers(ShellContext& shell, std::function<void()> confirmed);

  // Opens the second chooser, in place of the level if one is hosted.
  void main_langfun();

 private:
  void openFirst();
  void confirmFirst();
  void buildSecond();
  void confirmSecond();
  void showLevel(bool visible);

  ShellContext& shell_;
  std::function<void()> confirmed_;
  std::optional<Panel> first_, second_;
};

}  // namespace quorrel
