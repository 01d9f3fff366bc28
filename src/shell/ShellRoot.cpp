#include "shell/ShellRoot.h"

#include "ui/ShellContext.h"

namespace quorrel {

// Built from the top down, so a component may refer to those above it.
struct ShellRoot::Components {
  Components(Stage& stage, Platform& platform) : shell(stage, platform) {}

  ShellContext shell;
};

ShellRoot::ShellRoot(Stage& stage, Platform& platform) : components_(std::make_unique<Components>(stage, platform)) {
  context().screens.go(Screen::Splash);
}

ShellRoot::~ShellRoot() = default;

void ShellRoot::activate() {}
void ShellRoot::deactivate() {
  context().deActivate();
}
void ShellRoot::backKey() {}

int ShellRoot::screen() const {
  return static_cast<int>(context().screens.current());
}
int ShellRoot::ssst() const {
  return context().ssst;
}
LevelRoot* ShellRoot::level() const {
  return nullptr;
}
int ShellRoot::coins() const {
  return record().integer("tcoin");
}
const ProgressRecord& ShellRoot::record() const {
  return context().record;
}
ShellContext& ShellRoot::context() const {
  return components_->shell;
}

}  // namespace quorrel
