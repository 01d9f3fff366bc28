// A new install in a folder of its own, played only by driver commands, which are written down as they are given.
// build/drive repeats the game from that script.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "support/ScratchFolder.h"

namespace quorrel {

class Player {
 public:
  // The downloads are copied into the data folder, made inside `scratch`, before the game starts.
  Player(const std::string& contentFolder, const std::vector<std::string>& downloads,
         const std::filesystem::path& scratch = std::filesystem::temp_directory_path());

  void run(const std::string& command);
  void wait(int milliseconds) { run("wait " + std::to_string(milliseconds)); }
  void pointer(const std::string& verb, Point point);
  // No time passes. False if no finger can reach it.
  bool touch(Clip* clip);
  bool touch(std::string_view path) { return touch(driver_.find(path)); }

  Driver& driver() { return driver_; }
  LevelClip& level() { return driver_.level(); }
  // A level is hosted, and neither its title nor its end shows.
  bool inPlay();
  // The level takes touches, with no panel of the shell over it.
  bool inFront();
  // Whatever takes touches and can be reached inside `root`.
  static std::vector<Clip*> touchables(Clip& root);

  const std::string& script() const { return script_; }
  const std::string& dataFolder() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
  Driver driver_;
  std::string script_;
};

}  // namespace quorrel
