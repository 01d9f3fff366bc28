// A new install in a folder of its own, played only by driver commands, which are written down as they are given.
// build/drive repeats the game from that script.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "platform/MemoryStorage.h"
#include "support/ScratchFolder.h"

namespace quorrel {

class Player {
 public:
  // Where the game keeps what it saves: in a data folder of its own, or in memory, where a copy of the process takes
  // it along and no disk is waited for. Either way it lasts from one launch of the game to the next.
  enum class Saves { InFolder, InMemory };

  // The downloads are put where the game keeps its files, a data folder made inside `scratch` or memory, before the
  // game starts.
  Player(const std::string& contentFolder, const std::vector<std::string>& downloads,
         const std::filesystem::path& scratch = std::filesystem::temp_directory_path(), Saves saves = Saves::InFolder);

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

 private:
  DriverOptions options(const std::string& contentFolder, const std::vector<std::string>& downloads, Saves saves);

  ScratchFolder folder_;
  MemoryStorage::Files saved_, cloud_;
  Driver driver_;
  std::string script_;
};

}  // namespace quorrel
