// An instance of a layout class that stands in one of the shell's layers for as long as this object lives.
// It starts hidden. A class of a panel file exists only once the launch is done, so keep such a panel in an optional.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "display/Clip.h"
#include "ui/Layers.h"

namespace quorrel {

struct ShellContext;
class Sounds;

class Panel {
 public:
  using Action = std::function<void()>;

  // Throws LoadError if no file has the class.
  Panel(ShellContext& shell, Layer layer, std::string_view className, std::string name);
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;
  ~Panel();

  Clip& clip() const { return *clip_; }
  Clip& operator[](std::string_view path) const { return (*clip_)[path]; }

  // On top of the others of its layer.
  void show();
  void hide() { clip_->hide(); }
  bool visible() const { return clip_->visible(); }

  // Buttons, which make no sound by themselves.
  void onClick(std::string_view path, Action action);
  void onPress(std::string_view path, Action action);
  // A button that sounds the click and hides the panel, and then does `after`, if given.
  void closeOn(std::string_view path, Action after = {});

 private:
  Sounds& sounds_;
  ClipPtr clip_;
};

}  // namespace quorrel
