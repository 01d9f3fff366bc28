// The level that is being played, as the rest of the shell sees it.
#pragma once

#include <string>

namespace quorrel {

class HostedLevel {
 public:
  virtual ~HostedLevel() = default;

  // The label of its view: "start", "inst", "game", a view of play, or "cong".
  virtual const std::string& view() const = 0;
  virtual void setVisible(bool visible) = 0;
  // The hand-over once more, after a change of language.
  virtual void getAccess() = 0;

  // Both do nothing outside play.
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Writes its saved game into its band.
  virtual void store() = 0;

  virtual void updateCoins() = 0;
  virtual void enableInput() = 0;
  // The back key: closes what stands open over its scene until it is closed, and says whether there was any.
  virtual bool backKey() = 0;
  // Leaves it for the catalogue.
  virtual void MainMenu() = 0;
};

}  // namespace quorrel
