#include "ui/Button.h"

#include "display/Stage.h"

namespace quorrel {
namespace {

constexpr double kDip = 0.94;
constexpr int kRiseMs = 160;

// It rises by itself, since a press that closes its panel is followed by no release.
void dipWhenPressed(Clip& button) {
  const auto dip = [&button, scale = button.definition().pose.scaleX](const TouchEvent&) {
    button.setScale(scale * kDip);
    button.stage().tween(button, {.scale = scale}, kRiseMs);
  };
  button.on(Touch::Press, dip, "dip");
}

}  // namespace

void clickButton(Clip& button, std::function<void()> action) {
  dipWhenPressed(button);
  button.onClick(std::move(action));
}

void pressButton(Clip& button, std::function<void()> action) {
  dipWhenPressed(button);
  button.onPress(std::move(action));
}

}  // namespace quorrel
