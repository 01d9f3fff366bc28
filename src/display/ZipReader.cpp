#include "display/ZipReader.h"

#include <zip.h>

#include <memory>

#include "display/LvxFile.h"

namespace quorrel {
namespace {

constexpr zip_int64_t kMaxEntries = 20'000;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive open(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
  if (!archive) {
    zip_source_free(source);
    throw LoadError("the file is cut short or not a zip");
  }
  return archive;
}

std::string read(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  std::string bytes(entry.size, '\0');
  char beyond = 0;
  // The checksum is only compared on reading past the end.
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw LoadError("the entry '" + std::string(entry.name) + "' is damaged");
  }
  return bytes;
}

}  // namespace

std::map<std::string, std::string> unzip(std::string_view bytes, std::size_t maxBytes) {
  const Archive archive = open(bytes);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > kMaxEntries) throw LoadError("the file has too many entries");
  std::map<std::string, std::string> entries;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || !entry.name) throw LoadError("an entry is damaged");
    if (entry.size > maxBytes) throw LoadError("the file unpacks to too much");
    maxBytes -= entry.size;
    if (!entries.emplace(entry.name, read(archive.get(), entry)).second) {
      throw LoadError("the entry '" + std::string(entry.name) + "' stands twice");
    }
  }
  return entries;
}

}  // namespace quorrel
