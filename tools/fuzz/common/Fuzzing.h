// What the fuzz targets share: the packed content and fixtures, and the whole game given a level file, in a new install
// of its own, which plays a few moves at random in whatever it accepted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorrel {

// The packed content of the ordinary build, or that of $QUORREL_CONTENT.
std::string contentFolder();
// The bytes of a level file among the build's fixtures, or those of $QUORREL_FIXTURES.
std::string fixture(const std::string& name);
// Where either is missing, the fuzzer says so and stops with kMissingInput, whichever input it was given: an exception
// would be taken for a fault of that input. A fuzzer that needs them asks for them as it starts, before any input.
inline constexpr int kMissingInput = 3;
// The whole of a file, or nothing if it cannot be read.
std::string fileBytes(const std::string& path);

// Level 25 downloaded as the bytes of that file: the level page shows an error, or the level opens and is played a
// little.
void playDownloaded(std::string_view file, std::uint32_t seed);

// A number to choose moves by, from the input.
std::uint32_t seedOf(std::string_view bytes);

}  // namespace quorrel
