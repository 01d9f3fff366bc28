/*
 * Builds a zip in a libzip memory buffer and reads the finished bytes back out. Entries go in by
 * the map's order and with one fixed date, so that neither the clock nor the order of insertion
 * shows in the result.
 */
#include "pack/Archive.h"

#include <zip.h>

#include <ctime>
#include <memory>

namespace quorrel::pack {

std::string zipOf(const Entries& entries) {
  const auto check = [](bool succeeded) {
    if (!succeeded) throw PackError({}, "the zip cannot be written");
  };
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_t* zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
  check(zip != nullptr);
  // Closing the archive releases its hold on the buffer; this second hold keeps the buffer
  // readable afterwards, and is the one that `buffer` gives up.
  zip_source_keep(buffer.get());
  // A zip holds local times.
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100};
  for (const auto& [name, bytes] : entries) {
    // libzip does not copy these bytes and reads them only in zip_close(), so `entries` must stay
    // unchanged until then.
    const zip_int64_t index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    check(index >= 0);
    zip_set_file_compression(zip, index, name.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 6);
    // Years count from 1900, so this is noon on 1 January 2000, local time, and is written alike
    // in any time zone.
    zip_file_set_mtime(zip, index, std::mktime(&date), 0);
  }
  zip_stat_t stat;
  check(zip_close(zip) == 0 && zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
  std::string bytes(stat.size, '\0');
  check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(buffer.get());
  return bytes;
}

}  // namespace quorrel::pack
