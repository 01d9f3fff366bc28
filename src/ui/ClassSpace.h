// The shell's own layout and its panel files, in which clips and sounds are looked up by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/Stage.h"
#include "platform/Storage.h"

namespace quorrel {

class ClassSpace {
 public:
  // Starts with shell.lvx. Throws LoadError.
  ClassSpace(Stage& stage, Content& package);

  // Adds a file of the app's package. Throws LoadError, which names it.
  void load(const std::string& fileName);

  // A new instance, or null if no file has the class. Later files are searched first.
  ClipPtr getClass(std::string_view className, std::string instanceName = {}) const;
  // Ogg bytes, or null.
  std::shared_ptr<const std::string> sound(std::string_view name) const;
  // For texts that only the code sets.
  const LvxFilePtr& shellFile() const { return files_.front(); }

 private:
  Stage& stage_;
  Content& package_;
  std::vector<LvxFilePtr> files_;
};

}  // namespace quorrel
