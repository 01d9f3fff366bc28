// Where things lie in the source tree and the build folder, and one document opened with the kit that it draws from.
#pragma once

#include "pack/Composer.h"

namespace quorrel::pack {

struct Project {
  Path root, build;

  Path art() const { return root / "art"; }
};

class Document {
 public:
  // Without a file it is an empty document, which draws from the project's kit alone.
  explicit Document(const Project& project, const Path& file = {});

  Setting setting() const { return {Scope{&palette}}; }

  Sources sources;
  const Doc doc;
  const Values palette;
  // What a player calls a thing drawn from each of the kit's parts, as "Safe": art/nouns.yaml.
  const Doc nouns;
  Kit kit;
  Composer composer;
};

}  // namespace quorrel::pack
