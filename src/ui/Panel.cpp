/*
 * Makes a hidden clip from a layout class, places it in a layer and removes it on destruction;
 * buttons are parts of that clip, found by path.
 */
#include "ui/Panel.h"

#include "ui/Button.h"
#include "ui/ShellContext.h"

namespace quorrel {

Panel::Panel(ShellContext& shell, Layer layer, std::string_view className, std::string name)
    : sounds_(shell.sounds), clip_(shell.classes.getClass(className, std::move(name))) {
  if (!clip_) throw LoadError("no panel file has the class " + std::string(className));
  clip_->hide();
  shell.layers[layer].add(clip_);
}

Panel::~Panel() {
  clip_->remove();
}

void Panel::show() {
  clip_->bringToFront();
  clip_->show();
}

void Panel::onClick(std::string_view path, Action action) {
  clickButton((*this)[path], std::move(action));
}
void Panel::onPress(std::string_view path, Action action) {
  pressButton((*this)[path], std::move(action));
}

void Panel::closeOn(std::string_view path, Action after) {
  // The stored action keeps `this`, so the panel must stay at its address.
  onClick(path, [this, after = std::move(after)] {
    sounds_.ClickSound();
    hide();
    // Runs after hiding, so it can show this panel again.
    if (after) after();
  });
}

}  // namespace quorrel
