// A driver script: one command a line, where '#' starts a comment.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quorrel {

// The line without its comment and outer spaces.
std::string_view commandOf(std::string_view line);
// Throws DriveError if the file cannot be read.
std::string readScript(const std::filesystem::path& file);
// What `run` throws comes out as a DriveError that names the line.
void forEachCommand(std::string_view script, const std::function<void(std::string_view command)>& run);

}  // namespace quorrel
