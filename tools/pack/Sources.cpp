/*
 * Reads, digests and replaces files, and makes the places that errors name. Sources::read() keeps
 * a digest under each absolute path, or the word `absent` for a file that is not there; stamp()
 * writes these out as lines, and unchanged() reads the files again and compares. So a file that
 * appears, vanishes or changes makes a stamp stale.
 */
#include "pack/Sources.h"

#include <glib.h>

#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>

namespace quorrel::pack {

namespace {

std::string digestOf(const std::optional<std::string>& content) {
  return content ? digest(*content) : "absent";
}

}  // namespace

Place Place::in(const Path& file, int line) {
  static std::mutex mutex;
  static std::set<std::string> names;
  const std::string relative = std::filesystem::proximate(file).string();
  const std::lock_guard lock(mutex);
  // Nodes of a set do not move and this one is static, so the pointer stays valid until the
  // program ends, however many names follow.
  return {&*names.insert(relative.starts_with("..") ? file.string() : relative).first, line};
}

std::string Place::text() const {
  return file ? *file + ":" + std::to_string(line) : "pack";
}

std::optional<std::string> Sources::read(const Path& file) {
  auto content = readFile(file);
  digests_[std::filesystem::absolute(file).lexically_normal().string()] = digestOf(content);
  return content;
}

std::string Sources::stamp() const {
  std::string lines;
  for (const auto& [file, sum] : digests_) lines += sum + " " + file + "\n";
  return lines;
}

bool Sources::unchanged(const std::string& stamp) {
  std::istringstream lines(stamp);
  for (std::string sum, file; lines >> sum >> std::ws && std::getline(lines, file);) {
    if (digestOf(readFile(file)) != sum) return false;
  }
  return true;
}

std::string digest(std::string_view bytes) {
  gchar* sum = g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  // The first 20 of 32 hex digits. They hold no blank, so unchanged() can split a line after them
  // and take the rest, blanks included, as the path.
  std::string result(sum, 20);
  g_free(sum);
  return result;
}

std::optional<std::string> readFile(const Path& file) {
  if (!std::filesystem::is_regular_file(file)) return std::nullopt;
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(content).str();
}

void writeFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const Path temporary = file.string() + ".tmp" + std::to_string(std::random_device{}());
  std::ofstream out(temporary, std::ios::binary);
  out << bytes;
  // Closing flushes, so a failed write is noticed before the rename puts the file in place.
  out.close();
  if (!out) throw PackError({}, "cannot write " + file.string());
  std::filesystem::rename(temporary, file);
}

}  // namespace quorrel::pack
