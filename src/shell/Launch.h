// The start of the app: the splash and the eight steps after it, up to the first screen that the player acts on.
// Other components set themselves up by acting on the entry of these screens, after this one has.
#pragma once

#include <cstddef>

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class Launch {
 public:
  explicit Launch(ShellContext& shell);

 private:
  void splash();
  void declareState();
  void preloadPanels();
  void loadPanel(std::size_t index);
  void title();

  ShellContext& shell_;
  Panel backdrop_, splash_, version_;
  Lifetime lifetime_;
};

}  // namespace quorrel
