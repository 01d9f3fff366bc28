// Which of the shell's numbered screens is showing, and who acts when one is entered or left.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quorrel {

enum class Screen {
  None,
  Splash,
  DeclareState,
  Adverts,
  GameServices,
  StoreLink,
  UpdateCheck,
  Notifications,
  PanelPreload,
  Title,  // from here on the launch is done, and the panel files are loaded
  Catalogue,
  LevelPage,
  Language,
  CatalogueReentry = 15,  // goes straight on to the catalogue
};

class Screens {
 public:
  using Action = std::function<void()>;

  Screen current() const { return current_; }
  bool launched() const { return current_ >= Screen::Title; }

  // Asked for from within a change of screen, it takes effect after that change's last action.
  // Going to the current screen does nothing.
  void go(Screen screen);

  // Actions run in the order in which they were added, and are kept for the whole run.
  void onEnter(Screen screen, Action action) { entries_[screen].push_back(std::move(action)); }
  void onLeave(Screen screen, Action action) { exits_[screen].push_back(std::move(action)); }

 private:
  std::map<Screen, std::vector<Action>> entries_, exits_;
  Screen current_ = Screen::None;
  std::optional<Screen> next_;
  bool changing_ = false;
};

}  // namespace quorrel
