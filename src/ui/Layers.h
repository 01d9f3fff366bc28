// The holders into which everything on the shell is put, from the back to the front.
// Within one, the panel that was shown last is on top.
#pragma once

#include "display/Stage.h"

namespace quorrel {

enum class Layer {
  Backdrop,
  Screen,     // the splash, the first language chooser, the catalogue, the loading display
  Level,      // the host area, "MC1"
  EndPanels,  // what follows an escape
  Panels,     // settings, coins, news, contact, the bonus, the rating prompt, the second language chooser
  Popups,     // what arrives unasked or has to be answered first: cloud, consent, update and promotion
  Ask,
  Lifecycle,  // the resume pop-up and the exit panel
};

class Layers {
 public:
  explicit Layers(Stage& stage);
  Layers(const Layers&) = delete;
  Layers& operator=(const Layers&) = delete;
  ~Layers();

  Clip& operator[](Layer layer) const { return *root_->children().at(static_cast<std::size_t>(layer)); }

 private:
  ClipPtr root_;
};

}  // namespace quorrel
