/*
 * Reads a driver script and hands its commands on one by one, stopping at the first that throws.
 */
#include "drive/Script.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "drive/DriveError.h"

namespace quorrel {

std::string_view commandOf(std::string_view line) {
  constexpr std::string_view kSpaces = " \t\r";
  line = line.substr(0, line.find('#'));
  // On a blank line the search gives npos, which the minimum turns into the whole length; below,
  // npos + 1 wraps to 0 and the result is empty.
  line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
  return line.substr(0, line.find_last_not_of(kSpaces) + 1);
}

std::string readScript(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream || std::filesystem::is_directory(file)) throw DriveError("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

void forEachCommand(std::string_view script, const std::function<void(std::string_view)>& run) {
  std::istringstream lines{std::string(script)};
  int number = 1;
  // Blank and comment lines are counted too, so the number matches the file.
  for (std::string line; std::getline(lines, line); ++number) {
    const std::string_view command = commandOf(line);
    try {
      if (!command.empty()) run(command);
    } catch (const std::exception& failure) {
      throw DriveError("line " + std::to_string(number) + " (" + std::string(command) + "): " + failure.what());
    }
  }
}

}  // namespace quorrel
