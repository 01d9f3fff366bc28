// Reads a zip that is held in memory, and trusts nothing that it says about itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace quorrel {

// An entry as the zip holds it, within the zip's own bytes.
struct ZipEntry {
  std::string_view packed;  // stored or deflated, by `deflated`
  bool deflated = false;
  std::size_t size = 0;  // unpacked
  std::uint32_t checksum = 0;
};

// Its entries by name, unpacked by none: their places and sizes are checked, and the sum of their sizes is at most
// `maxBytes`. The entries point into `bytes`. Throws LoadError if the zip is damaged.
std::map<std::string, ZipEntry, std::less<>> zipEntries(std::string_view bytes, std::size_t maxBytes);
// Throws LoadError unless it unpacks to just its size and checksum.
std::string unpack(const std::string& name, const ZipEntry& entry);

// Every entry, unpacked.
std::map<std::string, std::string> unzip(std::string_view bytes, std::size_t maxBytes);

}  // namespace quorrel
