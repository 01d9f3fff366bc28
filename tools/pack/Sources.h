// The files that a document is made from, and mistakes in them.
// Every file that is read or looked for is noted, so that an unchanged document need not be packed again.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorrel::pack {

using Path = std::filesystem::path;

struct Place {
  const std::string* file = nullptr;
  int line = 0;

  static Place in(const Path& file, int line = 1);
  std::string text() const;
};

class PackError : public std::runtime_error {
 public:
  PackError(Place place, const std::string& reason) : std::runtime_error(place.text() + ": " + reason) {}
  // Adds a line on how the faulty place was reached.
  PackError(const PackError& cause, Place place, const std::string& note)
      : std::runtime_error(std::string(cause.what()) + "\n  " + place.text() + ": " + note) {}
};

// Thrown where the place is not known, for `locating` to make a PackError of.
class Mistake : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class Work>
auto locating(Place place, Work&& work) {
  try {
    return work();
  } catch (const Mistake& mistake) {
    throw PackError(place, mistake.what());
  }
}

class Sources {
 public:
  std::optional<std::string> read(const Path& file);
  // One line for each file, with a digest of its content.
  std::string stamp() const;
  static bool unchanged(const std::string& stamp);

 private:
  std::map<std::string, std::string> digests_;
};

std::string digest(std::string_view bytes);
std::optional<std::string> readFile(const Path& file);
// Atomic, since several builds may share a cache.
void writeFile(const Path& file, std::string_view bytes);

}  // namespace quorrel::pack
