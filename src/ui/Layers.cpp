/*
 * Makes one holder for each Layer value in enum order, since operator[] uses the value as a child
 * index.
 */
#include "ui/Layers.h"

namespace quorrel {

Layers::Layers(Stage& stage) : root_(stage.make()) {
  for (int layer = 0; layer <= static_cast<int>(Layer::Lifecycle); ++layer) root_->add(stage.make());
  (*this)[Layer::Level].setName("MC1");
  stage.root().add(root_);
}

Layers::~Layers() {
  root_->remove();
}

}  // namespace quorrel
