/*
 * Follows the link to the running program and takes ../share/quorrel-escape from its folder if
 * that is a directory, else the content folder beside the program.
 */
#include "platform/desktop/ProgramFolder.h"

#include <filesystem>

namespace quorrel {

std::string contentFolderOfProgram() {
  namespace fs = std::filesystem;
  std::error_code unknown;
  const fs::path program = fs::read_symlink("/proc/self/exe", unknown);
  const fs::path programFolder = unknown ? fs::path(".") : program.parent_path();
  const fs::path installed = programFolder / "../share/quorrel-escape";
  std::error_code unreadable;
  return fs::is_directory(installed, unreadable) ? installed : programFolder / "content";
}

}  // namespace quorrel
