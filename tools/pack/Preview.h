// Flat pictures for whoever draws: of a part, a family of parts, a scene, a panel file or a level.
#pragma once

#include "pack/Project.h"

namespace quorrel::pack {

struct PreviewOptions {
  std::optional<Mark> pose;
  std::string camera;
  std::string view;  // a level's view, or a panel file's class
  bool hideNames = false;
};

// Several sheets are written as OUT.png, OUT-2.png and so on. Returns false if some part could not be drawn.
bool preview(const Project& project, const std::string& what, const Path& out, const PreviewOptions& options);

}  // namespace quorrel::pack
