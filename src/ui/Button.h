// Makes a clip a button: it dips about its origin when pressed, so lay it out with the origin at its centre.
// Wiring it again replaces its action.
#pragma once

#include <functional>

#include "display/Clip.h"

namespace quorrel {

// Acts when pressed and released.
void clickButton(Clip& button, std::function<void()> action);
// Acts as soon as it is pressed.
void pressButton(Clip& button, std::function<void()> action);

}  // namespace quorrel
