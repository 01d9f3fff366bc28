/*
 * Stores each item as one file directly inside path_. Names go through accepts() before they reach
 * the file system, so an empty path_ or a name that isn't plain ends the call as a failure.
 * write() replaces a file whole, through a flushed temporary and a rename, so that a reader finds
 * either the old contents or the new. File errors come back as false, an empty string or nothing,
 * not as exceptions.
 */
#include "platform/desktop/Folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>

#include "platform/Links.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = 64 << 20;

class Descriptor {
 public:
  // O_CLOEXEC keeps programs that the game starts from inheriting the descriptor. The mode matters
  // only when the call creates a file.
  Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Waits for another holder to let go. Closing the descriptor releases the lock, so it lasts
  // until the end of write().
  void lock() const { ::flock(fd_, LOCK_EX); }
  bool flush() const { return ::fsync(fd_) == 0; }

  bool write(std::string_view bytes) const {
    // The system may take fewer bytes than offered: if 4 of 10 are taken, the next turn offers the
    // other 6. An interrupted call is simply repeated.
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

 private:
  int fd_;
};

bool writeFlushed(const fs::path& path, std::string_view bytes) {
  // O_TRUNC empties a temporary left by a crash, and O_NOFOLLOW refuses to write through a
  // symbolic link of that name.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  return file.write(bytes) && file.flush();
}

}  // namespace

bool Folder::accepts(const std::string& name) const {
  return supported() && isPlainFileName(name);
}

std::string Folder::linkTo(const std::string& path) const {
  constexpr std::string_view kPlain = "-_.";
  const auto plain = [&](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || kPlain.find(c) != kPlain.npos;
  };
  // Checks the path piece by piece: "a/b.png" is tested as "a" and then "b.png". After the last
  // piece, at is one past the size, which ends the loop.
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    const std::string name = path.substr(at, end - at);
    if (!accepts(name) || !std::ranges::all_of(name, plain)) return {};
    at = end + 1;
  }
  std::error_code error;
  const fs::path file = fs::absolute(path_, error) / path;
  // An empty path asks for the folder itself, which must be a directory; otherwise the target must
  // be a regular file.
  if (error || !(path.empty() ? fs::is_directory(file, error) : fs::is_regular_file(file, error))) return {};
  std::string link = "file://";
  for (const char c : file.string()) {
    // The pieces of the path hold only plain characters by now, so the encoding is for path_,
    // which may contain a space, for instance.
    link += c == '/' || plain(c) ? std::string(1, c) : urlEncoded(std::string_view(&c, 1));
  }
  return path.empty() && !link.ends_with('/') ? link + '/' : link;
}

bool Folder::exists(const std::string& name) const {
  std::error_code error;
  return accepts(name) && fs::is_regular_file(path_ / name, error);
}

std::optional<std::string> Folder::read(const std::string& name) const {
  if (!accepts(name)) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path_ / name, error);
  // Checked before the string is allocated, so an oversized file costs no memory.
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path_ / name, std::ios::binary);
  // If the file has shrunk since it was measured, the read falls short and gives nothing, not a
  // text padded with zeros.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool Folder::write(const std::string& name, std::string_view bytes) {
  if (!accepts(name)) return false;
  std::error_code error;
  fs::create_directories(path_, error);
  // The temporary name is fixed, so that crashes leave no litter. The lock keeps two programs from sharing it.
  const Descriptor folder(path_, O_RDONLY | O_DIRECTORY);
  folder.lock();
  // In the same folder as the target, because rename cannot cross file systems.
  const fs::path temporary = path_ / ("." + name + ".new");
  if (!writeFlushed(temporary, bytes) || ::rename(temporary.c_str(), (path_ / name).c_str()) != 0) {
    fs::remove(temporary, error);
    return false;
  }
  // The file's bytes were flushed before the rename; this asks for the folder's changed entry to
  // reach the disk too.
  folder.flush();
  return true;
}

bool Folder::remove(const std::string& name) {
  // A file that was already missing counts as removed.
  return accepts(name) && (::unlink((path_ / name).c_str()) == 0 || errno == ENOENT);
}

bool Folder::moveAside(const std::string& name) {
  // An earlier .damaged file of the same name is replaced.
  return accepts(name) && ::rename((path_ / name).c_str(), (path_ / (name + ".damaged")).c_str()) == 0;
}

}  // namespace quorrel
