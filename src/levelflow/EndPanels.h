// The three panels of which one is laid over a level that has been escaped: the score, and the ways onward.
#pragma once

#include <functional>
#include <string>

#include "levelflow/FlowContext.h"
#include "ui/Panel.h"

namespace quorrel {

class EndPanels {
 public:
  struct Choices {
    std::function<void()> playAgain, mainMenu, nextLevel;
  };

  EndPanels(FlowContext& flow, Choices choices);

  void open(int level, const std::string& score);
  void hide();

 private:
  void wire(Panel& panel);
  void wireOtherTitles();
  void turnOtherTitles();
  Panel& panelFor(int level);

  FlowContext& flow_;
  Sounds& sounds_;
  Choices choices_;
  Panel regular_;  // with a grid of other titles
  Panel promo_;    // beside the new-release group
  Panel tutorial_;
};

}  // namespace quorrel
