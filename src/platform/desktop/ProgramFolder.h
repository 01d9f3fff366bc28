// Where the files that ship with this program lie.
#pragma once

#include <string>

namespace quorrel {

// The .lvx files that belong to this program, whether it stands in a build folder or was installed.
std::string contentFolderOfProgram();

}  // namespace quorrel
